#include "Widgets/Views/STableViewBase.h"

#include "Framework/Application/SlateApplication.h"

SListPanel::SListPanel()
	: Children(this)
{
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
	if (!MenuContent.IsValid())
	{
		return false;
	}
	LastContextMenu = MenuContent;
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().PushMenu(AsShared(), FWidgetPath(), MenuContent.ToSharedRef(), MouseEvent.GetScreenSpacePosition(), FPopupTransitionEffect(FPopupTransitionEffect::ContextMenu));
	}
	return true;
}
