// A tab of the editor's docking framework. The tab widget itself is the tab's handle (its label); its
// content is shown by the tab stack the tab is docked in.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Framework/Docking/TabManager.h"
#include "Internationalization/Text.h"
#include "Templates/SharedPointer.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

class SDockingTabStack;
class STextBlock;
class SWindow;

enum class ETabRole : uint8
{
	MajorTab,
	PanelTab,
	NomadTab,
	DocumentTab,
	NumRoles
};

enum class ETabActivationCause : uint8
{
	UserClickedOnTab,
	SetDirectly,
};

class SLATE_API SDockTab : public SBorder
{
public:
	DECLARE_DELEGATE_OneParam(FOnTabClosedCallback, TSharedRef<SDockTab>);
	DECLARE_DELEGATE_RetVal(bool, FCanCloseTab);

	SLATE_BEGIN_ARGS(SDockTab)
		: _Content()
		, _ContentPadding(FMargin(0.0f))
		, _TabRole(ETabRole::PanelTab)
		, _Label()
		, _ShouldAutosize(false)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(ETabRole, TabRole)
		SLATE_ATTRIBUTE(FText, Label)
		SLATE_EVENT(FOnTabClosedCallback, OnTabClosed)
		SLATE_EVENT(FCanCloseTab, OnCanCloseTab)
		SLATE_ARGUMENT(bool, ShouldAutosize)
	SLATE_END_ARGS()

	explicit SDockTab(ETabRole InTabRole = ETabRole::PanelTab);

	void Construct(const FArguments& InArgs);

	/** The tab's content (shown by its tab stack, not a child of the tab widget). */
	TSharedRef<SWidget> GetContent() const { return Content; }
	void SetContent(TSharedRef<SWidget> InContent);

	void SetLabel(const TAttribute<FText>& InTabLabel);
	FText GetTabLabel() const { return TabLabel.Get(); }
	ETabRole GetTabRole() const { return TabRole; }
	ETabRole GetVisualTabRole() const { return TabRole; }
	const FTabId GetLayoutIdentifier() const { return LayoutIdentifier; }
	FMargin GetContentPadding() const { return ContentPadding.Get(); }

	void SetOnTabClosed(const FOnTabClosedCallback& InDelegate) { OnTabClosed = InDelegate; }
	void SetCanCloseTab(const FCanCloseTab& InDelegate) { OnCanCloseTab = InDelegate; }

	/** Whether the tab is open in a tab manager. */
	bool IsForeground() const { return OwnerManager.IsValid() && !bClosed; }
	/** The tab manager the tab was opened by. */
	TSharedPtr<FTabManager> GetTabManagerPtr() const { return OwnerManager.Pin(); }
	/** The window the tab is docked in, or null. */
	TSharedPtr<SWindow> GetParentWindow() const;
	/** The tab stack holding the tab, or null. */
	TSharedPtr<SDockingTabStack> GetParentDockTabStack() const { return ParentStack.Pin(); }

	/** Brings the tab to the front of its stack and its window to the front. */
	void ActivateInParent(ETabActivationCause InActivationCause);

	/** Closes the tab (when OnCanCloseTab allows it); false when it is not open or may not close. */
	bool RequestCloseTab();

private:
	friend class FTabManager;
	friend class SDockingTabStack;

	/** Called when the tab leaves its manager: fires OnTabClosed once. */
	void NotifyClosed();

	TSharedRef<SWidget> Content;
	TSharedPtr<STextBlock> LabelWidget;
	TAttribute<FText> TabLabel;
	TAttribute<FMargin> ContentPadding;
	ETabRole TabRole;
	FTabId LayoutIdentifier;
	FOnTabClosedCallback OnTabClosed;
	FCanCloseTab OnCanCloseTab;
	TWeakPtr<FTabManager> OwnerManager;
	TWeakPtr<SDockingTabStack> ParentStack;
	bool bClosed = false;
};
