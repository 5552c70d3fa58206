// Plug-in discovery, enabling and module loading.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginDescriptor.h"

class FJsonObject;

/** Where a plug-in was found. */
enum class EPluginType
{
	Engine,
	Enterprise,
	Project,
	External,
	Mod,
};

enum class EPluginLoadedFrom
{
	Engine,
	Project,
};

/** A plug-in found on disk. */
class IPlugin : public TSharedFromThis<IPlugin>
{
public:
	virtual ~IPlugin() {}

	/** The descriptor's file name without extension. */
	virtual const FString& GetName() const = 0;
	/** FriendlyName from the descriptor, or the name when it has none. */
	virtual const FString& GetFriendlyName() const = 0;
	virtual const FString& GetDescriptorFileName() const = 0;
	/** The folder holding the descriptor (no trailing '/'). */
	virtual FString GetBaseDir() const = 0;
	/** GetBaseDir() + "/Content". */
	virtual FString GetContentDir() const = 0;
	/** "/<Name>/": where the plug-in's content appears in the asset tree. */
	virtual FString GetMountedAssetPath() const = 0;
	virtual EPluginType GetType() const = 0;
	virtual bool IsEnabled() const = 0;
	virtual bool IsEnabledByDefault(bool bAllowEnginePluginsEnabledByDefault) const = 0;
	virtual bool IsHidden() const = 0;
	virtual bool CanContainContent() const = 0;
	virtual bool CanContainVerse() const = 0;
	virtual bool IsMounted() const = 0;
	virtual EPluginLoadedFrom GetLoadedFrom() const = 0;
	virtual const FPluginDescriptor& GetDescriptor() const = 0;
	virtual bool UpdateDescriptor(const FPluginDescriptor& NewDescriptor, FText& OutFailReason) = 0;
	virtual const TSharedPtr<FJsonObject>& GetDescriptorJson() = 0;
};

class IPluginManager
{
public:
	virtual ~IPluginManager() {}

	static PROJECTS_API IPluginManager& Get();

	/** Searches the plug-in folders again; plug-ins found before keep their objects. */
	virtual void RefreshPluginsList() = 0;

	/** Adds one descriptor file to the discovered plug-ins. */
	virtual bool AddToPluginsList(const FString& PluginFilename, FText* OutFailReason = nullptr) = 0;

	/** Loads the modules of every enabled plug-in for a phase, dependencies first; false when one failed. */
	virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) = 0;

	/** The latest phase LoadModulesForEnabledPlugins() finished; ELoadingPhase::None before any. */
	virtual ELoadingPhase::Type GetLastCompletedLoadingPhase() const = 0;

	/** Whether every plug-in that the project or an enabled plug-in requires (not optional) was found. */
	virtual bool AreRequiredPluginsAvailable() = 0;

	/** A discovered plug-in by name (ignoring case); null when there is none. */
	virtual TSharedPtr<IPlugin> FindPlugin(const FString& Name) = 0;
	virtual TSharedPtr<IPlugin> FindPluginFromPath(const FString& PluginPath) = 0;

	virtual TArray<TSharedRef<IPlugin>> GetEnabledPlugins() = 0;
	virtual TArray<TSharedRef<IPlugin>> GetEnabledPluginsWithContent() const = 0;
	virtual TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() = 0;

	/** Adds a folder searched for plug-ins (as external plug-ins); true when it was not known yet. */
	virtual bool AddPluginSearchPath(const FString& ExtraDiscoveryPath, bool bRefresh = true) = 0;
	virtual const TSet<FString>& GetAdditionalPluginSearchPaths() const = 0;

	/** Called with ("/<Name>/", "<ContentDir>/") for every enabled plug-in with content, mounted now and later. */
	DECLARE_DELEGATE_TwoParams(FRegisterMountPointDelegate, const FString& /*RootPath*/, const FString& /*ContentPath*/);
	virtual void SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate) = 0;

	DECLARE_MULTICAST_DELEGATE_OneParam(FNewPluginMountedEvent, IPlugin&);
	/** A plug-in with content was mounted. */
	virtual FNewPluginMountedEvent& OnNewPluginMounted() = 0;

	DECLARE_MULTICAST_DELEGATE_TwoParams(FLoadingPhaseCompleteEvent, ELoadingPhase::Type /*LoadingPhase*/, bool /*bPhaseSuccessful*/);
	virtual FLoadingPhaseCompleteEvent& OnLoadingPhaseComplete() = 0;
};
