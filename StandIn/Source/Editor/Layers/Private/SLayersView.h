// The list of the Layers panel: one row per layer of the level.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "LayerViewModel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Views/SListView.h"

typedef SListView<TSharedPtr<FLayerViewModel>> SLayersListView;

class SLayersView : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SLayersView) {}
		/** Makes the context menu of a right click. */
		SLATE_EVENT(FOnContextMenuOpening, ConstructContextMenu)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Shows these layers (the rows are made again). */
	void SetLayers(const TArray<TSharedPtr<FLayerViewModel>>& InLayers);

	const TArray<TSharedPtr<FLayerViewModel>>& GetLayers() const { return Layers; }
	TSharedPtr<SLayersListView> GetListView() const { return ListView; }

private:
	TSharedRef<ITableRow> OnGenerateRowDefault(const TSharedPtr<FLayerViewModel> Item, const TSharedRef<STableViewBase>& OwnerTable);

	TArray<TSharedPtr<FLayerViewModel>> Layers;
	TSharedPtr<SLayersListView> ListView;
};
