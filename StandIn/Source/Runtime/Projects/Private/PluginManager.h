// The plug-in manager: discovery in the engine, project and extra folders, enabling, mounting, module loading.
#pragma once

#include "Interfaces/IPluginManager.h"

// One discovered copy of a plug-in. The manager holds it by shared reference and writes its
// members directly, so an IPlugin pointer given out earlier shows later changes until another copy
// of the same name takes its place.
class FPlugin final : public IPlugin
{
public:
	FPlugin(const FString& InFileName, const FPluginDescriptor& InDescriptor, EPluginType InType);

	virtual const FString& GetName() const override { return Name; }
	virtual const FString& GetFriendlyName() const override { return FriendlyName; }
	virtual const FString& GetDescriptorFileName() const override { return FileName; }
	virtual FString GetBaseDir() const override;
	virtual FString GetContentDir() const override;
	virtual FString GetMountedAssetPath() const override;
	virtual EPluginType GetType() const override { return Type; }
	virtual bool IsEnabled() const override { return bEnabled; }
	virtual bool IsEnabledByDefault(bool bAllowEnginePluginsEnabledByDefault) const override;
	virtual bool IsHidden() const override { return Descriptor.bIsHidden; }
	virtual bool CanContainContent() const override { return Descriptor.bCanContainContent; }
	virtual bool CanContainVerse() const override { return Descriptor.bCanContainVerse; }
	virtual bool IsMounted() const override { return bMounted; }
	virtual EPluginLoadedFrom GetLoadedFrom() const override;
	virtual const FPluginDescriptor& GetDescriptor() const override { return Descriptor; }
	virtual bool UpdateDescriptor(const FPluginDescriptor& NewDescriptor, FText& OutFailReason) override;
	virtual const TSharedPtr<FJsonObject>& GetDescriptorJson() override { return Descriptor.CachedJson; }

	/** Replaces what was read from disk (the same file read again). */
	void Reset(const FPluginDescriptor& InDescriptor, EPluginType InType);

	// Base name of the descriptor file. It is the key in PluginsByName and the root of the asset
	// path, so it must not change once the plug-in is listed.
	FString Name;
	FString FriendlyName;
	// AddPlugin compares this path case-sensitively to tell the same file read again from a rival
	// copy with the same name.
	FString FileName;
	FPluginDescriptor Descriptor;
	EPluginType Type;
	// Cleared and worked out again by each configuration pass.
	bool bEnabled = false;
	// Set by MountPlugin and kept through later passes, so a plug-in is mounted once and can be
	// mounted without being enabled.
	bool bMounted = false;
};

// Queries such as FindPlugin may first run discovery or configuration, and so mount plug-ins and
// fire events. The const ones report what has been worked out so far.
class FPluginManager final : public IPluginManager
{
public:
	static FPluginManager& GetInternal();

	virtual void RefreshPluginsList() override;
	virtual bool AddToPluginsList(const FString& PluginFilename, FText* OutFailReason = nullptr) override;
	virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) override;
	virtual ELoadingPhase::Type GetLastCompletedLoadingPhase() const override { return LastCompletedLoadingPhase; }
	virtual bool AreRequiredPluginsAvailable() override;
	virtual TSharedPtr<IPlugin> FindPlugin(const FString& Name) override;
	virtual TSharedPtr<IPlugin> FindPluginFromPath(const FString& PluginPath) override;
	virtual TArray<TSharedRef<IPlugin>> GetEnabledPlugins() override;
	virtual TArray<TSharedRef<IPlugin>> GetEnabledPluginsWithContent() const override;
	virtual TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() override;
	virtual bool AddPluginSearchPath(const FString& ExtraDiscoveryPath, bool bRefresh = true) override;
	virtual const TSet<FString>& GetAdditionalPluginSearchPaths() const override { return PluginDiscoveryPaths; }
	virtual void SetRegisterMountPointDelegate(const FRegisterMountPointDelegate& Delegate) override;
	virtual FNewPluginMountedEvent& OnNewPluginMounted() override { return NewPluginMountedEvent; }
	virtual FLoadingPhaseCompleteEvent& OnLoadingPhaseComplete() override { return LoadingPhaseCompleteEvent; }

	/** The project changed: plug-ins are enabled again from it on next use. */
	void InvalidateConfiguration() { bConfigured = false; }

private:
	void EnsureConfigured();
	void DiscoverAllPlugins();
	void ReadPluginsInDirectory(const FString& Directory, EPluginType Type, TSet<FString>& VisitedFiles);
	bool AddPlugin(const FString& FileName, EPluginType Type, FText* OutFailReason);
	void ConfigureEnabledPlugins();
	void EnablePluginAndDependencies(FPlugin& Plugin, const FString& ReferencedBy, TArray<FPlugin*>& Visiting);
	void MountPlugin(FPlugin& Plugin);
	TSharedPtr<FPlugin> FindPluginInternal(const FString& Name) const;
	// Visiting holds the path of the current walk and is empty again when the outermost call
	// returns.
	void AddInDependencyOrder(FPlugin& Plugin, TArray<FPlugin*>& Ordered, TArray<FPlugin*>& Visiting) const;

	/** Discovered plug-ins in discovery order, and the same plug-ins by name (ignoring case). */
	TArray<TSharedRef<FPlugin>> AllPlugins;
	// Has to change together with AllPlugins, or a lookup could return an object that
	// configuration no longer reaches.
	TMap<FString, TSharedRef<FPlugin>> PluginsByName;
	// Full paths as FullDirectory returns them, so one folder isn't stored under two spellings.
	TSet<FString> PluginDiscoveryPaths;
	// Rebuilt by each configuration pass. A name can occur twice when two plug-ins miss it, so the
	// count isn't a number of distinct plug-ins.
	TArray<FString> MissingRequiredPlugins;
	bool bDiscovered = false;
	// Lowered when the plug-in list or the project changes; the next EnsureConfigured then enables
	// and mounts again.
	bool bConfigured = false;
	// Stays None until LoadModulesForEnabledPlugins has first run, then holds the phase last
	// passed to it.
	ELoadingPhase::Type LastCompletedLoadingPhase = ELoadingPhase::None;
	FRegisterMountPointDelegate RegisterMountPointDelegate;
	FNewPluginMountedEvent NewPluginMountedEvent;
	FLoadingPhaseCompleteEvent LoadingPhaseCompleteEvent;
};
