/*
 * Loads, tracks and unloads modules by name. Module code announces itself by constructing
 * FModuleInitializerEntry objects, which link themselves into one mutex-guarded list; loading
 * looks there first, then opens a library from the binaries directories and looks again. A created
 * module enters the Modules map before StartupModule runs and is marked ready afterwards, so
 * lookups can tell a starting module from a running one. Shutdown unloads the modules that support
 * it from the highest load number down, and changes are announced through ModulesChangedEvent.
 */
#include "Modules/ModuleManager.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"

#include <cstdlib>
#include <mutex>

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

IMPLEMENT_MODULE(FDefaultModuleImpl, Core);

namespace
{
	/** Head of the registered entries; constant-initialised, so usable during any library's start-up. */
	FModuleInitializerEntry* GFirstModuleInitializerEntry = nullptr;

	std::mutex& GetEntryListMutex()
	{
		// Built on first call, because entries are constructed during static initialisation,
		// possibly before the globals here.
		static std::mutex Mutex;
		return Mutex;
	}

	// Folds A to Z and leaves other characters alone. Both strings must be non-null and
	// zero-terminated.
	bool EqualsIgnoreCase(const TCHAR* A, const TCHAR* B)
	{
		for (;; ++A, ++B)
		{
			TCHAR CharA = *A;
			TCHAR CharB = *B;
			CharA = (CharA >= TEXT('A') && CharA <= TEXT('Z')) ? TCHAR(CharA + 32) : CharA;
			CharB = (CharB >= TEXT('A') && CharB <= TEXT('Z')) ? TCHAR(CharB + 32) : CharB;
			if (CharA != CharB)
			{
				return false;
			}
			if (CharA == 0)
			{
				return true;
			}
		}
	}
}


FModuleInitializerEntry::FModuleInitializerEntry(const TCHAR* InModuleName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InLibraryName)
	: ModuleName(InModuleName)
	, Function(InFunction)
	, LibraryName(InLibraryName)
{
	std::lock_guard<std::mutex> Lock(GetEntryListMutex());
	// New entries go to the front, so FindModule returns the latest one registered under a name.
	Next = GFirstModuleInitializerEntry;
	GFirstModuleInitializerEntry = this;
}

FModuleInitializerEntry::~FModuleInitializerEntry()
{
	std::lock_guard<std::mutex> Lock(GetEntryListMutex());
	// Link is the address of the pointer that leads to an entry, so removing the head needs no
	// special case.
	for (FModuleInitializerEntry** Link = &GFirstModuleInitializerEntry; *Link; Link = &(*Link)->Next)
	{
		if (*Link == this)
		{
			*Link = Next;
			break;
		}
	}
}

FInitializeModuleFunctionPtr FModuleInitializerEntry::FindModule(const TCHAR* InModuleName)
{
	// Released on return, which LoadModuleWithFailureReason depends on: opening a library can
	// construct entries that take this same non-recursive mutex.
	std::lock_guard<std::mutex> Lock(GetEntryListMutex());
	for (FModuleInitializerEntry* Entry = GFirstModuleInitializerEntry; Entry; Entry = Entry->Next)
	{
		if (EqualsIgnoreCase(Entry->ModuleName, InModuleName))
		{
			return Entry->Function;
		}
	}
	return nullptr;
}

// The record of one module. It is held by shared pointer, so UnloadModule can still use it after
// removing it from the map.
struct FModuleManager::FModuleInfo
{
	FName Name;
	FString Filename;
	// Owned by the manager: UnloadModule deletes it.
	IModuleInterface* Module = nullptr;
	// Stays null when the module came from an entry that was already registered.
	void* LibraryHandle = nullptr;
	int32 LoadOrder = 0;
	// True from the end of StartupModule until UnloadModule begins.
	bool bIsReady = false;
};

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules may still be asked for while libraries shut down.
	static FModuleManager* Singleton = new FModuleManager();
	return *Singleton;
}

FModuleManager::FModuleManager()
{
	FString CoreDir = FPlatformProcess::BaseDir();
	FPaths::NormalizeDirectoryName(CoreDir);
	EngineBinariesDirectories.Add(CoreDir);
}

void FModuleManager::FatalModuleError(const FName ModuleName, const TCHAR* What)
{
	UE_LOG(LogModuleManager, Fatal, TEXT("Module '%s' %s."), *ModuleName.ToString(), What);
	// LoadModuleChecked dereferences the module right after this call, so control must not come
	// back.
	std::abort();
}

TSharedPtr<FModuleManager::FModuleInfo> FModuleManager::FindModuleInfo(const FName InModuleName) const
{
	const TSharedPtr<FModuleInfo>* Found = Modules.Find(InModuleName);
	return Found ? *Found : TSharedPtr<FModuleInfo>();
}

