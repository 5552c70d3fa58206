/*
 * Finds plug-ins on disk, decides which are enabled, mounts them and loads their modules phase by
 * phase. Discovery fills AllPlugins and PluginsByName and settles duplicates by priority.
 * Configuration then starts from the project's list and the plug-ins' defaults, follows the
 * references between plug-ins and mounts whatever ended up enabled. EnsureConfigured runs either
 * stage only while its flag is down, so a change can simply lower bConfigured and leave the work
 * to the next use. No locks are taken, so callers must not use the manager from several threads at
 * once.
 */
#include "PluginManager.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"
#include "Interfaces/IProjectManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ProjectsGlobals.h"

using namespace UE::Projects::Private;

namespace
{
	/** Which copy wins when two folders hold a plug-in of the same name. */
	int32 DiscoveryPriority(EPluginType Type)
	{
		// Only the order of the numbers matters. AddPlugin replaces a copy only for a strictly
		// higher one, so External (2) beats Engine (0) but not Project (3), and between equals the
		// copy found first stays.
		switch (Type)
		{
		case EPluginType::Project: return 3;
		case EPluginType::Mod: return 2;
		case EPluginType::External: return 2;
		case EPluginType::Enterprise: return 1;
		case EPluginType::Engine:
		default: return 0;
		}
	}

	// Gives an absolute path without a trailing slash, so that one folder spelled in two ways
	// compares equal and file names can be joined on uniformly.
	FString FullDirectory(const FString& Directory)
	{
		FString Full = FPaths::ConvertRelativePathToFull(Directory);
		FPaths::NormalizeDirectoryName(Full);
		return Full;
	}
}

FPlugin::FPlugin(const FString& InFileName, const FPluginDescriptor& InDescriptor, EPluginType InType)
	: Name(FPaths::GetBaseFilename(InFileName))
	, FileName(InFileName)
	, Descriptor(InDescriptor)
	, Type(InType)
{
	// Set in the body because FriendlyName is declared before Descriptor and would be initialised
	// before the descriptor it depends on.
	FriendlyName = Descriptor.FriendlyName.IsEmpty() ? Name : Descriptor.FriendlyName;
}

// Name, FileName, bEnabled and bMounted are left alone, so a plug-in that is already mounted stays
// so when its file is read again.
void FPlugin::Reset(const FPluginDescriptor& InDescriptor, EPluginType InType)
{
	Descriptor = InDescriptor;
	Type = InType;
	FriendlyName = Descriptor.FriendlyName.IsEmpty() ? Name : Descriptor.FriendlyName;
}

FString FPlugin::GetBaseDir() const
{
	return FPaths::GetPath(FileName);
}

FString FPlugin::GetContentDir() const
{
	return GetBaseDir() / TEXT("Content");
}

FString FPlugin::GetMountedAssetPath() const
{
	return FString(TEXT("/")) + Name + TEXT("/");
}

// An explicit Enabled holds for project plug-ins, but for engine ones only if the caller allows
// it. Unspecified means on for project plug-ins and off for engine ones.
bool FPlugin::IsEnabledByDefault(bool bAllowEnginePluginsEnabledByDefault) const
{
	if (Descriptor.EnabledByDefault == EPluginEnabledByDefault::Enabled)
	{
		return GetLoadedFrom() == EPluginLoadedFrom::Project || bAllowEnginePluginsEnabledByDefault;
	}
	if (Descriptor.EnabledByDefault == EPluginEnabledByDefault::Disabled)
	{
		return false;
	}
	return GetLoadedFrom() == EPluginLoadedFrom::Project;
}

// Everything outside the two engine types counts as Project, so an External plug-in follows the
// project's default rules.
EPluginLoadedFrom FPlugin::GetLoadedFrom() const
{
	return (Type == EPluginType::Engine || Type == EPluginType::Enterprise) ? EPluginLoadedFrom::Engine : EPluginLoadedFrom::Project;
}

bool FPlugin::UpdateDescriptor(const FPluginDescriptor& NewDescriptor, FText& OutFailReason)
{
	FPluginDescriptor Written = NewDescriptor;
	// Saving comes first so that a file that can't be written leaves the descriptor in memory
	// unchanged.
	if (!Written.Save(FileName, &OutFailReason))
	{
		return false;
	}
	Reset(Written, Type);
	return true;
}

IPluginManager& IPluginManager::Get()
{
	return FPluginManager::GetInternal();
}

