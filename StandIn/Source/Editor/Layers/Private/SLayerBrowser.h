// The Layers panel: the list of the level's layers, with its command list and context menu.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandList.h"
#include "SLayersView.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLayerBrowser : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLayerBrowser) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Shows the layers of the editor's world again. */
	void RefreshLayers();

	TSharedPtr<SLayersView> GetLayersView() const { return LayersView; }
	TSharedRef<FUICommandList> GetCommandList() const { return CommandList; }

private:
	/** Asks every extender of the Layers module and builds the menu: done anew at every right click. */
	TSharedPtr<SWidget> ConstructLayerContextMenu();

	TSharedRef<FUICommandList> CommandList = MakeShared<FUICommandList>();
	TSharedPtr<SLayersView> LayersView;
};
