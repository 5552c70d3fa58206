/*
 * Shows layer view models as text rows in a multi-selection list.
 */
#include "SLayersView.h"

#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/STableRow.h"

void SLayersView::Construct(const FArguments& InArgs)
{
	// The list reads its items through a pointer to Layers, so that array must live as long as the
	// list and be changed in place.
	ChildSlot
	[
		SAssignNew(ListView, SLayersListView)
		.SelectionMode(ESelectionMode::Multi)
		.ListItemsSource(&Layers)
		.OnGenerateRow(this, &SLayersView::OnGenerateRowDefault)
		.OnContextMenuOpening(InArgs._ConstructContextMenu)
	];
}

void SLayersView::SetLayers(const TArray<TSharedPtr<FLayerViewModel>>& InLayers)
{
	// The old selection refers to earlier view models; new ones are different objects even for the
	// same layers.
	ListView->ClearSelection();
	Layers = InLayers;
	// The list does not notice that the array changed until it is told.
	ListView->RequestListRefresh();
}

TSharedRef<ITableRow> SLayersView::OnGenerateRowDefault(const TSharedPtr<FLayerViewModel> Item, const TSharedRef<STableViewBase>& OwnerTable)
{
	return SNew(STableRow<TSharedPtr<FLayerViewModel>>, OwnerTable)
	[
		SNew(STextBlock).Text(FText::FromName(Item->GetFName()))
	];
}