FPluginManager& FPluginManager::GetInternal()
{
	// Allocated once and never deleted, so references to the manager stay valid even while other
	// static objects are being destroyed at exit.
	static FPluginManager* Singleton = new FPluginManager();
	return *Singleton;
}

// The order matters: DiscoverAllPlugins lowers bConfigured, so a fresh discovery is always
// followed by a configuration pass here.
void FPluginManager::EnsureConfigured()
{
	if (!bDiscovered)
	{
		DiscoverAllPlugins();
	}
	if (!bConfigured)
	{
		ConfigureEnabledPlugins();
	}
}

void FPluginManager::RefreshPluginsList()
{
	DiscoverAllPlugins();
	ConfigureEnabledPlugins();
}

// Plug-ins known from earlier passes stay in the list. A descriptor file met again updates its
// existing object through AddPlugin, so pointers held by callers remain current.
void FPluginManager::DiscoverAllPlugins()
{
	bDiscovered = true;
	// Shared by all the folders of one pass, so a file reachable from two of them is read once,
	// with the type of the folder that reached it first. A new pass starts empty and reads the
	// files again.
	TSet<FString> VisitedFiles;
	ReadPluginsInDirectory(FPaths::EnginePluginsDir(), EPluginType::Engine, VisitedFiles);
	if (FPaths::IsProjectFilePathSet())
	{
		ReadPluginsInDirectory(FPaths::ProjectPluginsDir(), EPluginType::Project, VisitedFiles);
	}
	if (const FProjectDescriptor* Project = IProjectManager::Get().GetCurrentProject())
	{
		for (const FString& Directory : Project->GetAdditionalPluginDirectories())
		{
			ReadPluginsInDirectory(Directory, EPluginType::External, VisitedFiles);
		}
	}
	for (const FString& Directory : PluginDiscoveryPaths)
	{
		ReadPluginsInDirectory(Directory, EPluginType::External, VisitedFiles);
	}
	bConfigured = false;
}

void FPluginManager::ReadPluginsInDirectory(const FString& Directory, EPluginType Type, TSet<FString>& VisitedFiles)
{
	const FString FullDir = FullDirectory(Directory);
	if (!IFileManager::Get().DirectoryExists(*FullDir))
	{
		return;
	}

	TArray<FString> Descriptors;
	IFileManager::Get().FindFiles(Descriptors, *(FullDir / TEXT("*.uplugin")), true, false);
	if (Descriptors.Num() > 0)
	{
		for (const FString& Descriptor : Descriptors)
		{
			const FString FileName = FullDir / Descriptor;
			if (VisitedFiles.Contains(FileName))
			{
				continue;
			}
			VisitedFiles.Add(FileName);
			FText FailReason;
			if (!AddPlugin(FileName, Type, &FailReason))
			{
				UE_LOG(LogPluginManager, Warning, TEXT("Unable to load plugin descriptor '%s': %s"), *FileName, *FailReason.ToString());
			}
		}
		// A folder with a descriptor is taken as a plug-in's root, so nothing below it is
		// searched, even if its descriptor failed to load.
		return;
	}

	TArray<FString> SubDirectories;
	IFileManager::Get().FindFiles(SubDirectories, *(FullDir / TEXT("*")), false, true);
	for (const FString& SubDirectory : SubDirectories)
	{
		if (!SubDirectory.StartsWith(TEXT(".")))
		{
			ReadPluginsInDirectory(FullDir / SubDirectory, Type, VisitedFiles);
		}
	}
}

// Returns false only if the descriptor can't be loaded. True doesn't mean that this copy is in
// use, since one of the same or higher priority may have kept its place.
bool FPluginManager::AddPlugin(const FString& FileName, EPluginType Type, FText* OutFailReason)
{
	FPluginDescriptor Descriptor;
	if (!Descriptor.Load(FileName, OutFailReason))
	{
		return false;
	}
	const FString Name = FPaths::GetBaseFilename(FileName);
	if (TSharedPtr<FPlugin> Existing = FindPluginInternal(Name))
	{
		if (Existing->FileName.Equals(FileName, ESearchCase::CaseSensitive))
		{
			Existing->Reset(Descriptor, Type);
			return true;
		}
		if (DiscoveryPriority(Type) <= DiscoveryPriority(Existing->Type))
		{
			UE_LOG(LogPluginManager, Log, TEXT("Plugin '%s' at '%s' is overridden by '%s'"), *Name, *FileName, *Existing->FileName);
			return true;
		}
		UE_LOG(LogPluginManager, Log, TEXT("Plugin '%s' at '%s' overrides '%s'"), *Name, *FileName, *Existing->FileName);
		// The old copy leaves AllPlugins here, and PluginsByName.Add below overwrites its entry
		// under the same name. Existing keeps the object alive until this method returns.
		AllPlugins.RemoveAll([&Existing](const TSharedRef<FPlugin>& Plugin) { return &Plugin.Get() == Existing.Get(); });
	}
	const TSharedRef<FPlugin> Plugin = MakeShared<FPlugin>(FileName, Descriptor, Type);
	AllPlugins.Add(Plugin);
	PluginsByName.Add(Name, Plugin);
	UE_LOG(LogPluginManager, Verbose, TEXT("Discovered plugin '%s' at '%s'"), *Name, *FileName);
	return true;
}

