// The scripted user inside modal loops: on the first iteration of each modal window's loop, a Python callback
// gets the window and works it with the other ue_automation functions. A callback that raises closes its window.
#include "AutomationAreas.h"
#include "AutomationWidgets.h"

#include "Framework/Application/SlateApplication.h"
#include "Misc/CoreDelegates.h"
#include "Widgets/SWindow.h"

#include <deque>
#include <optional>
#include <vector>

namespace py = pybind11;

// Connects Python callbacks to Slate's modal loops. HookApplication subscribes OnModalLoopTick to
// the application's modal tick event. The tick looks up the active modal window, records it the
// first time it is seen, takes the front queued callback or else the standing handler, and hands
// it the window's number through RunCallback. FModalState is the one place where the tick and the
// Python functions meet: the queue and handler go in from Python, the records and exceptions come
// back out. RegisterModal sets up the subscription, the reset step and the Python functions.
DEFINE_LOG_CATEGORY_STATIC(LogAutomation, Log, All);

namespace UeAutomation
{
	namespace
	{
		struct FModalRecord
		{
			FString Title;
			int64_t WindowId = 0;
			bool bCallbackRan = false;
			// Unset both when the callback succeeded and when none ran; bCallbackRan tells the two
			// apart.
			std::optional<FString> Error;
		};

		struct FModalState
		{
			std::deque<py::object> Callbacks;
			// A null object means there is no handler, which is what the tick tests for.
			py::object Handler;
			std::vector<FModalRecord> Records;
			// Kept apart from Records, so modal_errors(clear=True) empties this list while
			// modal_windows() still shows the error texts.
			std::vector<py::object> Errors;
			// Weak pointers, so remembering a window does not keep it alive after it closes.
			TArray<TWeakPtr<SWindow>> SeenWindows;
			const FSlateApplication* HookedApplication = nullptr;

			// Leaves HookedApplication alone: the subscription outlives a reset, and clearing the
			// pointer would let HookApplication subscribe to the same application a second time.
			void Reset()
			{
				Callbacks.clear();
				Handler = py::object();
				Records.clear();
				Errors.clear();
				SeenWindows.Reset();
			}
		};

		FModalState& GetState()
		{
			// Never destroyed: it holds Python objects that must not outlive the interpreter's teardown.
			static FModalState* State = new FModalState();
			return *State;
		}

		// Turns an allowed None into a null object, which later tests as false. When None is not
		// allowed it fails the callable check like other wrong values, giving "must be callable,
		// not NoneType".
		py::object CheckedCallable(const char* Function, const char* Parameter, const py::object& Value, bool bAllowNone)
		{
			if (Value.is_none() && bAllowNone)
			{
				return py::object();
			}
			if (!PyCallable_Check(Value.ptr()))
			{
				throw py::type_error(std::string(Function) + ": " + Parameter + " must be callable" + (bAllowNone ? " or None" : "") + ", not " +
					std::string(py::str(py::type::of(Value).attr("__name__"))));
			}
			return Value;
		}

		/** Runs the callback for the window; its exception is kept, logged, and closes the window. */
		void RunCallback(const py::object& Callback, const TSharedRef<SWindow>& Window, FModalRecord& Record)
		{
			// Set before the call, so a callback that raises still counts as having run.
			Record.bCallbackRan = true;
			try
			{
				Callback(Record.WindowId);
			}
			catch (py::error_already_set& Error)
			{
				py::object Exception = Error.value();
				// The traceback is attached to the exception object because only that object is
				// stored, and modal_errors() returns it to be raised again.
				if (Error.trace())
				{
					PyException_SetTraceback(Exception.ptr(), Error.trace().ptr());
				}
				Record.Error = FString(UTF8_TO_TCHAR(Error.what()));
				GetState().Errors.push_back(Exception);
			}
			catch (const std::exception& Error)
			{
				py::object Exception = py::module_::import("builtins").attr("RuntimeError")(Error.what());
				Record.Error = FString(UTF8_TO_TCHAR(Error.what()));
				GetState().Errors.push_back(Exception);
			}
			if (Record.Error)
			{
				UE_LOG(LogAutomation, Error, TEXT("The modal window callback for '%s' raised; closing the window: %s"), *Record.Title, **Record.Error);
				// The callback may have closed the window itself before it raised.
				if (!Window->IsDestroyed())
				{
					FSlateApplication::Get().RequestDestroyWindow(Window);
				}
			}
		}

