// The Content Browser module.
#pragma once

#include "CoreMinimal.h"
#include "IContentBrowserSingleton.h"
#include "Modules/ModuleInterface.h"

// Owns the Content Browser object from startup to shutdown and lends it by reference, so a caller
// must not use that reference after shutdown.
class FContentBrowserModule : public IModuleInterface
{
public:
	CONTENTBROWSER_API virtual void StartupModule() override;
	CONTENTBROWSER_API virtual void ShutdownModule() override;

	/** The Content Browser itself. */
	CONTENTBROWSER_API virtual IContentBrowserSingleton& Get() const;

private:
	TUniquePtr<IContentBrowserSingleton> Singleton;
};
