// Loads, finds and unloads modules: libraries with an IMPLEMENT_MODULE implementation class.
#pragma once

#include "CoreMinimal.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/ModuleInterface.h"

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
};

enum class ELoadModuleFlags
{
	None = 0x0,
	LogFailures = 1 << 0,
};

enum class EModuleChangeReason
{
	ModuleLoaded,
	ModuleUnloaded,
	PluginDirectoryChanged,
};

struct FModuleStatus
{
	FString Name;
	FString FilePath;
	bool bIsLoaded = false;
	bool bIsGameModule = false;
};

/** Creates a module's implementation object. */
typedef IModuleInterface* (*FInitializeModuleFunctionPtr)(void);

/**
 * Registers a module name and its creation function while libraries are initialised, so the module
 * manager finds modules of every library in the process, whether or not the manager exists yet.
 */
class CORE_API FModuleInitializerEntry
{
public:
	FModuleInitializerEntry(const TCHAR* InModuleName, FInitializeModuleFunctionPtr InFunction, const TCHAR* InLibraryName);
	~FModuleInitializerEntry();

	FModuleInitializerEntry(const FModuleInitializerEntry&) = delete;
	FModuleInitializerEntry& operator=(const FModuleInitializerEntry&) = delete;

	/** The creation function registered for a module name (ignoring case); null when none is. */
	static FInitializeModuleFunctionPtr FindModule(const TCHAR* InModuleName);

private:
	const TCHAR* ModuleName;
	FInitializeModuleFunctionPtr Function;
	const TCHAR* LibraryName;
	FModuleInitializerEntry* Next = nullptr;
};

DECLARE_MULTICAST_DELEGATE_TwoParams(FModulesChangedEvent, FName, EModuleChangeReason);
/** (ModuleName, bCanProcessNewlyLoadedObjects): a module's library is in the process, before its StartupModule(). */
DECLARE_MULTICAST_DELEGATE_TwoParams(FProcessLoadedObjectsEvent, FName, bool);

class CORE_API FModuleManager
{
public:
	typedef FProcessLoadedObjectsEvent ProcessLoadedObjectsEvent;

	static FModuleManager& Get();

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	/** Loads a module (once): finds its library, creates its object and calls StartupModule(); null on failure. */
	IModuleInterface* LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	/** Loads a module; a missing module is a fatal error. */
	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	bool IsModuleLoaded(const FName InModuleName) const;
	/** The loaded module's object, without loading; null when it is not loaded. */
	IModuleInterface* GetModule(const FName InModuleName);

	/** Whether the module can be loaded: registered in the process or found in a binaries directory. */
	bool ModuleExists(const TCHAR* ModuleName) const;
	/** The library that holds (or would hold) the module. */
	FString GetModuleFilename(FName ModuleName) const;
	bool QueryModule(const FName InModuleName, FModuleStatus& OutModuleStatus) const;
	void QueryModules(TArray<FModuleStatus>& OutModuleStatuses) const;
	int32 GetModuleCount() const;

	/** Calls ShutdownModule() and destroys the module's object; the library stays in the process. */
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false, bool bAllowUnloadCode = true);
	/** Unloads every module that supports automatic shutdown, in reverse load order. */
	void UnloadModulesAtShutdown();

	/** Adds a folder searched for module libraries (libUnrealEditor-<Name>.so). */
	void AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory);

	FModulesChangedEvent& OnModulesChanged() { return ModulesChangedEvent; }
	ProcessLoadedObjectsEvent& OnProcessLoadedObjectsCallback() { return ProcessLoadedObjectsCallback; }

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		if (!Module)
		{
			FatalModuleError(ModuleName, TEXT("is not loaded"));
		}
		return static_cast<TModuleInterface&>(*Module);
	}

	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}

private:
	struct FModuleInfo;

	FModuleManager();

	[[noreturn]] static void FatalModuleError(const FName ModuleName, const TCHAR* What);

	FString FindModuleLibrary(const FName InModuleName) const;
	TSharedPtr<FModuleInfo> FindModuleInfo(const FName InModuleName) const;

	TMap<FName, TSharedPtr<FModuleInfo>> Modules;
	TArray<FString> EngineBinariesDirectories;
	TArray<FString> GameBinariesDirectories;
	int32 NextLoadOrder = 1;
	FModulesChangedEvent ModulesChangedEvent;
	ProcessLoadedObjectsEvent ProcessLoadedObjectsCallback;
};

/**
 * Declares a module's implementation class in its library: the creation function InitializeModule(),
 * the registration with the module manager, the IMPLEMENT_MODULE_<ModuleName> marker and
 * ThisIsAnUnrealEngineModule.
 */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static IModuleInterface* CreateModule_##ModuleName() \
	{ \
		return new ModuleImplClass(); \
	} \
	extern "C" DLLEXPORT IModuleInterface* InitializeModule() \
	{ \
		return CreateModule_##ModuleName(); \
	} \
	static FModuleInitializerEntry ModuleName##InitializerEntry(TEXT(#ModuleName), &CreateModule_##ModuleName, TEXT(UE_MODULE_NAME_OR_EMPTY)); \
	extern "C" DLLEXPORT void IMPLEMENT_MODULE_##ModuleName() {} \
	PER_MODULE_BOILERPLATE \
	PER_MODULE_BOILERPLATE_ANYLINK(ModuleImplClass, ModuleName)

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#ifdef UE_MODULE_NAME
	#define UE_MODULE_NAME_OR_EMPTY UE_MODULE_NAME
#else
	#define UE_MODULE_NAME_OR_EMPTY ""
#endif

/** A module with no code of its own. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** A game module with no code of its own. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
	virtual bool IsGameModule() const override { return true; }
};
