/*
 * Stacks a table view's rows in a panel and opens the view's context menu. ConstructChildren
 * creates the panel as the view's only content. A right-button release runs the bound delegate,
 * and the widget it returns becomes the menu.
 */
#include "Widgets/Views/STableViewBase.h"

#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

SListPanel::SListPanel()
	: Children(this)
{
}

FVector2D SListPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	FVector2D Size(0.0, 0.0);
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FVector2D RowSize = GetSlotDesiredSize(Children.GetChildAt(Index).Get(), FMargin(0.0f));
		// Widest row by total height: rows of 80 x 20 and 120 x 20 ask for 120 x 40.
		Size = FVector2D(FMath::Max(Size.X, RowSize.X), Size.Y + RowSize.Y);
	}
	return Size;
}

void SListPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	double Top = 0.0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const TSharedRef<SWidget> Row = ConstCastSharedRef<SWidget>(Children.GetChildAt(Index));
		const EVisibility RowVisibility = Row->GetVisibility();
		if (RowVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		const double Height = Row->GetDesiredSize().Y;
		// Each row gets the panel's full width but its own desired height. Rows beyond the panel's
		// bottom edge are still arranged.
		ArrangedChildren.AddWidget(RowVisibility, AllottedGeometry.MakeChild(Row, FVector2D(0.0, Top), FVector2D(AllottedGeometry.GetLocalSize().X, Height)));
		Top += Height;
	}
}

STableViewBase::STableViewBase(ETableViewMode InTableViewMode)
	: TableViewMode(InTableViewMode)
{
}

void STableViewBase::ConstructChildren()
{
	ChildSlot
	[
		SAssignNew(ItemsPanel, SListPanel)
	];
}

void STableViewBase::RequestListRefresh()
{
	RebuildList();
}

FReply STableViewBase::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// Handled only if the delegate supplied a menu; otherwise the release can go on to the
	// parents.
	if (MouseEvent.GetEffectingButton() == EKeys::RightMouseButton && OpenContextMenuFromEvent(MouseEvent))
	{
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

bool STableViewBase::OpenContextMenuFromEvent(const FPointerEvent& MouseEvent)
{
	if (!OnContextMenuOpening.IsBound())
	{
		return false;
	}
	const TSharedPtr<SWidget> MenuContent = OnContextMenuOpening.Execute();
	// The delegate may decline by returning null, and the previous LastContextMenu then stays in
	// place.
	if (!MenuContent.IsValid())
	{
		return false;
	}
	// Recorded before the application check, so the content is kept and true is returned even when
	// no application is there to show it.
	LastContextMenu = MenuContent;
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().PushMenu(AsShared(), FWidgetPath(), MenuContent.ToSharedRef(), MouseEvent.GetScreenSpacePosition(), FPopupTransitionEffect(FPopupTransitionEffect::ContextMenu));
	}
	return true;
}