FString FModuleManager::FindModuleLibrary(const FName InModuleName) const
{
	// With the prefix "lib" and the extension "so", module Core gives "libUnrealEditor-Core.so".
	const FString LibraryName = FString(FPlatformProcess::GetModulePrefix()) + TEXT("UnrealEditor-") + InModuleName.ToString()
		+ TEXT(".") + FPlatformProcess::GetModuleExtension();
	// Engine directories are searched before game ones, in the order they were added, and the
	// first match wins.
	for (const TArray<FString>* Directories : { &EngineBinariesDirectories, &GameBinariesDirectories })
	{
		for (const FString& Directory : *Directories)
		{
			const FString Candidate = FPaths::Combine(Directory, LibraryName);
			if (IFileManager::Get().FileExists(*Candidate))
			{
				return Candidate;
			}
		}
	}
	return FString();
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags)
{
	EModuleLoadResult FailureReason = EModuleLoadResult::Success;
	return LoadModuleWithFailureReason(InModuleName, FailureReason, InLoadModuleFlags);
}

// OutFailureReason is set on every way out. A failed load leaves nothing in Modules, so a later
// call tries again.
IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags)
{
	// Governs the not-found message; the other failures are logged whatever the flags say.
	const bool bLogFailures = (int32(InLoadModuleFlags) & int32(ELoadModuleFlags::LogFailures)) != 0;
	if (TSharedPtr<FModuleInfo> Existing = FindModuleInfo(InModuleName))
	{
		if (Existing->Module)
		{
			// Loaded, or starting up and asked for again by a module it loads.
			OutFailureReason = EModuleLoadResult::Success;
			return Existing->Module;
		}
	}

	const FString ModuleNameString = InModuleName.ToString();
	FString Filename;
	void* LibraryHandle = nullptr;
	FInitializeModuleFunctionPtr CreateModule = FModuleInitializerEntry::FindModule(*ModuleNameString);
	if (!CreateModule)
	{
		Filename = FindModuleLibrary(InModuleName);
		if (Filename.IsEmpty())
		{
			OutFailureReason = EModuleLoadResult::FileNotFound;
			if (bLogFailures)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Module '%s' not found - its library is not in any binaries directory."), *ModuleNameString);
			}
			return nullptr;
		}
		UE_LOG(LogModuleManager, Verbose, TEXT("ModuleManager: Load Module '%s' from '%s'"), *ModuleNameString, *Filename);
		LibraryHandle = FPlatformProcess::GetDllHandle(*Filename);
		if (!LibraryHandle)
		{
			OutFailureReason = EModuleLoadResult::CouldNotBeLoadedByOS;
			UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because the file couldn't be loaded by the OS."), *Filename);
			return nullptr;
		}
		// Opening the library runs its static constructors, which may have registered an entry, so
		// the list is searched again before the exported function is tried.
		CreateModule = FModuleInitializerEntry::FindModule(*ModuleNameString);
		if (!CreateModule)
		{
			CreateModule = reinterpret_cast<FInitializeModuleFunctionPtr>(FPlatformProcess::GetDllExport(LibraryHandle, TEXT("InitializeModule")));
		}
		if (!CreateModule)
		{
			OutFailureReason = EModuleLoadResult::FailedToInitialize;
			UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because InitializeModule function was not found."), *Filename);
			return nullptr;
		}
	}
	else
	{
		// May be empty, since a registered module needs no library file.
		Filename = GetModuleFilename(InModuleName);
	}

	TSharedPtr<FModuleInfo> Info = MakeShared<FModuleInfo>();
	Info->Name = InModuleName;
	Info->Filename = Filename;
	Info->LibraryHandle = LibraryHandle;
	// Taken before start-up, so a module loaded from within another's StartupModule gets the
	// higher number.
	Info->LoadOrder = NextLoadOrder++;

	// Reflected types the library registered while it was loaded are processed before the module starts.
	ProcessLoadedObjectsCallback.Broadcast(InModuleName, true);

	Info->Module = CreateModule();
	if (!Info->Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because its initialize function returned no module."), *ModuleNameString);
		return nullptr;
	}
	// Added before StartupModule so that a request for this module during its start-up finds the
	// same object; otherwise two modules that load each other would recurse without end.
	Modules.Add(InModuleName, Info);
	Info->Module->StartupModule();
	Info->bIsReady = true;
	OutFailureReason = EModuleLoadResult::Success;
	UE_LOG(LogModuleManager, Log, TEXT("Loaded module '%s'"), *ModuleNameString);
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleLoaded);
	return Info->Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName, ELoadModuleFlags::LogFailures);
	if (!Module)
	{
		FatalModuleError(InModuleName, TEXT("could not be loaded"));
	}
	return *Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	const TSharedPtr<FModuleInfo> Info = FindModuleInfo(InModuleName);
	return Info.IsValid() && Info->Module && Info->bIsReady;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	const TSharedPtr<FModuleInfo> Info = FindModuleInfo(InModuleName);
	// Unlike LoadModule, gives null for a module that is still starting up.
	return (Info.IsValid() && Info->bIsReady) ? Info->Module : nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	const FName Name(ModuleName);
	// Tries the map, then the registered entries, and searches the disk last.
	return FindModuleInfo(Name).IsValid() || FModuleInitializerEntry::FindModule(ModuleName) || !FindModuleLibrary(Name).IsEmpty();
}

