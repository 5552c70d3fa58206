// STreeView: a list view over a tree of items; the rows are the visible (expanded) items, depth first.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/Views/SListView.h"

// Flattens a tree of items into the list that the base list view makes rows for. RebuildList walks
// the roots depth first, enters the children of expanded items only, and stores items and depths
// in two parallel arrays. The base view then gets the items through GetItemsToGenerate. Changes of
// the source or the expansion end in RequestTreeRefresh, which generates the rows again. The
// indices that rows pass in are positions in these arrays, so they hold only until the next
// rebuild.
template <typename ItemType>
class STreeView : public SListView<ItemType>
{
public:
	typedef typename TSlateDelegates<ItemType>::FOnGenerateRow FOnGenerateRow;
	typedef typename TSlateDelegates<ItemType>::FOnSelectionChanged FOnSelectionChanged;
	typedef typename TSlateDelegates<ItemType>::FOnGetChildren FOnGetChildren;
	typedef typename TSlateDelegates<ItemType>::FOnExpansionChanged FOnExpansionChanged;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonClick FOnMouseButtonClick;
	typedef typename TSlateDelegates<ItemType>::FOnMouseButtonDoubleClick FOnMouseButtonDoubleClick;

	SLATE_BEGIN_ARGS(STreeView<ItemType>)
		: _TreeItemsSource(nullptr)
		, _SelectionMode(ESelectionMode::Multi)
		, _ItemHeight(16.0f)
		, _ClearSelectionOnClick(true)
		{
		}
		SLATE_ARGUMENT(const TArray<ItemType>*, TreeItemsSource)
		SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
		SLATE_EVENT(FOnGetChildren, OnGetChildren)
		SLATE_EVENT(FOnExpansionChanged, OnExpansionChanged)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnMouseButtonClick, OnMouseButtonClick)
		SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
		SLATE_EVENT(FOnContextMenuOpening, OnContextMenuOpening)
		SLATE_ATTRIBUTE(ESelectionMode::Type, SelectionMode)
		SLATE_ATTRIBUTE(float, ItemHeight)
		SLATE_ARGUMENT(bool, ClearSelectionOnClick)
	SLATE_END_ARGS()

	STreeView() : SListView<ItemType>(ETableViewMode::Tree) {}

	void Construct(const FArguments& InArgs)
	{
		this->OnGenerateRow = InArgs._OnGenerateRow;
		this->OnSelectionChanged = InArgs._OnSelectionChanged;
		this->OnClick = InArgs._OnMouseButtonClick;
		this->OnDoubleClick = InArgs._OnMouseButtonDoubleClick;
		this->OnContextMenuOpening = InArgs._OnContextMenuOpening;
		this->SelectionMode = InArgs._SelectionMode;
		OnGetChildren = InArgs._OnGetChildren;
		OnExpansionChanged = InArgs._OnExpansionChanged;
		TreeItemsSource = InArgs._TreeItemsSource;
		// The panel must exist before RebuildList fills it, and the delegates above must be set by
		// then because generating rows calls them.
		this->ConstructChildren();
		this->RebuildList();
	}

	void SetTreeItemsSource(const TArray<ItemType>* InItemsSource)
	{
		// Null is allowed and gives an empty tree.
		TreeItemsSource = InItemsSource;
		RequestTreeRefresh();
	}
	const TArray<ItemType>* GetRootItems() const { return TreeItemsSource; }

	void RequestTreeRefresh() { this->RequestListRefresh(); }

	/** The visible items (roots and the children of expanded items), depth first. */
	TArrayView<const ItemType> GetItems() const { return TArrayView<const ItemType>(LinearizedItems.GetData(), LinearizedItems.Num()); }

	void SetItemExpansion(ItemType InItem, bool InShouldExpandItem)
	{
		Private_SetItemExpansion(InItem, InShouldExpandItem);
	}
	bool IsItemExpanded(const ItemType& InItem) const { return Private_IsItemExpanded(InItem); }
	void GetExpandedItems(TSet<ItemType>& ExpandedItems) const
	{
		// Adds to the caller's set without emptying it first.
		for (const ItemType& Item : ExpandedItemsList)
		{
			ExpandedItems.Add(Item);
		}
	}
	void ClearExpandedItems()
	{
		// Collapses everything without firing OnExpansionChanged, unlike Private_SetItemExpansion.
		ExpandedItemsList.Reset();
		RequestTreeRefresh();
	}

	void RebuildList() override
	{
		// Must come first, as the base generates its rows from the flattened items.
		LinearizeItems();
		SListView<ItemType>::RebuildList();
	}

	bool Private_IsItemExpanded(const ItemType& TheItem) const override { return ExpandedItemsList.Contains(TheItem); }
	void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) override
	{
		const bool bWasExpanded = ExpandedItemsList.Contains(TheItem);
		// Asking for the state the item already has fires no event and costs no refresh. It also
		// keeps duplicates out of ExpandedItemsList.
		if (bWasExpanded == bShouldBeExpanded)
		{
			return;
		}
		if (bShouldBeExpanded)
		{
			ExpandedItemsList.Add(TheItem);
		}
		else
		{
			ExpandedItemsList.Remove(TheItem);
		}
		// Fires before the refresh, so children that a handler adds here already show up in the
		// rows made next.
		OnExpansionChanged.ExecuteIfBound(TheItem, bShouldBeExpanded);
		RequestTreeRefresh();
	}
	bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const override
	{
		if (!LinearizedItems.IsValidIndex(ItemIndexInList) || !OnGetChildren.IsBound())
		{
			return false;
		}
		TArray<ItemType> Children;
		// Asks the delegate each time, because the children of a collapsed item are not in the
		// flattened list.
		OnGetChildren.Execute(LinearizedItems[ItemIndexInList], Children);
		return Children.Num() > 0;
	}
	int32 Private_GetNestingDepth(int32 ItemIndexInList) const override
	{
		return NestingDepths.IsValidIndex(ItemIndexInList) ? NestingDepths[ItemIndexInList] : 0;
	}

protected:
	TArray<ItemType> GetItemsToGenerate() const override { return LinearizedItems; }

	void LinearizeItems()
	{
		// Both arrays are reset and filled together, so one index fits both.
		LinearizedItems.Reset();
		NestingDepths.Reset();
		if (TreeItemsSource)
		{
			for (const ItemType& Root : *TreeItemsSource)
			{
				LinearizeItem(Root, 0);
			}
		}
	}

	// Adds the item before its children. With roots A and B, and A expanded with children C and D,
	// the items become A, C, D, B and the depths 0, 1, 1, 0. The children must form a real tree:
	// an expanded item found again below itself would recurse without end.
	void LinearizeItem(const ItemType& Item, int32 Depth)
	{
		LinearizedItems.Add(Item);
		NestingDepths.Add(Depth);
		if (OnGetChildren.IsBound() && ExpandedItemsList.Contains(Item))
		{
			TArray<ItemType> Children;
			OnGetChildren.Execute(Item, Children);
			for (const ItemType& Child : Children)
			{
				LinearizeItem(Child, Depth + 1);
			}
		}
	}

	// Borrowed from the caller, so the array must stay alive while the view uses it. Edits to it
	// show after RequestTreeRefresh.
	const TArray<ItemType>* TreeItemsSource = nullptr;
	FOnGetChildren OnGetChildren;
	FOnExpansionChanged OnExpansionChanged;
	// Also keeps expanded items below a collapsed parent, so they open again together with it.
	TArray<ItemType> ExpandedItemsList;
	TArray<ItemType> LinearizedItems;
	TArray<int32> NestingDepths;
};
