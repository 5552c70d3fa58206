// The Layers module: makes the Layers panel and holds the extenders of its context menu.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Modules/ModuleInterface.h"

class SWidget;

class LAYERS_API FLayersModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** Makes a Layers panel showing the layers of the editor's world. */
	virtual TSharedRef<SWidget> CreateLayerBrowser();

	/** Asked for an extender each time the panel's context menu is built, with the panel's command list. */
	DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<FExtender>, FLayersMenuExtender, const TSharedRef<FUICommandList>);
	virtual TArray<FLayersMenuExtender>& GetAllLayersMenuExtenders() { return LayersMenuExtenders; }

private:
	TArray<FLayersMenuExtender> LayersMenuExtenders;
};