// Discovery runs first so that the new file is weighed against the plug-ins already on disk.
// Enabling and mounting wait for the next call that goes through EnsureConfigured.
bool FPluginManager::AddToPluginsList(const FString& PluginFilename, FText* OutFailReason)
{
	if (!bDiscovered)
	{
		DiscoverAllPlugins();
	}
	const FString FileName = FPaths::ConvertRelativePathToFull(PluginFilename);
	if (!AddPlugin(FileName, EPluginType::External, OutFailReason))
	{
		return false;
	}
	bConfigured = false;
	return true;
}

TSharedPtr<FPlugin> FPluginManager::FindPluginInternal(const FString& Name) const
{
	const TSharedRef<FPlugin>* Plugin = PluginsByName.Find(Name);
	return Plugin ? TSharedPtr<FPlugin>(*Plugin) : TSharedPtr<FPlugin>();
}

void FPluginManager::ConfigureEnabledPlugins()
{
	// Raised before any work, so a mount listener that asks for a plug-in doesn't start a second
	// pass from inside this one.
	bConfigured = true;
	MissingRequiredPlugins.Empty();
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		// Enabling starts from nothing each time, because EnablePluginAndDependencies takes a set
		// flag to mean that the plug-in was already handled.
		Plugin->bEnabled = false;
	}

	TArray<FPlugin*> Roots;
	TArray<FString> DecidedByProject;
	const FProjectDescriptor* Project = IProjectManager::Get().GetCurrentProject();
	const bool bAllowEnginePluginsEnabledByDefault = !Project || !Project->bDisableEnginePluginsByDefault;
	if (Project)
	{
		for (const FPluginReferenceDescriptor& Reference : Project->Plugins)
		{
			if (!Reference.IsEnabledForPlatform(PlatformName()))
			{
				continue;
			}
			// Recorded whether the entry turns the plug-in on or off, so the defaults below can't
			// overrule the project. An entry that doesn't apply to this platform was skipped above
			// and leaves the default in force.
			DecidedByProject.Add(Reference.Name);
			if (!Reference.bEnabled)
			{
				continue;
			}
			if (TSharedPtr<FPlugin> Plugin = FindPluginInternal(Reference.Name))
			{
				Roots.Add(Plugin.Get());
			}
			else if (!Reference.bOptional)
			{
				MissingRequiredPlugins.Add(Reference.Name);
				UE_LOG(LogPluginManager, Error, TEXT("This project requires the '%s' plugin, which could not be found."), *Reference.Name);
			}
		}
	}
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		const bool bDecided = ContainsIgnoreCase(DecidedByProject, Plugin->Name);
		// An explicitly loaded plug-in is not started by default; a project entry or a reference
		// from another enabled plug-in can still enable it.
		if (!bDecided && !Plugin->Descriptor.bExplicitlyLoaded && Plugin->IsEnabledByDefault(bAllowEnginePluginsEnabledByDefault))
		{
			Roots.Add(&Plugin.Get());
		}
	}

	TArray<FPlugin*> Visiting;
	for (FPlugin* Root : Roots)
	{
		EnablePluginAndDependencies(*Root, FString(), Visiting);
	}

	// Mounting waits until all enabling is done, so listeners see the final set of enabled
	// plug-ins.
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		if (Plugin->bEnabled)
		{
			MountPlugin(*Plugin);
		}
	}
}

