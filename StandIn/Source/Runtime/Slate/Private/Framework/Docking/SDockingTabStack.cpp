/*
 * Shows a group of tabs as a row of tabs above one content area. The stack passes tabs to its
 * well, which owns them as child widgets, and places the foreground tab's content in the border
 * below. Adding a tab brings it to the front, and removing the foreground tab picks a successor.
 */
#include "Framework/Docking/SDockingTabStack.h"

#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"

SDockingTabWell::SDockingTabWell()
	: Tabs(this)
{
}

void SDockingTabWell::AddTab(const TSharedRef<SDockTab>& InTab)
{
	Tabs.Add(InTab);
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

void SDockingTabWell::RemoveTab(const TSharedRef<SDockTab>& InTab)
{
	Tabs.Remove(InTab);
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

TSharedRef<SDockTab> SDockingTabWell::GetTab(int32 Index) const
{
	// The static cast holds because AddTab, which accepts only SDockTab, is what fills Tabs.
	return StaticCastSharedRef<SDockTab>(ConstCastSharedRef<SWidget>(Tabs.GetChildAt(Index)));
}

void SDockingTabStack::Construct(const FArguments& InArgs)
{
	ChildSlot
	[
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()
		[
			SAssignNew(TabWell, SDockingTabWell)
		]
		+ SVerticalBox::Slot().FillHeight(1.0f)
		[
			SAssignNew(ContentArea, SBorder).Padding(0.0f)
		]
	];
}

void SDockingTabStack::AddTab(const TSharedRef<SDockTab>& InTab)
{
	InTab->ParentStack = SharedThis(this);
	TabWell->AddTab(InTab);
	BringToFront(InTab);
}

void SDockingTabStack::RemoveTab(const TSharedRef<SDockTab>& InTab)
{
	TabWell->RemoveTab(InTab);
	// The link is cleared only if it still names this stack, so a tab that has already joined
	// another stack keeps its new parent.
	if (InTab->ParentStack.Pin().Get() == this)
	{
		InTab->ParentStack.Reset();
	}
	if (ForegroundTab.Pin() == InTab)
	{
		ForegroundTab.Reset();
		if (TabWell->GetNumTabs() > 0)
		{
			// The last remaining tab takes over: with A, B and C, removing a foreground A shows C.
			// Removing a background tab leaves the content alone.
			BringToFront(TabWell->GetTab(TabWell->GetNumTabs() - 1));
		}
		else
		{
			ContentArea->SetContent(SNullWidget::NullWidget);
		}
	}
}

void SDockingTabStack::BringToFront(const TSharedRef<SDockTab>& InTab)
{
	ForegroundTab = InTab;
	// Padding and content are read from the tab at this moment, and replace those of the previous
	// tab.
	ContentArea->SetPadding(InTab->GetContentPadding());
	ContentArea->SetContent(InTab->GetContent());
}

TArray<TSharedRef<SDockTab>> SDockingTabStack::GetTabs() const
{
	TArray<TSharedRef<SDockTab>> Result;
	for (int32 Index = 0; Index < TabWell->GetNumTabs(); ++Index)
	{
		Result.Add(TabWell->GetTab(Index));
	}
	return Result;
}

int32 SDockingTabStack::GetNumTabs() const
{
	return TabWell->GetNumTabs();
}

void SDockingArea::Construct(const FArguments& InArgs)
{
	ChildSlot
	[
		InArgs._Content.Widget
	];
}