		void OnModalLoopTick(float)
		{
			FModalState& State = GetState();
			const TSharedPtr<SWindow> Window = FSlateApplication::Get().GetActiveModalWindow();
			// The event fires again on later iterations of the same loop, so a window already seen
			// ends here, before the GIL is taken.
			if (!Window.IsValid() || State.SeenWindows.ContainsByPredicate([&Window](const TWeakPtr<SWindow>& Seen) { return Seen.Pin() == Window; }))
			{
				return;
			}
			State.SeenWindows.RemoveAll([](const TWeakPtr<SWindow>& Seen) { return !Seen.IsValid(); });
			// Marked as seen before the callback runs, so further ticks for this window cannot
			// start it again.
			State.SeenWindows.Add(Window);

			py::gil_scoped_acquire Gil;
			State.Records.push_back({ Window->GetTitle().ToString(), IdOfWidget(Window.ToSharedRef()), false, std::nullopt });
			// An index stays right when a nested window appends to the vector; a reference could
			// dangle after reallocation.
			const size_t RecordIndex = State.Records.size() - 1;
			py::object Callback = State.Handler;
			if (!State.Callbacks.empty())
			{
				Callback = State.Callbacks.front();
				// Popped before the call: with A and B queued, a window opened by A gets B, not A
				// again.
				State.Callbacks.pop_front();
			}
			if (Callback)
			{
				// The record is copied out and back: a nested modal window may add records while the callback runs.
				FModalRecord Record = State.Records[RecordIndex];
				RunCallback(Callback, Window.ToSharedRef(), Record);
				GetState().Records[RecordIndex] = Record;
			}
		}

		/** Listens to the Slate application's modal loops, once per application. */
		void HookApplication()
		{
			FModalState& State = GetState();
			// Compares addresses, so repeated calls for one application subscribe once, and a call
			// before Slate exists does nothing.
			if (FSlateApplication::IsInitialized() && State.HookedApplication != &FSlateApplication::Get())
			{
				State.HookedApplication = &FSlateApplication::Get();
				FSlateApplication::Get().OnModalLoopTickEvent().AddStatic(&OnModalLoopTick);
			}
		}

		py::list ModalWindows()
		{
			py::list Out;
			for (const FModalRecord& Record : GetState().Records)
			{
				py::dict Info;
				Info["title"] = ToPy(Record.Title);
				Info["window"] = Record.WindowId;
				Info["callback_ran"] = Record.bCallbackRan;
				Info["error"] = Record.Error ? ToPy(*Record.Error) : py::none();
				Out.append(Info);
			}
			return Out;
		}

		py::list ModalErrors(bool bClear)
		{
			py::list Out;
			for (const py::object& Error : GetState().Errors)
			{
				Out.append(Error);
			}
			if (bClear)
			{
				GetState().Errors.clear();
			}
			return Out;
		}
	}

	void RegisterModal(py::module_& Module)
	{
		// Covers a Slate application that exists already at import; the delegate below covers one
		// created during engine start.
		HookApplication();
		FCoreDelegates::OnPostEngineInit.AddStatic(&HookApplication);
		AddResetStep([]() { GetState().Reset(); });

		Module.def("on_modal_window", [](const py::object& Callback) { GetState().Callbacks.push_back(CheckedCallable("on_modal_window", "callback", Callback, false)); },
			py::arg("callback"),
			"on_modal_window(callback) -> None\n"
			"Queues callback(window: int) for the next modal window opened: it runs inside that window's modal loop, on its first\n"
			"iteration, and works the window with the other functions (find_widgets(root=window), click, type_text, ...).\n"
			"One queued callback per modal window, in order; a callback that raises has its window closed and its exception kept\n"
			"in modal_errors(). A window whose callback leaves it open stays open (the loop's iteration limit closes it in the end).");
		Module.def("set_modal_window_handler", [](const py::object& Handler) { GetState().Handler = CheckedCallable("set_modal_window_handler", "handler", Handler, true); },
			py::arg("handler"),
			"set_modal_window_handler(handler) -> None\n"
			"handler(window: int) runs for every modal window that no queued on_modal_window callback takes. None removes it.");
		Module.def("pending_modal_callbacks", []() { return GetState().Callbacks.size(); },
			"pending_modal_callbacks() -> int\nQueued on_modal_window callbacks not used yet.");
		Module.def("modal_windows", &ModalWindows,
			"modal_windows() -> list[dict]\n"
			"Every modal window opened since the last reset(), oldest first: title, window (its id), callback_ran, error (the\n"
			"callback's exception as text, or None).");
		Module.def("modal_errors", &ModalErrors, py::arg("clear") = false,
			"modal_errors(clear: bool = False) -> list[BaseException]\n"
			"The exceptions raised by modal-window callbacks since the last reset(), with their tracebacks (raise one to re-raise it);\n"
			"clear=True forgets them.");
	}
}
