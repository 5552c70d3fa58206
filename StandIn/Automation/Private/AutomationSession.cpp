// The session's commands: console commands given to the engine, quit requests, the UI culture, the
// on-screen messages and the requests to redraw the level viewports.
#include "AutomationAreas.h"

#include "CoreGlobals.h"
#include "EngineCommandRecords.h"
#include "Internationalization/Internationalization.h"
#include "LevelEditorSubsystem.h"
#include "OnScreenDebugMessages.h"

namespace py = pybind11;

namespace UeAutomation
{
	// Shows tests what scripts asked of the session, and puts the session back between tests. The
	// Python functions read counters and lists kept by the engine-side classes, which hold the
	// state themselves. The reset step registered first clears those same records, so results
	// count from the last reset.
	void RegisterSession(py::module_& Module)
	{
		AddResetStep([]()
		{
			FEngineCommandRecords::Reset();
			FOnScreenDebugMessages::Reset();
			// The getter returns a reference to the counter, so assigning to it sets the stored
			// count.
			ULevelEditorSubsystem::GetViewportInvalidationCount() = 0;
			FInternationalization& Internationalization = FInternationalization::Get();
			// Goes back to the default culture by name, so a culture chosen by one test does not
			// carry over into the next.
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
		Module.def("screen_messages", []()
			{
				py::list Result;
				for (const FScreenMessageString& Message : FOnScreenDebugMessages::Get())
				{
					py::dict Entry;
					Entry["text"] = ToPy(Message.ScreenMessage);
					Entry["color"] = py::make_tuple(Message.DisplayColor.R, Message.DisplayColor.G, Message.DisplayColor.B, Message.DisplayColor.A);
					Entry["duration"] = Message.TimeToDisplay;
					// A key of None is tested for first, because its ToString() would give the
					// text "None" instead of Python's None. Both branches are py::object so that
					// the conditional has one type.
					Entry["key"] = Message.Key.IsNone() ? py::object(py::none()) : ToPy(Message.Key.ToString());
					Result.append(Entry);
				}
				return Result;
			},
			"screen_messages() -> list[dict]\nThe messages on the screen since the last reset(), oldest first: text, color (linear "
			"r, g, b, a), duration (seconds), key (None for a message without one). A message with a key replaces the one of "
			"that key in its place.");
		Module.def("viewport_invalidations", []() { return ULevelEditorSubsystem::GetViewportInvalidationCount(); },
			"viewport_invalidations() -> int\nHow often the level viewports were asked to draw again since the last reset().");
	}
}