void FPluginManager::EnablePluginAndDependencies(FPlugin& Plugin, const FString& ReferencedBy, TArray<FPlugin*>& Visiting)
{
	if (Plugin.bEnabled)
	{
		return;
	}
	// Set before following the references, so a cycle ends: if A needs B and B needs A, the second
	// visit to A returns at once.
	Plugin.bEnabled = true;
	for (const FPluginReferenceDescriptor& Reference : Plugin.Descriptor.Plugins)
	{
		if (!Reference.bEnabled || !Reference.IsEnabledForPlatform(PlatformName()))
		{
			continue;
		}
		if (TSharedPtr<FPlugin> Dependency = FindPluginInternal(Reference.Name))
		{
			EnablePluginAndDependencies(*Dependency, Plugin.Name, Visiting);
		}
		else if (!Reference.bOptional)
		{
			// A missing dependency is recorded but doesn't turn off the plug-in that needs it;
			// AreRequiredPluginsAvailable reports it afterwards.
			MissingRequiredPlugins.Add(Reference.Name);
			UE_LOG(LogPluginManager, Error, TEXT("Unable to find plugin '%s' (referenced via %s). Install it and try again, or remove it from the required plugin list."),
				*Reference.Name, *Plugin.Name);
		}
	}
}

void FPluginManager::MountPlugin(FPlugin& Plugin)
{
	if (Plugin.bMounted)
	{
		return;
	}
	Plugin.bMounted = true;
	if (Plugin.Descriptor.Modules.Num() > 0)
	{
		const FString BinariesDir = Plugin.GetBaseDir() / TEXT("Binaries") / FPlatformProcess::GetBinariesSubdirectory();
		FModuleManager::Get().AddBinariesDirectory(*BinariesDir, Plugin.GetLoadedFrom() == EPluginLoadedFrom::Project);
		// An engine plug-in's binaries are built outside the engine's folder, in the same place
		// relative to the engine's binaries as its folder is to the engine's.
		FString RelativeToEngine = Plugin.GetBaseDir();
		// Applies only to plug-ins inside the engine's folder; a relative path starting with '..'
		// lies outside it.
		if (Plugin.GetLoadedFrom() == EPluginLoadedFrom::Engine && FPaths::MakePathRelativeTo(RelativeToEngine, *FPaths::EngineDir())
			&& !RelativeToEngine.StartsWith(TEXT("..")))
		{
			// With a base directory of Engine/Binaries/X and a plug-in in Engine/Plugins/Foo, '..'
			// drops X and the result is Engine/Binaries/Plugins/Foo/Binaries/ followed by the
			// platform's subdirectory.
			const FString BuiltBinariesDir = FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()) / TEXT("..") / RelativeToEngine
				/ TEXT("Binaries") / FPlatformProcess::GetBinariesSubdirectory());
			FModuleManager::Get().AddBinariesDirectory(*BuiltBinariesDir, false);
		}
	}
	if (Plugin.CanContainContent())
	{
		// Both ends carry a trailing slash: for Foo, "/Foo/" maps to its Content folder plus "/".
		// With no delegate bound nothing is registered yet, and SetRegisterMountPointDelegate
		// catches up later.
		RegisterMountPointDelegate.ExecuteIfBound(Plugin.GetMountedAssetPath(), Plugin.GetContentDir() + TEXT("/"));
		NewPluginMountedEvent.Broadcast(Plugin);
	}
	UE_LOG(LogPluginManager, Verbose, TEXT("Mounted plugin '%s'"), *Plugin.Name);
}

// Appends a plug-in after its enabled dependencies. If A needs B, the result is B, A. In a cycle
// Visiting stops the walk: starting at A, B finds A on the current path, is added first, and A
// follows.
void FPluginManager::AddInDependencyOrder(FPlugin& Plugin, TArray<FPlugin*>& Ordered, TArray<FPlugin*>& Visiting) const
{
	if (Ordered.Contains(&Plugin) || Visiting.Contains(&Plugin))
	{
		return;
	}
	Visiting.Add(&Plugin);
	for (const FPluginReferenceDescriptor& Reference : Plugin.Descriptor.Plugins)
	{
		TSharedPtr<FPlugin> Dependency = FindPluginInternal(Reference.Name);
		if (Reference.bEnabled && Dependency.IsValid() && Dependency->bEnabled)
		{
			AddInDependencyOrder(*Dependency, Ordered, Visiting);
		}
	}
	Visiting.Remove(&Plugin);
	Ordered.Add(&Plugin);
}

