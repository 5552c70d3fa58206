// The DesktopPlatform module: owns the desktop platform object.
#pragma once

#include "CoreMinimal.h"
#include "IDesktopPlatform.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

class DESKTOPPLATFORM_API FDesktopPlatformModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** The desktop platform, loading the module on first use; null when the platform has none. */
	static IDesktopPlatform* Get()
	{
		FDesktopPlatformModule& DesktopPlatformModule = FModuleManager::Get().LoadModuleChecked<FDesktopPlatformModule>("DesktopPlatform");
		return DesktopPlatformModule.GetSingleton();
	}

	/** The desktop platform if the module is loaded, otherwise null. */
	static IDesktopPlatform* TryGet()
	{
		FDesktopPlatformModule* DesktopPlatformModule = FModuleManager::Get().GetModulePtr<FDesktopPlatformModule>("DesktopPlatform");
		return DesktopPlatformModule ? DesktopPlatformModule->GetSingleton() : nullptr;
	}

private:
	virtual IDesktopPlatform* GetSingleton() const { return DesktopPlatform; }

	IDesktopPlatform* DesktopPlatform = nullptr;
};
