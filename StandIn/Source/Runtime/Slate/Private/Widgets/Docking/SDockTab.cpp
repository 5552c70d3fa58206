/*
 * Implements a dock tab whose widget is just the label handle, while the tab's content is held
 * apart for the stack that shows it. The tab knows its stack and manager through weak pointers, so
 * it works undocked too. Closing has two steps: RequestCloseTab asks permission and tells the
 * manager, and NotifyClosed marks the tab closed and informs the owner.
 */
#include "Widgets/Docking/SDockTab.h"

#include "Framework/Docking/SDockingTabStack.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

SDockTab::SDockTab(ETabRole InTabRole)
	: Content(SNullWidget::NullWidget)
	, TabRole(InTabRole)
{
}

void SDockTab::Construct(const FArguments& InArgs)
{
	Content = InArgs._Content.Widget;
	ContentPadding = InArgs._ContentPadding;
	TabRole = InArgs._TabRole;
	TabLabel = InArgs._Label;
	OnTabClosed = InArgs._OnTabClosed;
	OnCanCloseTab = InArgs._OnCanCloseTab;

	// The tab widget is the handle in the tab well: its label.
	SBorder::Construct(SBorder::FArguments()
		.Padding(FMargin(4.0f, 2.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)
			[
				SAssignNew(LabelWidget, STextBlock).Text(TAttribute<FText>::CreateSP(this, &SDockTab::GetTabLabel))
			]
		]);
}

void SDockTab::SetContent(TSharedRef<SWidget> InContent)
{
	Content = InContent;
	if (const TSharedPtr<SDockingTabStack> Stack = ParentStack.Pin())
	{
		// A background tab just stores its new content; the foreground one is brought to front
		// again.
		if (Stack->GetForegroundTab().Get() == this)
		{
			Stack->BringToFront(SharedThis(this));
		}
	}
}

void SDockTab::SetLabel(const TAttribute<FText>& InTabLabel)
{
	TabLabel = InTabLabel;
}

TSharedPtr<SWindow> SDockTab::GetParentWindow() const
{
	const TSharedPtr<SDockingTabStack> Stack = ParentStack.Pin();
	// The search climbs from the stack, not from the tab, so a tab without a stack has no window.
	for (TSharedPtr<SWidget> Widget = Stack; Widget.IsValid(); Widget = Widget->GetParentWidget())
	{
		if (SWindow* Window = dynamic_cast<SWindow*>(Widget.Get()))
		{
			// The result shares ownership with the widget pointer it was found through.
			return TSharedPtr<SWindow>(Widget, Window);
		}
	}
	return nullptr;
}

void SDockTab::ActivateInParent(ETabActivationCause InActivationCause)
{
	if (const TSharedPtr<SDockingTabStack> Stack = ParentStack.Pin())
	{
		Stack->BringToFront(SharedThis(this));
	}
	if (const TSharedPtr<SWindow> Window = GetParentWindow())
	{
		Window->BringToFront();
	}
}

bool SDockTab::RequestCloseTab()
{
	const TSharedPtr<FTabManager> Manager = OwnerManager.Pin();
	if (!Manager || bClosed)
	{
		return false;
	}
	// An unbound delegate means closing is allowed.
	if (OnCanCloseTab.IsBound() && !OnCanCloseTab.Execute())
	{
		return false;
	}
	Manager->OnTabClosed(SharedThis(this));
	return true;
}

void SDockTab::NotifyClosed()
{
	if (bClosed)
	{
		return;
	}
	// Set before the delegate runs, so a nested call returns early and the owner hears of the
	// close once.
	bClosed = true;
	const TSharedRef<SDockTab> Self = SharedThis(this);
	OwnerManager.Reset();
	OnTabClosed.ExecuteIfBound(Self);
}