bool FPluginManager::LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase)
{
	EnsureConfigured();

	TArray<FPlugin*> Ordered;
	TArray<FPlugin*> Visiting;
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		if (Plugin->bEnabled)
		{
			AddInDependencyOrder(*Plugin, Ordered, Visiting);
		}
	}

	// One failing module doesn't stop the rest: each plug-in gets its turn, and the result is
	// false if at least one error was collected.
	bool bSuccess = true;
	for (FPlugin* Plugin : Ordered)
	{
		TMap<FName, EModuleLoadResult> ModuleLoadErrors;
		FModuleDescriptor::LoadModulesForPhase(LoadingPhase, Plugin->Descriptor.Modules, ModuleLoadErrors);
		for (const auto& Error : ModuleLoadErrors)
		{
			bSuccess = false;
			const TCHAR* Why = Error.Value == EModuleLoadResult::FileNotFound
				? TEXT("could not be found. Please ensure the plugin is properly installed, otherwise consider disabling the plugin for this project")
				: Error.Value == EModuleLoadResult::FailedToInitialize ? TEXT("could not be initialized successfully after it was loaded")
				: TEXT("could not be loaded. There may be an operating system error or the module may not be properly set up");
			UE_LOG(LogPluginManager, Error, TEXT("Plugin '%s' failed to load because module '%s' %s."), *Plugin->Name, *Error.Key.ToString(), Why);
		}
	}
	// Recorded before the broadcast, so listeners that ask for the last completed phase get this
	// one, even if modules failed.
	LastCompletedLoadingPhase = LoadingPhase;
	LoadingPhaseCompleteEvent.Broadcast(LoadingPhase, bSuccess);
	return bSuccess;
}

bool FPluginManager::AreRequiredPluginsAvailable()
{
	EnsureConfigured();
	return MissingRequiredPlugins.Num() == 0;
}

TSharedPtr<IPlugin> FPluginManager::FindPlugin(const FString& Name)
{
	EnsureConfigured();
	return FindPluginInternal(Name);
}

// Takes the first path segment as the plug-in's name: "/Foo/Bar" and "Foo" both look up Foo. An
// empty path, or one of slashes only, gives null without a lookup.
TSharedPtr<IPlugin> FPluginManager::FindPluginFromPath(const FString& PluginPath)
{
	FString Path = PluginPath;
	while (Path.StartsWith(TEXT("/")))
	{
		Path.RightChopInline(1);
	}
	FString Root;
	if (!Path.Split(TEXT("/"), &Root, nullptr))
	{
		Root = Path;
	}
	return Root.IsEmpty() ? TSharedPtr<IPlugin>() : FindPlugin(Root);
}

TArray<TSharedRef<IPlugin>> FPluginManager::GetEnabledPlugins()
{
	EnsureConfigured();
	TArray<TSharedRef<IPlugin>> Result;
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		if (Plugin->bEnabled)
		{
			Result.Add(Plugin);
		}
	}
	return Result;
}

// Const, so it can't trigger configuration: it reports the flags as the last pass left them, and
// nothing before the first pass.
TArray<TSharedRef<IPlugin>> FPluginManager::GetEnabledPluginsWithContent() const
{
	TArray<TSharedRef<IPlugin>> Result;
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		if (Plugin->bEnabled && Plugin->CanContainContent())
		{
			Result.Add(Plugin);
		}
	}
	return Result;
}

TArray<TSharedRef<IPlugin>> FPluginManager::GetDiscoveredPlugins()
{
	EnsureConfigured();
	TArray<TSharedRef<IPlugin>> Result;
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		Result.Add(Plugin);
	}
	return Result;
}

// Returns true only if the folder is new. Without bRefresh it is just remembered and gets searched
// by the next discovery; with it, everything is refreshed even for a known folder.
bool FPluginManager::AddPluginSearchPath(const FString& ExtraDiscoveryPath, bool bRefresh)
{
	const FString FullDir = FullDirectory(ExtraDiscoveryPath);
	bool bAlreadyKnown = false;
	PluginDiscoveryPaths.Add(FullDir, &bAlreadyKnown);
	if (bRefresh)
	{
		RefreshPluginsList();
	}
	return !bAlreadyKnown;
}

void FPluginManager::SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate)
{
	RegisterMountPointDelegate = Delegate;
	// Repeats the registrations for plug-ins mounted before this delegate was set, which would
	// otherwise have no mount point in it.
	for (const TSharedRef<FPlugin>& Plugin : AllPlugins)
	{
		if (Plugin->bMounted && Plugin->CanContainContent())
		{
			RegisterMountPointDelegate.ExecuteIfBound(Plugin->GetMountedAssetPath(), Plugin->GetContentDir() + TEXT("/"));
		}
	}
}
