/*
 * Lays children out in a grid of equal cells. Each slot carries its own column and row, and the
 * grid's extent is worked out from the highest indices in use, not stored. Sizing multiplies the
 * largest child's cell by the grid, while arranging divides the allotted space by it. Both take
 * the extent from GetVisibleGridSize, so they agree on which collapsed children count.
 */
#include "Widgets/Layout/SUniformGridPanel.h"

#include "Layout/LayoutUtils.h"

SUniformGridPanel::SUniformGridPanel()
	: Children(this)
{
}

void SUniformGridPanel::Construct(const FArguments& InArgs)
{
	SlotPadding = InArgs._SlotPadding;
	MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
	MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
	// The slot arguments are moved into the panel, which needs write access to an array that
	// arrives const. It is emptied afterwards because its elements have been moved from.
	TArray<FSlot::FSlotArguments>& Slots = const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots);
	for (FSlot::FSlotArguments& SlotArguments : Slots)
	{
		Children.AddSlot(MoveTemp(SlotArguments));
	}
	Slots.Reset();
}

SUniformGridPanel::FSlot& SUniformGridPanel::AddSlot(int32 Column, int32 Row)
{
	const int32 Index = Children.AddSlot(Slot(Column, Row));
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	// Refers to the slot in the panel's own storage, so the caller can go on setting it up. Slots
	// given the same column and row share a cell and overlap.
	return Children[Index];
}

bool SUniformGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const bool bRemoved = Children.Remove(SlotWidget) != INDEX_NONE;
	if (bRemoved)
	{
		Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
	return bRemoved;
}

void SUniformGridPanel::ClearChildren()
{
	Children.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

int32 SUniformGridPanel::GetNumColumns() const
{
	int32 Columns = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// Indices start at 0, so a lone child in column 3 makes four columns. Collapsed children
		// count here, unlike in GetVisibleGridSize.
		Columns = FMath::Max(Columns, Children[Index].GetColumn() + 1);
	}
	return Columns;
}

int32 SUniformGridPanel::GetNumRows() const
{
	int32 Rows = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		Rows = FMath::Max(Rows, Children[Index].GetRow() + 1);
	}
	return Rows;
}

FIntPoint SUniformGridPanel::GetVisibleGridSize() const
{
	FIntPoint GridSize(0, 0);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		// Only outer columns and rows can drop out. With children in columns 0, 1 and 2 of one
		// row, collapsing the last leaves a width of 2, but collapsing the middle one still leaves
		// 3, with an empty cell.
		if (Children[Index].GetWidget()->GetVisibility() != EVisibility::Collapsed)
		{
			GridSize.X = FMath::Max(GridSize.X, Children[Index].GetColumn() + 1);
			GridSize.Y = FMath::Max(GridSize.Y, Children[Index].GetRow() + 1);
		}
	}
	return GridSize;
}

FVector2D SUniformGridPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D PaddingSize = SlotPadding.Get().GetDesiredSize();
	FVector2D CellSize(0.0, 0.0);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const TSharedRef<SWidget>& Child = Children[Index].GetWidget();
		if (Child->GetVisibility() != EVisibility::Collapsed)
		{
			const FVector2D ChildSize = Child->GetDesiredSize() + PaddingSize;
			// The minimum is compared with the padded size: a child 30 wide with 5 of padding on
			// each side needs 40, so a minimum of 60 gives a cell of 60, not 70.
			CellSize.X = FMath::Max(CellSize.X, FMath::Max(ChildSize.X, double(MinDesiredSlotWidth.Get())));
			CellSize.Y = FMath::Max(CellSize.Y, FMath::Max(ChildSize.Y, double(MinDesiredSlotHeight.Get())));
		}
	}
	const FIntPoint GridSize = GetVisibleGridSize();
	return FVector2D(CellSize.X * GridSize.X, CellSize.Y * GridSize.Y);
}

void SUniformGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FIntPoint GridSize = GetVisibleGridSize();
	// With no child left to show the grid is 0 x 0, and the division below would be by zero.
	if (GridSize.X == 0 || GridSize.Y == 0)
	{
		return;
	}
	const FVector2D CellSize(AllottedGeometry.GetLocalSize().X / GridSize.X, AllottedGeometry.GetLocalSize().Y / GridSize.Y);
	const FMargin Padding = SlotPadding.Get();
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		if (ChildVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D Desired = Slot.GetWidget()->GetDesiredSize();
		const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(float(CellSize.X), float(Desired.X), Padding, Slot.GetHorizontalAlignment());
		const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(float(CellSize.Y), float(Desired.Y), Padding, Slot.GetVerticalAlignment());
		// The aligned offsets are relative to the cell, so its origin is added: 300 units over 3
		// columns puts column 2 at 200.
		const FVector2D CellOrigin(CellSize.X * Slot.GetColumn(), CellSize.Y * Slot.GetRow());
		ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Slot.GetWidget(), CellOrigin + FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)));
	}
}
