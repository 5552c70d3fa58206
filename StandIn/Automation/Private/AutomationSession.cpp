// The session's commands: console commands given to the engine, quit requests and the UI culture.
#include "AutomationAreas.h"

#include "CoreGlobals.h"
#include "EngineCommandRecords.h"
#include "Internationalization/Internationalization.h"

namespace py = pybind11;

namespace UeAutomation
{
	void RegisterSession(py::module_& Module)
	{
		AddResetStep([]()
		{
			FEngineCommandRecords::Reset();
			FInternationalization& Internationalization = FInternationalization::Get();
			Internationalization.SetCurrentCulture(Internationalization.GetDefaultCulture()->GetName());
			// A quit asked for by an earlier test does not end the shared session.
			PRAGMA_DISABLE_DEPRECATION_WARNINGS
			GIsRequestingExit = false;
			PRAGMA_ENABLE_DEPRECATION_WARNINGS
		});

		Module.def("console_commands", []()
			{
				py::list Result;
				for (const FString& Command : FEngineCommandRecords::GetConsoleCommands())
				{
					Result.append(ToPy(Command));
				}
				return Result;
			},
			"console_commands() -> list[str]\nThe console commands given to the engine since the last reset(), oldest first.");
		Module.def("quit_editor_requests", []() { return FEngineCommandRecords::GetQuitEditorRequestCount(); },
			"quit_editor_requests() -> int\nHow often a script asked the editor to quit since the last reset() "
			"(each request also sets the engine exit flag; reset() clears it).");
	}
}
