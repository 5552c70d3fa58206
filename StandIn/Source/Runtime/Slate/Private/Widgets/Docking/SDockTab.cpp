#include "Widgets/Docking/SDockTab.h"

bool SDockTab::RequestCloseTab()
{
	const TSharedPtr<FTabManager> Manager = OwnerManager.Pin();
	if (!Manager)
	{
		return false;
	}
	OwnerManager.Reset();
	const TSharedRef<SDockTab> Self = SharedThis(this);
	Manager->OnTabClosed(Self);
	OnTabClosed.ExecuteIfBound(Self);
	return true;
}
