// The keyboard as the user works it: focus, typed text, keys, and combo boxes picked from their menus.
// Everything goes through FSlateApplication's routing, so widgets see the events the engine sends them.
#include "AutomationAreas.h"
#include "AutomationWidgets.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Views/STableViewBase.h"

#include <pybind11/stl.h>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Drives text boxes, keys, focus and combo boxes for Python, with widgets named by their
		// ids. Each entry point checks that Slate is up, turns the id into a widget and checks its
		// kind before it sends an event, so a wrong widget is refused with nothing clicked or
		// typed. Key and character events carry no target: they go to whatever holds the keyboard
		// focus, which is why the typing functions click into the box first and send afterwards.
		// Bad arguments reach Python as ValueError or TypeError.
		const FKey* const GPressableKeys[] = { &EKeys::Enter, &EKeys::Escape, &EKeys::Tab, &EKeys::SpaceBar, &EKeys::BackSpace, &EKeys::Delete,
			&EKeys::Up, &EKeys::Down, &EKeys::Left, &EKeys::Right, &EKeys::A, &EKeys::F2 };

		std::string TypeName(const TSharedRef<SWidget>& Widget)
		{
			return TCHAR_TO_UTF8(*Widget->GetTypeAsString());
		}

		// Compares without regard to case, so 'enter' and 'ENTER' both give Enter. The list of
		// names for the error grows as the loop runs and is complete just when no key matched,
		// which is when it is needed.
		FKey KeyFromName(const char* Function, const std::u16string& Name)
		{
			const FString Wanted = ToUE(Name);
			FString Known;
			for (const FKey* Key : GPressableKeys)
			{
				if (Key->GetFName().ToString().Equals(Wanted, ESearchCase::IgnoreCase))
				{
					return *Key;
				}
				// The separator is chosen while the list is still as it was, so the first name
				// gets none: "Enter", then "Enter, Escape".
				Known += (Known.IsEmpty() ? TEXT("") : TEXT(", ")) + Key->GetFName().ToString();
			}
			throw py::value_error(std::string(Function) + ": key must be one of " + TCHAR_TO_UTF8(*Known) + ", not '" + TCHAR_TO_UTF8(*Wanted) + "'");
		}

		// Matches exactly, unlike the key names: 'Mouse' is refused. The error text names
		// set_focus, so another caller would need its own name passed in.
		EFocusCause FocusCauseFromName(const std::string& Cause)
		{
			if (Cause == "mouse") return EFocusCause::Mouse;
			if (Cause == "navigation") return EFocusCause::Navigation;
			if (Cause == "set_directly") return EFocusCause::SetDirectly;
			if (Cause == "cleared") return EFocusCause::Cleared;
			throw py::value_error("set_focus: cause must be 'mouse', 'navigation', 'set_directly' or 'cleared', not '" + Cause + "'");
		}

		// The shared reference taken here ends with the call, so the result stays valid only while
		// the widget's other owners keep it. Use it at once and don't store it.
		SEditableTextBox& TextBoxFromId(const char* Function, int64_t Id)
		{
			RequireSlate(Function);
			const TSharedRef<SWidget> Widget = WidgetFromId(Function, "widget", Id);
			// The cast accepts classes derived from SEditableTextBox too, and gives null for other
			// widgets.
			SEditableTextBox* TextBox = dynamic_cast<SEditableTextBox*>(&Widget.Get());
			if (!TextBox)
			{
				throw py::type_error(std::string(Function) + ": widget must be an SEditableTextBox, not " + TypeName(Widget));
			}
			// A box that is both disabled and read-only is reported as read-only, because the
			// message tests that first.
			if (!TextBox->IsInteractable() || TextBox->IsReadOnly())
			{
				throw py::value_error(std::string(Function) + ": the text box is " + (TextBox->IsReadOnly() ? "read-only" : "disabled"));
			}
			return *TextBox;
		}

		// The result tells whether the key down was handled. The key up is sent in either case, so
		// the application does not go on taking the key as held.
		bool PressKey(const FKey& Key, bool bControl, bool bShift, bool bAlt)
		{
			FSlateApplication& App = FSlateApplication::Get();
			// The arguments are left and right pairs for shift, control, alt and command, then
			// caps lock. Only the left keys are used, and shift comes before control here, the
			// reverse of this function's own parameters.
			const FModifierKeysState Modifiers(bShift, false, bControl, false, bAlt, false, false, false, false);
			const bool bHandled = App.ProcessKeyDownEvent(FKeyEvent(Key, Modifiers, 0, false, 0, 0));
			App.ProcessKeyUpEvent(FKeyEvent(Key, Modifiers, 0, false, 0, 0));
			return bHandled;
		}

		/** Clicks into the text box unless it has the focus already, as the user does before typing. */
		void ClickInto(SEditableTextBox& TextBox)
		{
			// Skipping the click lets several calls type into the same box without mouse events in
			// between.
			if (FSlateApplication::Get().GetKeyboardFocusedWidget().Get() != &TextBox)
			{
				ClickWidget(TextBox.AsShared(), EKeys::LeftMouseButton, false, false);
			}
		}

		/** Types each character at the focused widget; a line break presses Enter and a tab Tab. */
		void TypeCharacters(const FString& Text)
		{
			// The focus is not checked again between characters. If a Tab moves it on, the rest
			// follows: with "a\tb" the b goes to the next widget.
			for (const TCHAR Character : Text)
			{
				// Each of the two counts by itself, so "\r\n" presses Enter twice.
				if (Character == TEXT('\n') || Character == TEXT('\r'))
				{
					PressKey(EKeys::Enter, false, false, false);
				}
				else if (Character == TEXT('\t'))
				{
					PressKey(EKeys::Tab, false, false, false);
				}
				else
				{
					// Everything else goes as a character event, including the '\b' that SetText
					// sends to delete its selection.
					FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(Character, FModifierKeysState(), 0, false));
				}
			}
		}

		void TypeText(int64_t Id, const std::u16string& Text)
		{
			SEditableTextBox& TextBox = TextBoxFromId("type_text", Id);
			ClickInto(TextBox);
			TypeCharacters(ToUE(Text));
		}

		void SetText(int64_t Id, const std::u16string& Text)
		{
			SEditableTextBox& TextBox = TextBoxFromId("set_text", Id);
			ClickInto(TextBox);
			// Goes to the focused widget like any key, so it has to come after the click and
			// before the typing.
			PressKey(EKeys::A, true, false, false);
			// Typing over the selection replaces it; with nothing to type, Backspace deletes it.
			TypeCharacters(Text.empty() ? FString(TEXT("\b")) : ToUE(Text));
		}

		// Gives the focus directly instead of clicking, so it works on any focusable widget and a
		// button, for instance, is not pressed on the way.
		bool PressKeyAt(std::optional<int64_t> Id, const std::u16string& KeyName, bool bControl, bool bShift, bool bAlt)
		{
			RequireSlate("press_key");
			// Resolved before the focus moves, so an unknown key name leaves the focus where it
			// was.
			const FKey Key = KeyFromName("press_key", KeyName);
			if (Id.has_value())
			{
				const TSharedRef<SWidget> Widget = WidgetFromId("press_key", "widget", *Id);
				if (!Widget->SupportsKeyboardFocus())
				{
					throw py::type_error("press_key: widget must be able to take keyboard focus; " + TypeName(Widget) + " cannot");
				}
				if (FSlateApplication::Get().GetKeyboardFocusedWidget() != Widget)
				{
					FSlateApplication::Get().SetKeyboardFocus(Widget, EFocusCause::Mouse);
				}
			}
			return PressKey(Key, bControl, bShift, bAlt);
		}

		bool SetFocus(std::optional<int64_t> Id, const std::string& CauseName)
		{
			RequireSlate("set_focus");
			// Checked before the id, so a bad cause is refused even when the focus is only being
			// cleared.
			const EFocusCause Cause = FocusCauseFromName(CauseName);
			if (!Id.has_value())
			{
				FSlateApplication::Get().ClearKeyboardFocus(Cause);
				// False because no widget holds the focus after clearing.
				return false;
			}
			const TSharedRef<SWidget> Widget = WidgetFromId("set_focus", "widget", *Id);
			if (!Widget->SupportsKeyboardFocus())
			{
				throw py::type_error("set_focus: widget must be able to take keyboard focus; " + TypeName(Widget) + " cannot");
			}
			return FSlateApplication::Get().SetKeyboardFocus(Widget, Cause);
		}

		py::object FocusedWidget()
		{
			RequireSlate("focused_widget");
			const TSharedPtr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
			return Focused.IsValid() ? py::cast(IdOfWidget(Focused.ToSharedRef())) : py::none();
		}

		// A combo button whose menu is not a table view, or that has no menu content, is refused
		// here. OptionRows relies on this check.
		SComboButton& ComboFromId(const char* Function, int64_t Id)
		{
			RequireSlate(Function);
			const TSharedRef<SWidget> Widget = WidgetFromId(Function, "combo", Id);
			SComboButton* Combo = dynamic_cast<SComboButton*>(&Widget.Get());
			if (!Combo || !dynamic_cast<STableViewBase*>(Combo->GetMenuContent().Get()))
			{
				throw py::type_error(std::string(Function) + ": combo must be a combo box (a combo button listing options), not " + TypeName(Widget));
			}
			return *Combo;
		}

		// Takes only a combo that ComboFromId has accepted, since the cast below is unchecked. A
		// list without an items panel gives an empty array.
		TArray<TSharedRef<SWidget>> OptionRows(SComboButton& Combo)
		{
			const STableViewBase* List = static_cast<const STableViewBase*>(Combo.GetMenuContent().Get());
			return List->GetItemsPanel().IsValid() ? ChildrenOf(List->GetItemsPanel().ToSharedRef()) : TArray<TSharedRef<SWidget>>();
		}

		// Reads the rows as they stand and does not open the menu.
		py::list ComboItems(int64_t Id)
		{
			py::list Out;
			for (const TSharedRef<SWidget>& Row : OptionRows(ComboFromId("combo_items", Id)))
			{
				Out.append(ToPy(FirstText(Row)));
			}
			return Out;
		}

		/** Opens the combo box with its button and clicks the option's row (ESelectInfo::OnMouseClick). */
		py::object PickComboItem(int64_t Id, const py::object& Item)
		{
			SComboButton& Combo = ComboFromId("pick_combo_item", Id);
			// In Python bool is a kind of int, so without the first test True would pick option 1.
			if (py::isinstance<py::bool_>(Item) || !(py::isinstance<py::int_>(Item) || py::isinstance<py::str>(Item)))
			{
				throw py::type_error("pick_combo_item: item must be an option's index (int) or text (str), not " + std::string(py::str(py::type::of(Item).attr("__name__"))));
			}
			// A click on the button of an open combo would close it again.
			if (!Combo.IsOpen())
			{
				ClickWidget(Combo.GetButton().ToSharedRef(), EKeys::LeftMouseButton, false, false);
			}
			if (!Combo.IsOpen())
			{
				throw py::value_error("pick_combo_item: the combo box did not open (it is disabled)");
			}
			// Taken once the menu is open; the index found below refers to this array.
			const TArray<TSharedRef<SWidget>> Rows = OptionRows(Combo);
			int32 Index = INDEX_NONE;
			if (py::isinstance<py::int_>(Item))
			{
				const long long Wanted = Item.cast<long long>();
				// The range is tested in 64 bits before narrowing, so 4294967296 is refused
				// instead of wrapping round to option 0.
				Index = Wanted >= 0 && Wanted < Rows.Num() ? int32(Wanted) : INDEX_NONE;
				if (Index == INDEX_NONE)
				{
					// Closes the menu before the error leaves, even if it was open before the
					// call.
					Combo.SetIsOpen(false);
					throw py::value_error("pick_combo_item: item " + std::to_string(Wanted) + " is out of range (the combo box lists " + std::to_string(Rows.Num()) + " options)");
				}
			}
			else
			{
				const FString Wanted = ToUE(Item.cast<std::u16string>());
				// The first row wins when several read the same, and 'low' does not match "Low".
				Index = Rows.IndexOfByPredicate([&Wanted](const TSharedRef<SWidget>& Row) { return FirstText(Row).Equals(Wanted, ESearchCase::CaseSensitive); });
				if (Index == INDEX_NONE)
				{
					Combo.SetIsOpen(false);
					throw py::value_error("pick_combo_item: no option reads '" + std::string(TCHAR_TO_UTF8(*Wanted)) + "'");
				}
			}
			// Read before the click, because the click closes the menu and its handlers may change
			// the rows.
			const FString Text = FirstText(Rows[Index]);
			ClickWidget(Rows[Index], EKeys::LeftMouseButton, false, false);
			return ToPy(Text);
		}
	}

	// The functions write their Python names into their error messages as plain strings, so a name
	// changed here has to be changed there too.
	void RegisterInput(py::module_& Module)
	{
		Module.def("type_text", &TypeText, py::arg("widget"), py::arg("text"),
			"type_text(widget: int, text: str) -> None\n"
			"Clicks into the text box (unless it has the focus) and types the text one character at a time: OnTextChanged runs per\n"
			"character; with SelectAllTextWhenFocused the first character replaces the whole text. '\\n' presses Enter, '\\t' Tab, '\\b' deletes.");
		Module.def("set_text", &SetText, py::arg("widget"), py::arg("text"),
			"set_text(widget: int, text: str) -> None\n"
			"Clicks into the text box, selects all (Ctrl+A) and types the text over it (an empty text deletes the selection).\n"
			"Nothing is committed: press_key(widget, 'Enter') or move the focus away for that.");
		Module.def("press_key", &PressKeyAt, py::arg("widget"), py::arg("key"), py::arg("control") = false, py::arg("shift") = false, py::arg("alt") = false,
			"press_key(widget: int | None, key: str, control: bool = False, shift: bool = False, alt: bool = False) -> bool\n"
			"Focuses the widget (None: the focused one) and presses and releases a key: Enter, Escape, Tab, SpaceBar, BackSpace, Delete,\n"
			"Up, Down, Left, Right, A, F2. The key goes up from the focused widget; an unhandled Tab moves the focus on. True when handled.");
		Module.def("set_focus", &SetFocus, py::arg("widget"), py::arg("cause") = "mouse",
			"set_focus(widget: int | None, cause: str = 'mouse') -> bool\n"
			"Moves the keyboard focus to the widget, or clears it with None; cause is 'mouse', 'navigation', 'set_directly' or\n"
			"'cleared' (a text box losing the focus commits OnUserMovedFocus, OnUserMovedFocus, Default, OnCleared). True when a widget has it.");
		Module.def("focused_widget", &FocusedWidget,
			"focused_widget() -> int | None\nThe widget with the keyboard focus.");
		Module.def("combo_items", &ComboItems, py::arg("combo"),
			"combo_items(combo: int) -> list[str]\nThe texts of a combo box's option rows, in order.");
		Module.def("pick_combo_item", &PickComboItem, py::arg("combo"), py::arg("item"),
			"pick_combo_item(combo: int, item: int | str) -> str\n"
			"Opens the combo box and clicks the option at that index or with that text (OnSelectionChanged with\n"
			"ESelectInfo::OnMouseClick when the selection changes); returns the option's text.");
	}
}
