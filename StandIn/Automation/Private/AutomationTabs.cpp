// The editor's open tabs, as the user sees them.
#include "AutomationAreas.h"

#include "EditorUtilitySubsystem.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"

namespace py = pybind11;

namespace UeAutomation
{
	// Gives Python a list of the live tabs and a way to close one by id, and closes the live tabs
	// on reset. The global tab manager holds the state, so each call asks it afresh. The id from
	// open_tabs is the text close_tab turns back into an FTabId.
	void RegisterTabs(py::module_& Module)
	{
		AddResetStep([]()
		{
			UEditorUtilitySubsystem::ResetRegisteredTabs();
			for (const TSharedRef<SDockTab>& Tab : FGlobalTabmanager::Get()->GetLiveTabs())
			{
				Tab->RequestCloseTab();
			}
		});

		Module.def("open_tabs", []()
			{
				py::list Result;
				for (const TSharedRef<SDockTab>& Tab : FGlobalTabmanager::Get()->GetLiveTabs())
				{
					py::dict Entry;
					Entry["id"] = ToPy(Tab->GetLayoutIdentifier().ToString());
					Entry["label"] = ToPy(Tab->GetTabLabel().ToString());
					Result.append(Entry);
				}
				return Result;
			},
			"open_tabs() -> list[dict]\nThe editor's open tabs in the order they were opened (the front-most last): id and label.");
		Module.def("close_tab", [](const std::u16string& TabId)
			{
				const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*ToUE(TabId))));
				// A null Tab ends the test early, so an unknown id gives False; a tab that
				// declines to close gives False too.
				return Tab && Tab->RequestCloseTab();
			},
			py::arg("tab_id"),
			"close_tab(tab_id: str) -> bool\nCloses an open tab as the user would; False when no tab has that id.");
	}
}