FString FModuleManager::GetModuleFilename(FName ModuleName) const
{
	if (const TSharedPtr<FModuleInfo> Info = FindModuleInfo(ModuleName))
	{
		if (!Info->Filename.IsEmpty())
		{
			return Info->Filename;
		}
	}
	return FindModuleLibrary(ModuleName);
}

bool FModuleManager::QueryModule(const FName InModuleName, FModuleStatus& OutModuleStatus) const
{
	const TSharedPtr<FModuleInfo> Info = FindModuleInfo(InModuleName);
	if (!Info.IsValid())
	{
		return false;
	}
	OutModuleStatus.Name = InModuleName.ToString();
	OutModuleStatus.FilePath = Info->Filename;
	OutModuleStatus.bIsLoaded = Info->Module && Info->bIsReady;
	OutModuleStatus.bIsGameModule = Info->Module && Info->Module->IsGameModule();
	return true;
}

void FModuleManager::QueryModules(TArray<FModuleStatus>& OutModuleStatuses) const
{
	OutModuleStatuses.Empty();
	for (const auto& Pair : Modules)
	{
		FModuleStatus Status;
		QueryModule(Pair.Key, Status);
		OutModuleStatuses.Add(Status);
	}
}

int32 FModuleManager::GetModuleCount() const
{
	return Modules.Num();
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown, bool bAllowUnloadCode)
{
	const TSharedPtr<FModuleInfo> Info = FindModuleInfo(InModuleName);
	if (!Info.IsValid() || !Info->Module)
	{
		return false;
	}
	IModuleInterface* Module = Info->Module;
	// Cleared first, so GetModule and IsModuleLoaded already deny the module while ShutdownModule
	// runs.
	Info->bIsReady = false;
	Module->ShutdownModule();
	Info->Module = nullptr;
	delete Module;
	Modules.Remove(InModuleName);
	UE_LOG(LogModuleManager, Log, TEXT("Unloaded module '%s'"), *InModuleName.ToString());
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleUnloaded);
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// A separate list, since UnloadModule removes from Modules and would upset a loop over it.
	TArray<TSharedPtr<FModuleInfo>> ToUnload;
	for (const auto& Pair : Modules)
	{
		if (Pair.Value->Module && Pair.Value->Module->SupportsAutomaticShutdown())
		{
			ToUnload.Add(Pair.Value);
		}
	}
	// Latest loaded first.
	for (int32 Outer = 1; Outer < ToUnload.Num(); ++Outer)
	{
		// Insertion sort with the highest number first: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1.
		for (int32 Inner = Outer; Inner > 0 && ToUnload[Inner - 1]->LoadOrder < ToUnload[Inner]->LoadOrder; --Inner)
		{
			Swap(ToUnload[Inner - 1], ToUnload[Inner]);
		}
	}

	// Runs through the whole list before this function shuts the first module down, so callbacks
	// can still reach the others. The pointer is tested again because a callback may itself unload
	// a module.
	for (const TSharedPtr<FModuleInfo>& Info : ToUnload)
	{
		if (Info->Module)
		{
			Info->Module->PreUnloadCallback();
		}
	}
	for (const TSharedPtr<FModuleInfo>& Info : ToUnload)
	{
		UnloadModule(Info->Name, true);
	}
}

void FModuleManager::AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory)
{
	if (!InDirectory || !*InDirectory)
	{
		return;
	}
	FString Directory = InDirectory;
	// Without this, "X/Bin" and "X/Bin/" would count as two directories and both be searched.
	FPaths::NormalizeDirectoryName(Directory);
	TArray<FString>& Directories = bIsGameDirectory ? GameBinariesDirectories : EngineBinariesDirectories;
	for (const FString& Existing : Directories)
	{
		if (Existing.Equals(Directory, ESearchCase::CaseSensitive))
		{
			return;
		}
	}
	Directories.Add(Directory);
	// A directory belongs to no single module, hence NAME_None. A duplicate has returned above
	// without an event.
	ModulesChangedEvent.Broadcast(NAME_None, EModuleChangeReason::PluginDirectoryChanged);
}
