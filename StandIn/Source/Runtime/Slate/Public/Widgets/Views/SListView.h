// SListView: a column of rows generated from an array of items, with a selection.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Framework/Views/ITypedTableView.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STableViewBase.h"

// Turns an array owned by the caller into row widgets and keeps a selection of items next to them.
// RebuildList is the centre: it releases the old rows, asks OnGenerateRow for new ones, and drops
// selected items that are gone. Rows reach the view through the Private_ methods, which change the
// selection without signalling, so their caller must finish with Private_SignalSelectionChanged.
// The public selection methods do both steps. Items are matched by equality, so equal items share
// one selected state.
template <typename ItemType>
class SListView : public STableViewBase, public ITypedTableView<ItemType>
{
public:
	typedef typename TSlateDelegates<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename TSlateDelegates<ItemType>::FOnSelectionChanged FOnSelectionChanged;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonClick FOnMouseButtonClick;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;
	typedef typename TSlateDelegates<ItemType>::FOnTableRowReleased FOnTableRowReleased;

	SLATE_BEGIN_ARGS(SListView<ItemType>)
		: _ListItemsSource(nullptr)
		, _SelectionMode(ESelectionMode::Multi)
		, _ItemHeight(16.0f)
		, _ClearSelectionOnClick(true)
		, _ConsumeMouseWheel(true)
		{
		}
		SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		SLATE_EVENT(FOnTableRowReleased, OnRowReleased)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnMouseButtonClick, OnMouseButtonClick)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_ATTRIBUTE(float, ItemHeight)
		SLATE_ARGUMENT(bool, ClearSelectionOnClick)
		SLATE_ARGUMENT(bool, ConsumeMouseWheel)
	SLATE_END_ARGS()

	SListView() : STableViewBase(ETableViewMode::List) {}

	void Construct(const FArguments& InArgs)
	{
		OnGenerateRow = InArgs._OnGenerateRow;
		OnRowReleased = InArgs._OnRowReleased;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnClick = InArgs._OnMouseButtonClick;
		OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		OnContextMenuOpening = InArgs._OnContextMenuOpening;
		SelectionMode = InArgs._SelectionMode;
		ItemsSource = InArgs._ListItemsSource;
		// RebuildList fills ItemsPanel and calls the delegates, so the children, the source and
		// the delegates have to be in place before it runs.
		ConstructChildren();
		RebuildList();
	}

	/** The items the view shows (its items source). */
	TArrayView<const ItemType> GetItems() const
	{
		// The view borrows the array's memory and must not be kept across a change to the source.
		// A null source gives an empty view.
		return ItemsSource ? TArrayView<const ItemType>(ItemsSource->GetData(), ItemsSource->Num()) : TArrayView<const ItemType>();
	}

	void SetItemsSource(const TArray<ItemType>* InListItemsSource)
	{
		// Only the pointer is stored, so the caller must keep the array alive while the view uses
		// it. Edits made in place show up as rows after the next rebuild.
		ItemsSource = InListItemsSource;
		RequestListRefresh();
	}
	bool HasValidItemsSource() const { return ItemsSource != nullptr; }

	/** The selected items, in the order they were selected. */
	TArray<ItemType> GetSelectedItems() const { return SelectedItems; }
	int32 GetSelectedItems(TArray<ItemType>& OutSelectedItems) const
	{
		// Replaces what the output array held; nothing is appended.
		OutSelectedItems = SelectedItems;
		return SelectedItems.Num();
	}
	int32 GetNumItemsSelected() const { return SelectedItems.Num(); }
	bool IsItemSelected(const ItemType& InItem) const { return Private_IsItemSelected(InItem); }

	/** Selects or deselects one item and signals the change; nothing happens in selection mode None. */
	void SetItemSelection(const ItemType& InItem, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		// Sources other than Direct, such as a mouse click or a key press, count as directed by
		// the user.
		Private_SetItemSelection(InItem, bSelected, SelectInfo != ESelectInfo::Direct);
		Private_SignalSelectionChanged(SelectInfo);
	}

	void SetItemSelection(TArrayView<const ItemType> InItems, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		// An empty list returns here, so the handler is not called for a change that did not take
		// place.
		if (SelectionMode.Get() == ESelectionMode::None || InItems.Num() == 0)
		{
			return;
		}
		for (const ItemType& Item : InItems)
		{
			Private_SetItemSelection(Item, bSelected, SelectInfo != ESelectInfo::Direct);
		}
		// One signal covers the whole batch.
		Private_SignalSelectionChanged(SelectInfo);
	}

	/** Makes this item the only selected one and signals the change. */
	void SetSelection(ItemType SoleSelectedItem, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		// Clearing does not signal, so the handler never sees the empty state in between. It is
		// called even if this item was already the only one selected.
		Private_ClearSelection();
		Private_SetItemSelection(SoleSelectedItem, true, SelectInfo != ESelectInfo::Direct);
		Private_SignalSelectionChanged(SelectInfo);
	}

	/** Deselects everything and signals once (with Direct); nothing happens in mode None or with nothing selected. */
	void ClearSelection()
	{
		if (SelectionMode.Get() == ESelectionMode::None || SelectedItems.Num() == 0)
		{
			return;
		}
		Private_ClearSelection();
		Private_SignalSelectionChanged(ESelectInfo::Direct);
	}

	// The current selection is left alone. To drop it, call ClearSelection before switching to
	// None, as that method does nothing in mode None.
	void SetSelectionMode(const TAttribute<ESelectionMode::Type>& InSelectionMode) { SelectionMode = InSelectionMode; }

	/** The row generated for that item, or null. */
	TSharedPtr<ITableRow> WidgetFromItem(const ItemType& InItem) const
	{
		// A linear search; if an item occurs twice in the source, the first of its rows is
		// returned.
		for (const FGeneratedRow& Row : GeneratedRows)
		{
			if (Row.Item == InItem)
			{
				return Row.Row;
			}
		}
		return nullptr;
	}

	/** Every row is generated in the stand-in, so scrolling an item into view changes nothing. */
	void RequestScrollIntoView(ItemType ItemToView, const uint32 UserIndex = 0) {}
	void RequestNavigateToItem(ItemType Item, const uint32 UserIndex = 0) { RequestScrollIntoView(Item, UserIndex); }

	void RebuildList() override
	{
		// Rows are not reused: each is reported as released while its item is still at hand, and
		// the list is then built from nothing.
		for (const FGeneratedRow& Row : GeneratedRows)
		{
			OnRowReleased.ExecuteIfBound(Row.Row, Row.Item);
		}
		GeneratedRows.Reset();
		ItemsPanel->ClearItems();

		// A local copy, so the loop below is not disturbed if a row handler changes the source
		// array.
		const TArray<ItemType> Items = GetItemsToGenerate();
		// Items that left the source leave the selection, as the engine does on its next tick.
		const int32 NumSelectedBefore = SelectedItems.Num();
		// With A and C selected and a source of A and B, C is removed. The count falls from 2 to
		// 1, which triggers the signal at the end, once the new rows can be found.
		SelectedItems.RemoveAll([&Items](const ItemType& Selected) { return !Items.Contains(Selected); });
		if (OnGenerateRow.IsBound())
		{
			for (int32 Index = 0; Index < Items.Num(); ++Index)
			{
				// SharedThis requires the view to be held by a shared pointer already, so a
				// rebuild cannot run from the constructor.
				const TSharedRef<ITableRow> Row = OnGenerateRow.Execute(Items[Index], SharedThis(this));
				// The index is set first so that InitializeRow can rely on it.
				Row->SetIndexInList(Index);
				Row->InitializeRow();
				GeneratedRows.Add(FGeneratedRow{Items[Index], Row});
				ItemsPanel->AddSlot(Row->AsWidget());
			}
		}
		if (SelectedItems.Num() != NumSelectedBefore)
		{
			Private_SignalSelectionChanged(ESelectInfo::Direct);
		}
	}

	// Counts through the virtual GetItemsToGenerate, so a derived view that lists other items
	// reports its own number.
	int32 GetNumItemsBeingObserved() const override { return GetItemsToGenerate().Num(); }

	// ITypedTableView
	void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) override
	{
		if (bShouldBeSelected)
		{
			SelectedItems.AddUnique(TheItem);
			// Selecting an item also makes it the anchor for a later range selection, even if it
			// was selected before. Deselecting leaves the anchor where it was.
			SelectorItem = TheItem;
		}
		else
		{
			SelectedItems.Remove(TheItem);
		}
	}
	void Private_ClearSelection() override { SelectedItems.Reset(); }
	void Private_SelectRangeFromCurrentTo(ItemType InRangeSelectionEnd) override
	{
		const TArray<ItemType> Items = GetItemsToGenerate();
		const int32 EndIndex = Items.Find(InRangeSelectionEnd);
		const int32 StartIndex = Items.Find(SelectorItem);
		if (EndIndex == INDEX_NONE)
		{
			return;
		}
		// Without a usable anchor in the list, only the end item is selected, and it becomes the
		// new anchor.
		if (StartIndex == INDEX_NONE)
		{
			Private_SetItemSelection(InRangeSelectionEnd, true, true);
			return;
		}
		// The range runs in list order whichever end was clicked first. With items A, B, C, D,
		// anchor D and end B, indices 1 to 3 are visited. Existing selections stay and the anchor
		// does not move, so the next range starts from D again.
		for (int32 Index = FMath::Min(StartIndex, EndIndex); Index <= FMath::Max(StartIndex, EndIndex); ++Index)
		{
			SelectedItems.AddUnique(Items[Index]);
		}
	}
	void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) override
	{
		if (SelectionMode.Get() == ESelectionMode::None)
		{
			return;
		}
		if (OnSelectionChanged.IsBound())
		{
			// Passes on the item that was selected earliest, not the latest: after A and then B,
			// the handler gets A. An empty selection yields a default-constructed item, which is
			// null for pointer types.
			const ItemType SelectedItem = SelectedItems.Num() > 0 ? SelectedItems[0] : ItemType();
			OnSelectionChanged.ExecuteIfBound(SelectedItem, SelectInfo);
		}
	}
	const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const override
	{
		for (const FGeneratedRow& Row : GeneratedRows)
		{
			// Compares addresses, so it finds the row object itself and not an equal one.
			if (&Row.Row.Get() == TheWidget)
			{
				// Points into GeneratedRows and is valid only until the next rebuild; copy the
				// item to keep it longer.
				return &Row.Item;
			}
		}
		return nullptr;
	}
	bool Private_IsItemSelected(const ItemType& TheItem) const override { return SelectedItems.Contains(TheItem); }
	// A plain list is flat, so no item is expanded, has children or is nested. A view with a
	// hierarchy overrides these answers.
	bool Private_IsItemExpanded(const ItemType& TheItem) const override { return false; }
	void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) override {}
	bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const override { return false; }
	int32 Private_GetNestingDepth(int32 ItemIndexInList) const override { return 0; }
	int32 Private_GetNumSelectedItems() const override { return SelectedItems.Num(); }
	ESelectionMode::Type Private_GetSelectionMode() const override { return SelectionMode.Get(); }
	void Private_OnItemRightClicked(ItemType TheItem, const FPointerEvent& MouseEvent) override { OpenContextMenuFromEvent(MouseEvent); }
	bool Private_OnItemClicked(ItemType TheItem) override
	{
		OnClick.ExecuteIfBound(TheItem);
		return false;
	}
	bool Private_OnItemDoubleClicked(ItemType TheItem) override
	{
		// The result tells the caller whether a handler was there to take the double click.
		if (OnDoubleClick.IsBound())
		{
			OnDoubleClick.Execute(TheItem);
			return true;
		}
		return false;
	}

protected:
	// For derived views that need to pass a table mode other than List.
	explicit SListView(ETableViewMode InTableViewMode) : STableViewBase(InTableViewMode) {}

	/** The items rows are made for, in order (a tree view lists its visible items here). */
	virtual TArray<ItemType> GetItemsToGenerate() const
	{
		// Returns a copy, and an empty array when no source is set.
		return ItemsSource ? *ItemsSource : TArray<ItemType>();
	}

	struct FGeneratedRow
	{
		ItemType Item;
		TSharedRef<ITableRow> Row;
	};

	const TArray<ItemType>* ItemsSource = nullptr;
	FOnGenerateRow OnGenerateRow;
	FOnTableRowReleased OnRowReleased;
	FOnSelectionChanged OnSelectionChanged;
	FOnMouseButtonClick OnClick;
	FOnMouseButtonDoubleClick OnDoubleClick;
	TAttribute<ESelectionMode::Type> SelectionMode;
	TArray<ItemType> SelectedItems;
	// The anchor of range selection. It may name an item that has left the source, which
	// Private_SelectRangeFromCurrentTo handles as having no anchor.
	ItemType SelectorItem = ItemType();
	TArray<FGeneratedRow> GeneratedRows;
};
