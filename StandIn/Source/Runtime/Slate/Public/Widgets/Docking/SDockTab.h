// A tab of the editor's docking framework.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Framework/Docking/TabManager.h"
#include "Internationalization/Text.h"
#include "Templates/SharedPointer.h"

enum class ETabRole : uint8
{
	MajorTab,
	PanelTab,
	NomadTab,
	DocumentTab,
	NumRoles
};

/** One tab. The stand-in draws nothing yet: a tab has its id, label and role, and knows its manager. */
class SLATE_API SDockTab : public TSharedFromThis<SDockTab>
{
public:
	DECLARE_DELEGATE_OneParam(FOnTabClosedCallback, TSharedRef<SDockTab>);

	explicit SDockTab(ETabRole InTabRole = ETabRole::NomadTab) : TabRole(InTabRole) {}

	void SetLabel(const FText& InTabLabel) { TabLabel = InTabLabel; }
	FText GetTabLabel() const { return TabLabel; }
	ETabRole GetTabRole() const { return TabRole; }
	const FTabId GetLayoutIdentifier() const { return LayoutIdentifier; }

	void SetOnTabClosed(const FOnTabClosedCallback& InDelegate) { OnTabClosed = InDelegate; }

	/** Whether the tab is open in a tab manager. */
	bool IsForeground() const { return OwnerManager.IsValid(); }

	/** Closes the tab; false when it is not open. */
	bool RequestCloseTab();

private:
	friend class FTabManager;

	ETabRole TabRole;
	FText TabLabel;
	FTabId LayoutIdentifier;
	FOnTabClosedCallback OnTabClosed;
	TWeakPtr<FTabManager> OwnerManager;
};
