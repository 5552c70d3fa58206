// STableRow: the usual row widget of list and tree views; clicking it selects its item.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Views/ITypedTableView.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

// Turns mouse input on one row into selection, expansion and click calls on the view that owns it.
// The row stores no item: the item-based methods pin the weak owner pointer and ask the view which
// item this widget stands for. When the view is gone or knows no item for the row, queries give
// neutral answers and clicks stay unhandled. Depth and child queries go by IndexInList instead, so
// the view has to number the row through SetIndexInList. Construct must run first, because it
// binds the owner.
template <typename ItemType>
class STableRow : public ITableRow, public SBorder
{
public:
	SLATE_BEGIN_ARGS(STableRow<ItemType>)
		: _Style(&FTableRowStyle::GetDefault())
		, _Padding(FMargin(0.0f))
		, _ShowSelection(true)
		, _Content()
		{
		}
		SLATE_STYLE_ARGUMENT(FTableRowStyle, Style)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ARGUMENT(bool, ShowSelection)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		// An explicit null style falls back to the default, since the border brush below is
		// reached through this pointer. Only the pointer is kept, so the style must outlive the
		// row.
		Style = InArgs._Style ? InArgs._Style : &FTableRowStyle::GetDefault();
		bShowSelection = InArgs._ShowSelection;
		ConstructInternal(InOwnerTableView);
		SBorder::Construct(SBorder::FArguments()
			.Padding(InArgs._Padding)
			.BorderImage(&Style->ActiveBrush)
			[
				InArgs._Content.Widget
			]);
	}

	// ITableRow
	void InitializeRow() override {}
	void ResetRow() override {}
	void SetIndexInList(int32 InIndexInList) override { IndexInList = InIndexInList; }
	int32 GetIndexInList() override { return IndexInList; }
	bool IsItemExpanded() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		const ItemType* MyItem = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr;
		return MyItem && OwnerTable->Private_IsItemExpanded(*MyItem);
	}
	void ToggleExpansion() override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		if (const ItemType* MyItem = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr)
		{
			// Copied first, because changing the expansion can make the view rebuild its items
			// while the call is still running.
			const ItemType Item = *MyItem;
			OwnerTable->Private_SetItemExpansion(Item, !OwnerTable->Private_IsItemExpanded(Item));
		}
	}
	bool IsItemSelected() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		const ItemType* MyItem = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr;
		return MyItem && OwnerTable->Private_IsItemSelected(*MyItem);
	}
	int32 GetIndentLevel() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		return OwnerTable ? OwnerTable->Private_GetNestingDepth(IndexInList) : 0;
	}
	// The result is a flag in an integer, 1 or 0, not the number of children.
	int32 DoesItemHaveChildren() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		return OwnerTable && OwnerTable->Private_DoesItemHaveChildren(IndexInList) ? 1 : 0;
	}
	ESelectionMode::Type GetSelectionMode() const override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		return OwnerTable ? OwnerTable->Private_GetSelectionMode() : ESelectionMode::None;
	}
	TSharedRef<SWidget> AsWidget() override { return SharedThis(this); }
	TSharedPtr<SWidget> GetContent() override { return ChildSlot.GetWidget(); }

	/** A left click selects the row's item (control-click toggles it in a multi-selection); a right click selects it if it was not. */
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		// The pinned pointer keeps the view alive for the whole handler, even if a callback drops
		// the last other reference to it.
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		const ItemType* MyItemPtr = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr;
		if (!MyItemPtr || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
		{
			return FReply::Unhandled();
		}
		const ItemType MyItem = *MyItemPtr;
		// The click callback comes before any selection change; when it returns true, the
		// selection stays as it was.
		if (OwnerTable->Private_OnItemClicked(MyItem))
		{
			return FReply::Handled();
		}
		const ESelectionMode::Type SelectionMode = OwnerTable->Private_GetSelectionMode();
		if (SelectionMode == ESelectionMode::None)
		{
			return FReply::Handled();
		}
		// Read before any branch clears the selection, because both toggling branches depend on
		// the old state.
		const bool bIsSelected = OwnerTable->Private_IsItemSelected(MyItem);
		// Control is tested before shift, so a click with both held toggles the item instead of
		// selecting a range.
		if (SelectionMode == ESelectionMode::Multi && MouseEvent.IsControlDown())
		{
			OwnerTable->Private_SetItemSelection(MyItem, !bIsSelected, true);
		}
		else if (SelectionMode == ESelectionMode::Multi && MouseEvent.IsShiftDown())
		{
			OwnerTable->Private_SelectRangeFromCurrentTo(MyItem);
		}
		else if (SelectionMode == ESelectionMode::SingleToggle && bIsSelected)
		{
			OwnerTable->Private_ClearSelection();
		}
		else
		{
			// Clearing first makes the clicked item the whole selection: with A, B and C selected,
			// a plain click on B leaves only B.
			OwnerTable->Private_ClearSelection();
			OwnerTable->Private_SetItemSelection(MyItem, true, true);
		}
		// Signalled once, after the branches are done, so listeners see the final selection and
		// not the cleared state in between.
		OwnerTable->Private_SignalSelectionChanged(ESelectInfo::OnMouseClick);
		return FReply::Handled();
	}

	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		const ItemType* MyItemPtr = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr;
		if (!MyItemPtr || MouseEvent.GetEffectingButton() != EKeys::RightMouseButton)
		{
			return FReply::Unhandled();
		}
		const ItemType MyItem = *MyItemPtr;
		// An item that is already selected keeps the whole selection: with A and B selected, a
		// right click on B leaves both. Otherwise the item becomes the only one selected.
		if (OwnerTable->Private_GetSelectionMode() != ESelectionMode::None && !OwnerTable->Private_IsItemSelected(MyItem))
		{
			OwnerTable->Private_ClearSelection();
			OwnerTable->Private_SetItemSelection(MyItem, true, true);
			OwnerTable->Private_SignalSelectionChanged(ESelectInfo::OnMouseClick);
		}
		// Comes last, so a context menu made during this call sees the updated selection.
		OwnerTable->Private_OnItemRightClicked(MyItem, MouseEvent);
		return FReply::Handled();
	}

	FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
	{
		const TSharedPtr<ITypedTableView<ItemType>> OwnerTable = OwnerTablePtr.Pin();
		const ItemType* MyItemPtr = OwnerTable ? OwnerTable->Private_ItemFromWidget(this) : nullptr;
		if (MyItemPtr && MouseEvent.GetEffectingButton() == EKeys::LeftMouseButton && OwnerTable->Private_OnItemDoubleClicked(*MyItemPtr))
		{
			return FReply::Handled();
		}
		return FReply::Unhandled();
	}

protected:
	void ConstructInternal(const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		// The untyped view base and the typed interface are unrelated classes, so only a run-time
		// cast can get from one to the other. It gives null for a view of another item type.
		ITypedTableView<ItemType>* TypedView = dynamic_cast<ITypedTableView<ItemType>*>(&InOwnerTableView.Get());
		checkf(TypedView, TEXT("A table row was made for a view of another item type"));
		// Shares the view's reference count while pointing at its typed interface.
		OwnerTablePtr = TSharedPtr<ITypedTableView<ItemType>>(InOwnerTableView, TypedView);
	}

	// Weak because the view's panel holds its rows; a strong pointer back would keep both alive
	// forever.
	TWeakPtr<ITypedTableView<ItemType>> OwnerTablePtr;
	const FTableRowStyle* Style = nullptr;
	// Position among the view's generated items; INDEX_NONE until the view sets it.
	int32 IndexInList = INDEX_NONE;
	bool bShowSelection = true;
};
