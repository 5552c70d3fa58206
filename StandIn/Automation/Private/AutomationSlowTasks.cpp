// The scripted user at the editor's slow-task progress window: planned presses of its Cancel
// button, and the record of every window shown.
#include "AutomationAreas.h"

#include "FeedbackContextEditor.h"

#include <deque>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Lets a Python test cancel slow tasks with nobody at the screen. Python queues planned
		// presses, and ActInWindow, installed as the feedback context's user, takes them off the
		// front as windows show frames. The queue is one static deque shared by the callback, the
		// Python functions and the reset step, while the window records belong to
		// FFeedbackContextEditor. RegisterSlowTasks has to run before any plan can take effect.
		struct FPlannedCancel
		{
			FString TitlePart;
			int32 AtFrame = 1;
		};

		std::deque<FPlannedCancel>& PlannedCancels()
		{
			static std::deque<FPlannedCancel> Plans;
			return Plans;
		}

		/** Presses Cancel in a window that shows the next plan's frame; one plan is used per press. */
		void ActInWindow(FFeedbackContextEditor& Context, const FFeedbackContextEditor::FWindowRecord& Window)
		{
			std::deque<FPlannedCancel>& Plans = PlannedCancels();
			if (Plans.empty() || Window.bCancelPressed || !Window.bShowCancelButton)
			{
				return;
			}
			// Only the front plan is tested, so a plan waiting for its title holds back those
			// behind it. An empty TitlePart fits any window. With AtFrame 3, two recorded frames
			// are too few and the third triggers the press.
			const FPlannedCancel& Plan = Plans.front();
			if ((Plan.TitlePart.IsEmpty() || Window.Title.Contains(Plan.TitlePart)) && Window.Frames.Num() >= Plan.AtFrame)
			{
				// Plan refers into the deque and dangles after this pop. Removing it before the
				// press also keeps it from being used twice if OnUserCancel leads back here.
				Plans.pop_front();
				Context.OnUserCancel();
			}
		}

		py::list SlowTaskWindows()
		{
			py::list Result;
			for (const FFeedbackContextEditor::FWindowRecord& Record : FFeedbackContextEditor::GetRecords())
			{
				py::list Frames;
				for (const FString& Frame : Record.Frames)
				{
					Frames.append(ToPy(Frame));
				}
				py::dict Window;
				Window["title"] = ToPy(Record.Title);
				Window["cancel_button"] = Record.bShowCancelButton;
				Window["frames"] = Frames;
				Window["cancel_pressed"] = Record.bCancelPressed;
				Window["closed"] = Record.bClosed;
				Result.append(Window);
			}
			return Result;
		}
	}

	void RegisterSlowTasks(py::module_& Module)
	{
		FFeedbackContextEditor::GetUser() = &ActInWindow;
		AddResetStep([]()
			{
				PlannedCancels().clear();
				FFeedbackContextEditor::GetRecords().Reset();
			});

		Module.def("cancel_slow_task", [](int AtFrame, const std::u16string& TitlePart)
			{
				// A value of 0 would match a window that has no frames yet.
				if (AtFrame < 1)
				{
					throw py::value_error("cancel_slow_task: at_frame counts from 1");
				}
				PlannedCancels().push_back({ ToUE(TitlePart), AtFrame });
			},
			py::arg("at_frame") = 1, py::arg("title") = std::u16string(),
			"cancel_slow_task(at_frame=1, title='') -> None\n"
			"Plans one press of Cancel in the next progress window whose title contains title and that has a Cancel button, "
			"once it has shown at_frame progress frames. Plans are used in order.");
		Module.def("pending_slow_task_cancels", []() { return PlannedCancels().size(); },
			"pending_slow_task_cancels() -> int\nPlanned Cancel presses not used yet.");
		Module.def("slow_task_windows", &SlowTaskWindows,
			"slow_task_windows() -> list[dict]\n"
			"Every slow-task progress window since the last reset(), oldest first: title, cancel_button, frames (status texts), "
			"cancel_pressed, closed.");
	}
}
