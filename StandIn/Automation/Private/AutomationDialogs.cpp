// The scripted user at modal dialogs: message boxes (FMessageDialog through
// FCoreDelegates::ModalMessageDialog) and the editor's "Save Content" dialog.
#include "AutomationAreas.h"

#include "Misc/CoreDelegates.h"
#include "Misc/MessageDialog.h"
#include "SavePackagesPrompt.h"
#include "UObject/Package.h"

#include <deque>
#include <optional>
#include <vector>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Names as `unreal` spells the enum entries.
		const char* const GReturnTypeNames[] = { "NO", "YES", "YES_ALL", "NO_ALL", "CANCEL", "OK", "RETRY", "CONTINUE" };
		// Indexed by the enum's numeric value through NameOf, so the order here must follow
		// EAppMsgType.
		const char* const GMsgTypeNames[] = { "OK", "YES_NO", "OK_CANCEL", "YES_NO_CANCEL", "CANCEL_RETRY_CONTINUE", "YES_NO_YES_ALL_NO_ALL", "YES_NO_YES_ALL_NO_ALL_CANCEL", "YES_NO_YES_ALL" };
		const char* const GMsgCategoryNames[] = { "WARNING", "ERROR", "SUCCESS", "INFO" };
		const char* const GSaveChoiceNames[] = { "save", "dont_save", "cancel" };

		// N is deduced from the table, so the bound follows its length. The sign is tested before
		// the cast to size_t. With GSaveChoiceNames, 1 gives "dont_save", while 3 and -1 both give
		// "UNKNOWN".
		template <size_t N>
		const char* NameOf(const char* const (&Names)[N], int Value)
		{
			return Value >= 0 && size_t(Value) < N ? Names[Value] : "UNKNOWN";
		}

		// Lets scripts spell names loosely: "YES_ALL", "Yes All" and "yesall" all become "yesall".
		// Other punctuation stays, so it still prevents a match.
		std::string Simplified(std::string Text)
		{
			std::string Result;
			for (const char Char : Text)
			{
				if (Char != '_' && Char != ' ')
				{
					// std::tolower is undefined for negative values, which a plain char can hold
					// for the bytes of non-ASCII text, hence the cast to unsigned char.
					Result += char(std::tolower(static_cast<unsigned char>(Char)));
				}
			}
			return Result;
		}

		/** An answer as `unreal.AppReturnType.X`, its name ("OK", "yes_all") or its number. */
		EAppReturnType::Type ToReturnType(const py::handle& Value, const char* Function, const char* Parameter)
		{
			if (py::isinstance<py::str>(Value))
			{
				const std::string Wanted = Simplified(Value.cast<std::string>());
				for (size_t Index = 0; Index < std::size(GReturnTypeNames); ++Index)
				{
					if (Simplified(GReturnTypeNames[Index]) == Wanted)
					{
						return EAppReturnType::Type(Index);
					}
				}
				throw py::value_error(std::string(Function) + ": " + Parameter + " must name an AppReturnType entry (NO, YES, YES_ALL, NO_ALL, CANCEL, OK, RETRY, CONTINUE), got '" + Value.cast<std::string>() + "'");
			}
			// Python's bool is a kind of int, so without this exclusion True would pass as 1 and
			// mean YES. Other objects that offer __index__ are accepted as numbers.
			if (!py::isinstance<py::bool_>(Value) && PyIndex_Check(Value.ptr()))
			{
				// PyNumber_Index returns a new reference, so it is stolen rather than borrowed;
				// borrowing would leak it.
				const long long Number = py::reinterpret_steal<py::int_>(PyNumber_Index(Value.ptr())).cast<long long>();
				// The table has 8 names, so 0 to 7 are valid and 8 is refused before the value is
				// cast to the enum.
				if (Number >= 0 && size_t(Number) < std::size(GReturnTypeNames))
				{
					return EAppReturnType::Type(Number);
				}
				throw py::value_error(std::string(Function) + ": " + Parameter + " is not an AppReturnType value: " + std::to_string(Number));
			}
			throw py::type_error(std::string(Function) + ": " + Parameter + " must be an unreal.AppReturnType, its name or its value, not " + std::string(py::str(py::type::of(Value).attr("__name__"))));
		}

		// Takes names only; numbers raise TypeError, unlike in ToReturnType. "Dont Save" matches,
		// but "don't save" raises ValueError because the apostrophe is kept.
		ESavePackagesPromptChoice ToSaveChoice(const py::handle& Value, const char* Function, const char* Parameter)
		{
			if (!py::isinstance<py::str>(Value))
			{
				throw py::type_error(std::string(Function) + ": " + Parameter + " must be 'save', 'dont_save' or 'cancel', not " + std::string(py::str(py::type::of(Value).attr("__name__"))));
			}
			const std::string Wanted = Simplified(Value.cast<std::string>());
			for (size_t Index = 0; Index < std::size(GSaveChoiceNames); ++Index)
			{
				if (Simplified(GSaveChoiceNames[Index]) == Wanted)
				{
					// The position in GSaveChoiceNames becomes the enum value, so reordering
					// either one alone would change what an answer means.
					return ESavePackagesPromptChoice(Index);
				}
			}
			throw py::value_error(std::string(Function) + ": " + Parameter + " must be 'save', 'dont_save' or 'cancel', got '" + Value.cast<std::string>() + "'");
		}

		// One answered message box. Enums are stored as they came and turned into names only when
		// message_boxes() is called.
		struct FMessageBoxRecord
		{
			FString Title;
			FString Message;
			EAppMsgType::Type Type;
			EAppMsgCategory Category;
			EAppReturnType::Type Answer;
		};

		struct FDialogState
		{
			std::deque<EAppReturnType::Type> MessageAnswers;
			// Empty means no default was set, and the box then falls back to the engine's default
			// for its type.
			std::optional<EAppReturnType::Type> DefaultMessageAnswer;
			// A null object, not Python's None, means that no handler is set; AnswerMessageBox
			// tests it as a bool.
			py::object MessageHandler;
			std::vector<FMessageBoxRecord> MessageBoxes;

			std::deque<ESavePackagesPromptChoice> SaveAnswers;
			std::optional<ESavePackagesPromptChoice> DefaultSaveAnswer;

			// Clears the records held by FSavePackagesPrompt too, as they are not part of this
			// struct but save_dialogs() reports them.
			void Reset()
			{
				MessageAnswers.clear();
				DefaultMessageAnswer.reset();
				// Replacing the handler drops a Python reference, so the caller must hold the GIL.
				MessageHandler = py::object();
				MessageBoxes.clear();
				SaveAnswers.clear();
				DefaultSaveAnswer.reset();
				FSavePackagesPrompt::GetRecords().Reset();
			}
		};

		FDialogState& GetState()
		{
			// Never destroyed: it holds Python objects that must not outlive the interpreter's teardown.
			static FDialogState* State = new FDialogState();
			return *State;
		}

		/** Who answers a message box: the queue, then the handler, then the default answer. */
		EAppReturnType::Type AnswerMessageBox(EAppMsgCategory Category, EAppMsgType::Type Type, const FText& Message, const FText& Title)
		{
			FDialogState& State = GetState();
			// Starting from the default for the box type keeps the answer valid when nothing is
			// scripted and also when the handler fails.
			EAppReturnType::Type Answer = FMessageDialog::GetDefaultReturnType(Type);
			if (!State.MessageAnswers.empty())
			{
				// Each queued answer serves one box. With OK queued and a handler set, the first
				// box gets OK and the second goes to the handler.
				Answer = State.MessageAnswers.front();
				State.MessageAnswers.pop_front();
			}
			else if (State.MessageHandler)
			{
				// The GIL is needed before any Python object is made or called. Taking it again on
				// a thread that already holds it is harmless.
				py::gil_scoped_acquire Gil;
				try
				{
					// The handler gets the title first, although this function receives the
					// message first.
					const py::object Result = State.MessageHandler(ToPy(Title.ToString()), ToPy(Message.ToString()),
						NameOf(GMsgTypeNames, int(Type)), NameOf(GMsgCategoryNames, int(Category)));
					// An exception raised by the handler arrives as error_already_set. A return
					// value that is no valid answer makes ToReturnType throw a C++ exception,
					// which the second catch takes.
					Answer = ToReturnType(Result, "message handler", "the returned answer");
				}
				catch (py::error_already_set& Error)
				{
					// The box still closes (with its default answer); the handler's error is reported, not thrown through the engine.
					Error.discard_as_unraisable("ue_automation message handler");
				}
				catch (const std::exception& Error)
				{
					// A C++ exception leaves no Python error set, so one is created here for
					// PyErr_WriteUnraisable to report.
					PyErr_SetString(PyExc_RuntimeError, Error.what());
					PyErr_WriteUnraisable(State.MessageHandler.ptr());
				}
			}
			else if (State.DefaultMessageAnswer)
			{
				Answer = *State.DefaultMessageAnswer;
			}
			// Recorded only once the answer is known, so a handler that calls message_boxes() does
			// not yet see the box it is answering.
			State.MessageBoxes.push_back({ Title.ToString(), Message.ToString(), Type, Category, Answer });
			return Answer;
		}

		// The queue comes first, then the default, then Cancel. There is no handler for this
		// dialog, and the offered packages do not influence the choice.
		ESavePackagesPromptChoice AnswerSaveDialog(const TArray<UPackage*>& DirtyPackages)
		{
			FDialogState& State = GetState();
			if (!State.SaveAnswers.empty())
			{
				const ESavePackagesPromptChoice Choice = State.SaveAnswers.front();
				State.SaveAnswers.pop_front();
				return Choice;
			}
			return State.DefaultSaveAnswer.value_or(ESavePackagesPromptChoice::Cancel);
		}

		// Builds new Python objects on each call, so a script may change the result without
		// touching the records.
		py::list MessageBoxes()
		{
			py::list Result;
			for (const FMessageBoxRecord& Record : GetState().MessageBoxes)
			{
				py::dict Box;
				Box["title"] = ToPy(Record.Title);
				Box["message"] = ToPy(Record.Message);
				Box["type"] = NameOf(GMsgTypeNames, int(Record.Type));
				Box["category"] = NameOf(GMsgCategoryNames, int(Record.Category));
				Box["answer"] = NameOf(GReturnTypeNames, int(Record.Answer));
				Result.append(Box);
			}
			return Result;
		}

		// Reads the prompt's own records instead of FDialogState, so it also lists saves for which
		// no dialog was shown; "shown" tells them apart.
		py::list SaveDialogs()
		{
			py::list Result;
			for (const FSavePackagesPrompt::FRecord& Record : FSavePackagesPrompt::GetRecords())
			{
				py::list Packages;
				for (const FString& Name : Record.OfferedPackages)
				{
					Packages.append(ToPy(Name));
				}
				py::dict Dialog;
				Dialog["save_map_packages"] = Record.bSaveMapPackages;
				Dialog["save_content_packages"] = Record.bSaveContentPackages;
				Dialog["packages"] = Packages;
				Dialog["shown"] = Record.bShown;
				Dialog["choice"] = NameOf(GSaveChoiceNames, int(Record.Choice));
				Dialog["result"] = Record.bResult;
				Result.append(Dialog);
			}
			return Result;
		}

		// Both hooks are plain functions that find their state through GetState(), so they hold no
		// pointer that could go stale.
		void InstallAnswerers()
		{
			FCoreDelegates::ModalMessageDialog.BindStatic(&AnswerMessageBox);
			FSavePackagesPrompt::GetAnswerer() = &AnswerSaveDialog;
		}
	}

	void RegisterDialogs(py::module_& Module)
	{
		// Done at registration, so dialogs are answered from then on even if a script has set
		// nothing up.
		InstallAnswerers();
		AddResetStep([]() { GetState().Reset(); });

		// The answer is converted when it is queued, so a bad one raises in the calling script and
		// not later, when a box opens.
		Module.def("answer_message", [](const py::object& Answer) { GetState().MessageAnswers.push_back(ToReturnType(Answer, "answer_message", "answer")); },
			py::arg("answer"),
			"answer_message(answer) -> None\n"
			"Queues the answer to the next message box: an unreal.AppReturnType entry, its name ('OK', 'YES') or its value.");
		Module.def("set_message_handler", [](const py::object& Handler)
			{
				if (!Handler.is_none() && !PyCallable_Check(Handler.ptr()))
				{
					throw py::type_error("set_message_handler: handler must be callable or None");
				}
				// None has to become a null object: stored as it is, it would test as true in
				// AnswerMessageBox and be called as a handler.
				GetState().MessageHandler = Handler.is_none() ? py::object() : Handler;
			},
			py::arg("handler"),
			"set_message_handler(handler) -> None\n"
			"Answers message boxes when no queued answer is left: handler(title, message, type, category) returns the answer. None removes it.");
		Module.def("set_default_message_answer", [](const py::object& Answer)
			{
				GetState().DefaultMessageAnswer = Answer.is_none() ? std::optional<EAppReturnType::Type>() : ToReturnType(Answer, "set_default_message_answer", "answer");
			},
			py::arg("answer"),
			"set_default_message_answer(answer) -> None\n"
			"The answer when nothing is queued and no handler is set; None (the default) closes the box without a choice "
			"(CANCEL, NO, or OK for an OK box).");
		Module.def("pending_message_answers", []() { return GetState().MessageAnswers.size(); },
			"pending_message_answers() -> int\nQueued message-box answers not used yet.");
		Module.def("message_boxes", &MessageBoxes,
			"message_boxes() -> list[dict]\n"
			"Every message box shown since the last reset(), oldest first: title, message, type (e.g. 'OK_CANCEL'), "
			"category (e.g. 'INFO') and answer (e.g. 'OK').");

		Module.def("answer_save_dialog", [](const py::object& Choice) { GetState().SaveAnswers.push_back(ToSaveChoice(Choice, "answer_save_dialog", "choice")); },
			py::arg("choice"),
			"answer_save_dialog(choice) -> None\nQueues the choice in the next 'Save Content' dialog: 'save', 'dont_save' or 'cancel'.");
		Module.def("set_default_save_dialog_answer", [](const py::object& Choice)
			{
				// None empties the optional, which AnswerSaveDialog then reads as Cancel.
				GetState().DefaultSaveAnswer = Choice.is_none() ? std::optional<ESavePackagesPromptChoice>() : ToSaveChoice(Choice, "set_default_save_dialog_answer", "choice");
			},
			py::arg("choice"),
			"set_default_save_dialog_answer(choice) -> None\nThe choice when nothing is queued; None (the default) cancels.");
		Module.def("save_dialogs", &SaveDialogs,
			"save_dialogs() -> list[dict]\n"
			"Every save of dirty packages that could prompt, since the last reset(): save_map_packages, save_content_packages, "
			"packages (the dirty ones offered), shown, choice ('save', 'dont_save', 'cancel') and result.");
	}
}
