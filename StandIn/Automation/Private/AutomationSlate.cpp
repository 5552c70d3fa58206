// Slate as the user sees it: windows and widget trees read as text, widgets found by type or text,
// buttons, hyperlinks and list rows clicked, windows closed with their title-bar button, widgets' places
// in their window and pictures of windows.
#include "AutomationAreas.h"
#include "AutomationWidgets.h"

#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/WidgetPath.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Rendering/SlateSvgRenderer.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/ITableRow.h"
#include "Widgets/Views/STableViewBase.h"

#include <pybind11/stl.h>

#include <optional>
#include <unordered_map>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		/** Numbers handed to Python for widgets; a number stays with its widget while it lives. */
		class FWidgetHandles
		{
		public:
			// Reads and works the Slate widget tree for Python, which knows widgets only by
			// number. FWidgetHandles maps live widgets to numbers and back; functions that take a
			// number resolve it through WidgetFromId, and those that report widgets number them
			// through IdOf. Tree walks go through ChildrenOf, and visible text comes from OwnText,
			// so dumps, searches and paths agree on what a child and a text are. Functions that
			// report sizes or pictures draw the windows first so that the layout is current.
			// Clicks are routed straight along a widget's path by ClickWidget.
			int64_t IdOf(const TSharedRef<SWidget>& Widget)
			{
				// The address alone proves nothing, as a new widget may be created where a
				// destroyed one was. If widget 5 is gone and another sits at its address, entry 5
				// pins to null, the test below fails and the new widget gets a fresh number.
				const auto Found = Ids.find(&Widget.Get());
				if (Found != Ids.end())
				{
					const auto Entry = Widgets.find(Found->second);
					if (Entry != Widgets.end() && Entry->second.Pin().Get() == &Widget.Get())
					{
						return Found->second;
					}
				}
				// Numbers only count up. An older entry for this address stays in Widgets with its
				// expired pointer, so the old number finds nothing rather than the new widget.
				const int64_t NewId = NextId++;
				Ids[&Widget.Get()] = NewId;
				Widgets[NewId] = Widget;
				return NewId;
			}

			// Gives null both for a number that was not handed out and for one whose widget is
			// gone. The pinned pointer keeps a live widget alive while the caller holds it.
			TSharedPtr<SWidget> Find(int64_t Id) const
			{
				const auto Found = Widgets.find(Id);
				return Found != Widgets.end() ? Found->second.Pin() : nullptr;
			}

			// NextId is left as it is: if 7 was the last number, the next widget gets 8, so a
			// number saved before a reset cannot come to mean another widget.
			void Forget()
			{
				Ids.clear();
				Widgets.clear();
			}

		private:
			// The addresses serve only as lookup keys and are not dereferenced.
			std::unordered_map<const SWidget*, int64_t> Ids;
			// Weak pointers, so giving Python a number does not prolong the widget's life.
			std::unordered_map<int64_t, TWeakPtr<SWidget>> Widgets;
			int64_t NextId = 1;
		};

		FWidgetHandles& Handles()
		{
			static FWidgetHandles Instance;
			return Instance;
		}

		// Two different errors: ValueError when the number is not a live widget, TypeError when it
		// is a widget of another kind.
		SWindow& WindowFromId(const char* Function, int64_t Id)
		{
			const TSharedRef<SWidget> Widget = WidgetFromId(Function, "window", Id);
			SWindow* Window = dynamic_cast<SWindow*>(&Widget.Get());
			if (!Window)
			{
				throw py::type_error(std::string(Function) + ": window must be a window, not " + TCHAR_TO_UTF8(*Widget->GetTypeAsString()));
			}
			return *Window;
		}

		const char* WindowTypeName(EWindowType InType)
		{
			switch (InType)
			{
			case EWindowType::Menu: return "MENU";
			case EWindowType::ToolTip: return "TOOL_TIP";
			case EWindowType::Notification: return "NOTIFICATION";
			case EWindowType::CursorDecorator: return "CURSOR_DECORATOR";
			case EWindowType::GameWindow: return "GAME_WINDOW";
			// Types without a case of their own are reported as "NORMAL".
			default: return "NORMAL";
			}
		}

		// With a root the result is that one widget, and its number is the only thing checked.
		// Without one the top-level windows are needed, so the Slate application must exist.
		TArray<TSharedRef<SWidget>> Roots(const std::optional<int64_t>& Root, const char* Function)
		{
			TArray<TSharedRef<SWidget>> Result;
			if (Root.has_value())
			{
				Result.Add(WidgetFromId(Function, "root", *Root));
				return Result;
			}
			RequireSlate(Function);
			for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetTopLevelWindows())
			{
				Result.Add(Window);
			}
			return Result;
		}

		// Builds the line in a fixed order: type, text, visibility, enabled, checked, selected,
		// tool tip, number. A disabled text block reading Save with number 12 gives: STextBlock
		// "Save" [disabled] #12.
		FString DescribeLine(const TSharedRef<SWidget>& Widget, bool bWithIds)
		{
			FString Line = Widget->GetTypeAsString();
			if (const std::optional<FString> Text = OwnText(Widget.Get()))
			{
				Line += FString::Printf(TEXT(" \"%s\""), **Text);
			}
			if (Widget->GetVisibility() == EVisibility::Collapsed)
			{
				Line += TEXT(" [collapsed]");
			}
			else if (Widget->GetVisibility() == EVisibility::Hidden)
			{
				Line += TEXT(" [hidden]");
			}
			if (!Widget->IsEnabled())
			{
				Line += TEXT(" [disabled]");
			}
			if (const SCheckBox* CheckBox = dynamic_cast<const SCheckBox*>(&Widget.Get()))
			{
				const ECheckBoxState State = CheckBox->GetCheckedState();
				Line += State == ECheckBoxState::Checked ? TEXT(" [checked]") : State == ECheckBoxState::Undetermined ? TEXT(" [undetermined]") : TEXT(" [unchecked]");
			}
			// The cast goes from the widget to the row interface, which only a dynamic_cast can do
			// from an SWidget.
			if (const ITableRow* Row = dynamic_cast<const ITableRow*>(&Widget.Get()); Row && Row->IsItemSelected())
			{
				Line += TEXT(" [selected]");
			}
			if (Widget->HasToolTip())
			{
				Line += FString::Printf(TEXT(" (tip \"%s\")"), *Widget->GetToolTipText().ToString());
			}
			if (bWithIds)
			{
				// IdOf may create a number, so it is called only when numbers were asked for.
				Line += FString::Printf(TEXT(" #%lld"), static_cast<long long>(Handles().IdOf(Widget)));
			}
			return Line;
		}

		// The widget's own line is written before the depth test, so a MaxDepth of 0 still prints
		// the root. Indentation is two spaces a level: a widget at depth 3 starts after six.
		void DumpTree(const TSharedRef<SWidget>& Widget, int32 Depth, int32 MaxDepth, bool bWithIds, FString& Out)
		{
			Out += FString::ChrN(Depth * 2, TEXT(' ')) + DescribeLine(Widget, bWithIds) + TEXT("\n");
			if (Depth >= MaxDepth)
			{
				return;
			}
			for (const TSharedRef<SWidget>& Child : ChildrenOf(Widget))
			{
				DumpTree(Child, Depth + 1, MaxDepth, bWithIds, Out);
			}
		}

		py::object WidgetTree(std::optional<int64_t> Root, int MaxDepth, bool bWithIds)
		{
			// Checked before any window is visited, so a wrong argument raises at once.
			if (MaxDepth < 0)
			{
				throw py::value_error("widget_tree: max_depth must not be negative");
			}
			FString Out;
			for (const TSharedRef<SWidget>& Widget : Roots(Root, "widget_tree"))
			{
				DumpTree(Widget, 0, MaxDepth, bWithIds, Out);
			}
			return ToPy(Out);
		}

		struct FPathStep
		{
			FString Type;
			// Unset selects all children of the type; 0 selects only the first.
			std::optional<int32> Index;
		};

		/** "Type/Type[n]/...": each step a child type (ignoring case), [n] the n-th child of that type (from 0), without it every one. */
		TArray<FPathStep> ParsePath(const char* Function, const FString& Path)
		{
			TArray<FString> Parts;
			// False keeps empty parts, so "A//B" yields an empty middle part that is rejected
			// below instead of being skipped silently.
			Path.ParseIntoArray(Parts, TEXT("/"), false);
			TArray<FPathStep> Steps;
			for (const FString& Part : Parts)
			{
				FPathStep Step;
				FString IndexText;
				const int32 Bracket = Part.Find(TEXT("["));
				Step.Type = Bracket == INDEX_NONE ? Part : Part.Left(Bracket);
				if (Bracket != INDEX_NONE)
				{
					IndexText = Part.Mid(Bracket + 1);
					// For "SButton[1]" the text after the bracket is "1]": it ends in a bracket,
					// is long enough, and "1" is numeric, giving index 1. "SButton[]" leaves only
					// "]" and is refused for its length. The minus and dot tests are needed
					// because IsNumeric also accepts signed and decimal numbers.
					if (!IndexText.EndsWith(TEXT("]")) || IndexText.Len() < 2 || !IndexText.LeftChop(1).IsNumeric() || IndexText.Contains(TEXT("-")) || IndexText.Contains(TEXT(".")))
					{
						throw py::value_error(std::string(Function) + ": path step '" + TCHAR_TO_UTF8(*Part) + "' must be 'Type' or 'Type[n]' with n >= 0");
					}
					Step.Index = FCString::Atoi(*IndexText.LeftChop(1));
				}
				// Catches both an empty part and one such as "[2]", which has an index but no
				// type.
				if (Step.Type.IsEmpty())
				{
					throw py::value_error(std::string(Function) + ": path '" + TCHAR_TO_UTF8(*Path) + "' has an empty step");
				}
				Steps.Add(Step);
			}
			return Steps;
		}

		// Goes down one level per step, replacing the current set with the matching children. The
		// root itself is not named in the path, so with no steps the result is the root. Once a
		// step matches nothing, the set stays empty to the end.
		TArray<TSharedRef<SWidget>> WidgetsAtPath(const TSharedRef<SWidget>& Root, const TArray<FPathStep>& Steps)
		{
			TArray<TSharedRef<SWidget>> Current = { Root };
			for (const FPathStep& Step : Steps)
			{
				TArray<TSharedRef<SWidget>> Next;
				for (const TSharedRef<SWidget>& Parent : Current)
				{
					// The count starts again for each parent, so after a step without an index,
					// "SButton[1]" picks the second button under every matched parent that has
					// two.
					int32 SameType = 0;
					for (const TSharedRef<SWidget>& Child : ChildrenOf(Parent))
					{
						if (Child->GetTypeAsString().Equals(Step.Type, ESearchCase::IgnoreCase))
						{
							if (!Step.Index.has_value() || *Step.Index == SameType)
							{
								Next.Add(Child);
							}
							// Counts children of the type whether or not they were chosen, or [1]
							// would not be reached.
							++SameType;
						}
					}
				}
				Current = MoveTemp(Next);
			}
			return Current;
		}

		// A filter that is not set accepts every widget. A set text filter turns away widgets that
		// have no text of their own. Type ignores case while text respects it, both for the exact
		// and the substring comparison.
		bool Matches(const TSharedRef<SWidget>& Widget, const std::optional<FString>& Type, const std::optional<FString>& Text, bool bContains)
		{
			bool bMatches = !Type.has_value() || Widget->GetTypeAsString().Equals(*Type, ESearchCase::IgnoreCase);
			if (bMatches && Text.has_value())
			{
				const std::optional<FString> Own = OwnText(Widget.Get());
				bMatches = Own.has_value() && (bContains ? Own->Contains(*Text, ESearchCase::CaseSensitive) : Own->Equals(*Text, ESearchCase::CaseSensitive));
			}
			return bMatches;
		}

		// Adds a widget before its children, and goes on below a match, so a matching widget
		// inside another matching one is found too.
		void CollectMatches(const TSharedRef<SWidget>& Widget, const std::optional<FString>& Type, const std::optional<FString>& Text, bool bContains, py::list& Out)
		{
			if (Matches(Widget, Type, Text, bContains))
			{
				Out.append(Handles().IdOf(Widget));
			}
			for (const TSharedRef<SWidget>& Child : ChildrenOf(Widget))
			{
				CollectMatches(Child, Type, Text, bContains, Out);
			}
		}

		py::list FindWidgets(std::optional<std::u16string> Type, std::optional<std::u16string> Text, std::optional<int64_t> Root, bool bContains, std::optional<std::u16string> Path)
		{
			const std::optional<FString> TypeFilter = Type ? std::optional<FString>(ToUE(*Type)) : std::nullopt;
			const std::optional<FString> TextFilter = Text ? std::optional<FString>(ToUE(*Text)) : std::nullopt;
			// Parsed before the roots are collected, so a malformed path raises even when there is
			// nothing to search.
			const TArray<FPathStep> Steps = Path ? ParsePath("find_widgets", ToUE(*Path)) : TArray<FPathStep>();
			py::list Out;
			for (const TSharedRef<SWidget>& Widget : Roots(Root, "find_widgets"))
			{
				if (!Path)
				{
					CollectMatches(Widget, TypeFilter, TextFilter, bContains, Out);
					continue;
				}
				for (const TSharedRef<SWidget>& Found : WidgetsAtPath(Widget, Steps))
				{
					// The type and text filters still apply to widgets that a path leads to, so
					// path and text together narrow the result.
					if (Matches(Found, TypeFilter, TextFilter, bContains))
					{
						Out.append(Handles().IdOf(Found));
					}
				}
			}
			return Out;
		}

		/** The path from root (by default the widget's top-level window) down to the widget, in find_widgets' form. */
		py::object WidgetPath(int64_t Id, std::optional<int64_t> RootId)
		{
			const TSharedRef<SWidget> Widget = WidgetFromId("widget_path", "widget", Id);
			const TSharedPtr<SWidget> Root = RootId ? TSharedPtr<SWidget>(WidgetFromId("widget_path", "root", *RootId)) : nullptr;
			TArray<FString> Steps;
			// Climbs from the widget to its parent until it reaches the root. Without a given
			// root, Root is null and equals no widget, so the climb ends at the widget that has no
			// parent.
			TSharedRef<SWidget> Current = Widget;
			while (Current != Root)
			{
				const TSharedPtr<SWidget> Parent = Current->GetParentWidget();
				if (!Parent.IsValid())
				{
					if (Root.IsValid())
					{
						throw py::value_error("widget_path: widget is not inside root");
					}
					// The topmost widget is left out of the steps, as WidgetsAtPath starts from it
					// and expects only what lies below.
					break;
				}
				// Counts in the same way as WidgetsAtPath, ignoring case, so the number written
				// finds the same child again. With children SButton, STextBlock, SButton and the
				// last one as the target, SameType ends at 2 and Position is 1, giving
				// "SButton[1]"; the text block is the only one of its type and is written without
				// an index.
				int32 SameType = 0;
				int32 Position = 0;
				for (const TSharedRef<SWidget>& Sibling : ChildrenOf(Parent.ToSharedRef()))
				{
					if (Sibling->GetTypeAsString().Equals(Current->GetTypeAsString(), ESearchCase::IgnoreCase))
					{
						if (Sibling == Current)
						{
							Position = SameType;
						}
						++SameType;
					}
				}
				// Inserted at the front, because the climb meets the steps from the bottom up.
				Steps.Insert(SameType > 1 ? FString::Printf(TEXT("%s[%d]"), *Current->GetTypeAsString(), Position) : Current->GetTypeAsString(), 0);
				Current = Parent.ToSharedRef();
			}
			return ToPy(FString::Join(Steps, TEXT("/")));
		}

		py::dict WidgetInfo(int64_t Id)
		{
			const TSharedRef<SWidget> Widget = WidgetFromId("widget", "widget", Id);
			py::dict Info;
			Info["id"] = Id;
			Info["type"] = ToPy(Widget->GetTypeAsString());
			const std::optional<FString> Text = OwnText(Widget.Get());
			Info["text"] = Text ? ToPy(*Text) : py::none();
			Info["tool_tip"] = Widget->HasToolTip() ? ToPy(Widget->GetToolTipText().ToString()) : py::none();
			Info["visibility"] = ToPy(Widget->GetVisibility().ToString());
			Info["enabled"] = Widget->IsEnabled();
			Info["interactable"] = Widget->IsInteractable();
			Info["location"] = ToPy(Widget->GetReadableLocation());
			const TSharedPtr<SWidget> Parent = Widget->GetParentWidget();
			// Reporting the parent and the children gives them numbers, so a test can walk the
			// tree from one result to the next.
			Info["parent"] = Parent.IsValid() ? py::cast(Handles().IdOf(Parent.ToSharedRef())) : py::none();
			py::list Children;
			for (const TSharedRef<SWidget>& Child : ChildrenOf(Widget))
			{
				Children.append(Handles().IdOf(Child));
			}
			Info["children"] = Children;
			if (const ITableRow* Row = dynamic_cast<const ITableRow*>(&Widget.Get()))
			{
				Info["selected"] = Row->IsItemSelected();
			}
			if (const SCheckBox* CheckBox = dynamic_cast<const SCheckBox*>(&Widget.Get()))
			{
				const ECheckBoxState State = CheckBox->GetCheckedState();
				// Undetermined becomes None, so it cannot be mistaken for an unchecked box.
				Info["checked"] = State == ECheckBoxState::Undetermined ? py::object(py::none()) : py::object(py::bool_(State == ECheckBoxState::Checked));
			}
			// Finding the window needs the Slate application; without one the "window" key is left
			// out altogether.
			if (FSlateApplication::IsInitialized())
			{
				const TSharedPtr<SWindow> Window = FSlateApplication::Get().FindWidgetWindow(Widget);
				Info["window"] = Window.IsValid() ? py::cast(Handles().IdOf(Window.ToSharedRef())) : py::none();
			}
			return Info;
		}

		const char* SizingRuleName(ESizingRule Rule)
		{
			switch (Rule)
			{
			case ESizingRule::FixedSize: return "FIXED_SIZE";
			case ESizingRule::Autosized: return "AUTOSIZED";
			// Rules other than the two above are reported as "USER_SIZED".
			default: return "USER_SIZED";
			}
		}

		const char* AutoCenterName(EAutoCenter Rule)
		{
			switch (Rule)
			{
			case EAutoCenter::PrimaryWorkArea: return "PRIMARY_WORK_AREA";
			case EAutoCenter::PreferredWorkArea: return "PREFERRED_WORK_AREA";
			// Rules other than the two above are reported as "NONE".
			default: return "NONE";
			}
		}

		// Calls itself for child windows, so "child_windows" holds complete dicts nested as deep
		// as the windows are, while "parent" is only a number.
		py::dict WindowInfo(const TSharedRef<SWindow>& Window)
		{
			FSlateApplication& App = FSlateApplication::Get();
			py::dict Info;
			Info["id"] = Handles().IdOf(Window);
			Info["title"] = ToPy(Window->GetTitle().ToString());
			Info["x"] = Window->GetPositionInScreen().X;
			Info["y"] = Window->GetPositionInScreen().Y;
			Info["width"] = Window->GetSizeInScreen().X;
			Info["height"] = Window->GetSizeInScreen().Y;
			Info["client_width"] = Window->GetClientSizeInScreen().X;
			Info["client_height"] = Window->GetClientSizeInScreen().Y;
			Info["title_bar_height"] = Window->GetTitleBarSize().Get();
			Info["type"] = WindowTypeName(Window->GetType());
			Info["modal"] = Window->IsModalWindow();
			Info["active"] = App.GetActiveTopLevelWindow() == Window;
			Info["visible"] = Window->IsVisible();
			Info["sizing_rule"] = SizingRuleName(Window->GetSizingRule());
			Info["auto_center"] = AutoCenterName(Window->GetAutoCenterRule());
			Info["has_close_button"] = Window->HasCloseBox();
			Info["supports_maximize"] = Window->HasMaximizeBox();
			Info["supports_minimize"] = Window->HasMinimizeBox();
			const TSharedPtr<SWindow> Parent = Window->GetParentWindow();
			Info["parent"] = Parent.IsValid() ? py::cast(Handles().IdOf(Parent.ToSharedRef())) : py::none();
			py::list Children;
			for (const TSharedRef<SWindow>& Child : Window->GetChildWindows())
			{
				Children.append(WindowInfo(Child));
			}
			Info["child_windows"] = Children;
			return Info;
		}

		py::list Windows(bool bInteractiveOnly)
		{
			RequireSlate("windows");
			FSlateApplication& App = FSlateApplication::Get();
			// Drawn before the sizes are read, or a window whose content has changed would report
			// its previous layout.
			App.DrawWindows();
			py::list Out;
			for (const TSharedRef<SWindow>& Window : bInteractiveOnly ? App.GetInteractiveTopLevelWindows() : App.GetTopLevelWindows())
			{
				Out.append(WindowInfo(Window));
			}
			return Out;
		}

		// The names are compared exactly, so 'Left' raises ValueError.
		FKey ButtonFromName(const char* Function, const std::string& Button)
		{
			if (Button == "left")
			{
				return EKeys::LeftMouseButton;
			}
			if (Button == "right")
			{
				return EKeys::RightMouseButton;
			}
			if (Button == "middle")
			{
				return EKeys::MiddleMouseButton;
			}
			throw py::value_error(std::string(Function) + ": button must be 'left', 'right' or 'middle', not '" + Button + "'");
		}

		bool Click(int64_t Id, const std::string& Button, bool bControl, bool bShift)
		{
			// The button name is checked first, so a wrong name raises before anything is looked
			// up or pressed.
			const FKey Key = ButtonFromName("click", Button);
			RequireSlate("click");
			const TSharedRef<SWidget> Widget = WidgetFromId("click", "widget", Id);
			return ClickWidget(Widget, Key, bControl, bShift);
		}

		// Returns the children of the view's items panel, which are the rows the list shows now,
		// not all items of its source. A view without a panel gives the same TypeError as a widget
		// that is no list.
		TArray<TSharedRef<SWidget>> RowsOf(const char* Function, int64_t ListId)
		{
			const TSharedRef<SWidget> Widget = WidgetFromId(Function, "list", ListId);
			const STableViewBase* View = dynamic_cast<const STableViewBase*>(&Widget.Get());
			if (!View || !View->GetItemsPanel().IsValid())
			{
				throw py::type_error(std::string(Function) + ": list must be a list or tree view, not " + TCHAR_TO_UTF8(*Widget->GetTypeAsString()));
			}
			return ChildrenOf(View->GetItemsPanel().ToSharedRef());
		}

		py::list ListRows(int64_t ListId)
		{
			py::list Out;
			for (const TSharedRef<SWidget>& Row : RowsOf("list_rows", ListId))
			{
				py::dict Info;
				Info["id"] = Handles().IdOf(Row);
				// A child of the panel that is no table row is still listed, with index -1 and not
				// selected.
				ITableRow* TableRow = dynamic_cast<ITableRow*>(&Row.Get());
				Info["index"] = TableRow ? TableRow->GetIndexInList() : -1;
				Info["selected"] = TableRow && TableRow->IsItemSelected();
				Info["text"] = ToPy(FirstText(Row));
				Out.append(Info);
			}
			return Out;
		}

		bool ClickRow(int64_t ListId, int Index, const std::string& Button, bool bControl, bool bShift)
		{
			const FKey Key = ButtonFromName("click_row", Button);
			RequireSlate("click_row");
			const TArray<TSharedRef<SWidget>> Rows = RowsOf("click_row", ListId);
			// The index is a position among the rows RowsOf returns, the same order as in
			// list_rows; the row's own GetIndexInList is not consulted. With 3 rows shown, 0 to 2
			// are valid and 3 raises.
			if (Index < 0 || Index >= Rows.Num())
			{
				throw py::value_error("click_row: index " + std::to_string(Index) + " is out of range (the list shows " + std::to_string(Rows.Num()) + " rows)");
			}
			return ClickWidget(Rows[Index], Key, bControl, bShift);
		}

		bool CloseWindow(int64_t Id)
		{
			RequireSlate("close_window");
			SWindow* Window = &WindowFromId("close_window", Id);
			// Without a close button there is nothing for a user to press, so the window is left
			// alone and the result is False.
			if (!Window->HasCloseBox())
			{
				return false;
			}
			Window->RequestDestroyWindow();
			// The request only marks the window for closing. The tick carries it out, so that the
			// answer below tells whether the window is really gone.
			FSlateApplication::Get().Tick();
			return Window->IsDestroyed();
		}

		/** The widget's geometry in its window, found by arranging each widget on the path from the window down; unset when it is not arranged. */
		std::optional<FGeometry> GeometryInWindow(const FWidgetPath& Path)
		{
			// The cast relies on the path starting with a window, which Layout has checked before
			// it calls this.
			FGeometry Geometry = static_cast<SWindow&>(Path.GetWidgets()[0].Get()).GetWindowGeometryInWindow();
			for (int32 Index = 1; Index < Path.GetWidgets().Num(); ++Index)
			{
				FArrangedChildren Arranged(EVisibility::All);
				// Asks the parent to place its children within the geometry found so far. For a
				// path of window, SVerticalBox and SButton, the first pass has the window place
				// the box and the second has the box place the button.
				Path.GetWidgets()[Index - 1]->ArrangeChildren(Geometry, Arranged);
				const FArrangedWidget* Found = Arranged.GetInternalArray().FindByPredicate([&Path, Index](const FArrangedWidget& Child)
				{
					return Child.Widget == Path.GetWidgets()[Index];
				});
				// The parent did not place this child, so nothing below it has a place either.
				if (!Found)
				{
					return std::nullopt;
				}
				Geometry = Found->Geometry;
			}
			return Geometry;
		}

		py::dict Layout(int64_t Id)
		{
			RequireSlate("layout");
			const TSharedRef<SWidget> Widget = WidgetFromId("layout", "widget", Id);
			const FWidgetPath Path = FWidgetPath::FromWidget(Widget);
			const TSharedPtr<SWindow> Window = Path.GetWindow();
			// Must come before GeometryInWindow, which takes the first widget of the path as a
			// window.
			if (!Window.IsValid())
			{
				throw py::value_error("layout: widget is not in a window");
			}
			// Brings desired sizes and slot positions up to date before they are measured.
			FSlateApplication::Get().DrawWindows();
			const std::optional<FGeometry> Geometry = GeometryInWindow(Path);
			py::dict Info;
			Info["id"] = Id;
			Info["window"] = Handles().IdOf(Window.ToSharedRef());
			Info["arranged"] = Geometry.has_value();
			// A widget that is not arranged reports zeros for place and size; "arranged" tells
			// these from a real position at the origin.
			const FVector2D Position = Geometry ? Geometry->GetAbsolutePosition() : FVector2D(0.0, 0.0);
			const FVector2D Size = Geometry ? Geometry->GetLocalSize() : FVector2D(0.0, 0.0);
			Info["x"] = Position.X;
			Info["y"] = Position.Y;
			Info["width"] = Size.X;
			Info["height"] = Size.Y;
			Info["desired_width"] = Widget->GetDesiredSize().X;
			Info["desired_height"] = Widget->GetDesiredSize().Y;
			Info["visibility"] = ToPy(Widget->GetVisibility().ToString());
			return Info;
		}

		py::dict RenderWindow(int64_t Id, const std::u16string& Path)
		{
			RequireSlate("render_window");
			SWindow& Window = WindowFromId("render_window", Id);
			FSlateApplication& App = FSlateApplication::Get();
			// The renderer returns the elements of the last painting, so the window is painted now
			// to picture its present state.
			App.DrawWindows();
			const TSharedPtr<const FSlateWindowElementList> Elements = App.GetRenderer()->GetDrawnElements(Window);
			// No element list exists for this window even after drawing, so there is nothing to
			// write.
			if (!Elements.IsValid())
			{
				throw py::value_error("render_window: the window is not shown");
			}
			FString Error;
			if (!FSlateSvgRenderer::RenderToPng(*Elements, ToUE(Path), &Error))
			{
				throw std::runtime_error("render_window: " + std::string(TCHAR_TO_UTF8(*Error)));
			}
			py::dict Info;
			Info["path"] = ToPy(ToUE(Path));
			// Rounded up to whole pixels: a width of 300.4 is reported as 301.
			Info["width"] = FMath::CeilToDouble(Elements->GetWindowSize().X);
			Info["height"] = FMath::CeilToDouble(Elements->GetWindowSize().Y);
			Info["elements"] = Elements->GetDrawElements().Num();
			return Info;
		}

		py::object StyleSet(const std::u16string& Name)
		{
			const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(FName(*ToUE(Name)));
			// An unknown name gives None, so a test can check that a style set was unregistered
			// without catching an exception.
			if (!Style)
			{
				return py::none();
			}
			py::dict Info;
			Info["name"] = ToPy(Style->GetStyleSetName().ToString());
			py::list Brushes;
			// The content root and the brush names come from FSlateStyleSet, not from the
			// ISlateStyle interface. Another implementation gets an empty brush list and no
			// "content_root" key.
			if (const FSlateStyleSet* Set = dynamic_cast<const FSlateStyleSet*>(Style))
			{
				Info["content_root"] = ToPy(Set->GetContentRootDir());
				for (const FName& BrushName : Set->GetBrushNames())
				{
					const FSlateBrush* Brush = Set->GetBrush(BrushName);
					py::dict Entry;
					Entry["name"] = ToPy(BrushName.ToString());
					Entry["resource"] = ToPy(Brush->GetResourceName().ToString());
					Entry["width"] = Brush->GetImageSize().X;
					Entry["height"] = Brush->GetImageSize().Y;
					Entry["vector"] = Brush->GetImageType() == ESlateBrushImageType::Vector;
					Brushes.append(Entry);
				}
			}
			Info["brushes"] = Brushes;
			return Info;
		}
	}

	// The boot check comes first, so before boot the caller is told about the engine rather than
	// about Slate.
	void RequireSlate(const char* Function)
	{
		RequireBooted(Function);
		if (!FSlateApplication::IsInitialized())
		{
			throw std::runtime_error(std::string(Function) + ": the Slate application does not exist");
		}
	}

	// Function and Parameter only shape the message, as in "click: widget is not a live widget
	// (42)". The returned reference keeps the widget alive while the caller works on it.
	TSharedRef<SWidget> WidgetFromId(const char* Function, const char* Parameter, int64_t Id)
	{
		const TSharedPtr<SWidget> Widget = Handles().Find(Id);
		if (!Widget.IsValid())
		{
			throw py::value_error(std::string(Function) + ": " + Parameter + " is not a live widget (" + std::to_string(Id) + ")");
		}
		return Widget.ToSharedRef();
	}

	/** The text a widget shows itself: a text block's or text box's text, or a window's title. */
	std::optional<FString> OwnText(SWidget& Widget)
	{
		// An empty text block returns an empty string, while a widget of a type not tested here
		// returns no value. DescribeLine shows the first as "" and the second without quotes.
		if (const STextBlock* Text = dynamic_cast<const STextBlock*>(&Widget))
		{
			return Text->GetText().ToString();
		}
		if (const SEditableTextBox* TextBox = dynamic_cast<const SEditableTextBox*>(&Widget))
		{
			return TextBox->GetText().ToString();
		}
		if (const SWindow* Window = dynamic_cast<const SWindow*>(&Widget))
		{
			return Window->GetTitle().ToString();
		}
		return std::nullopt;
	}

	// Copies the children into an array of shared references, so a caller can go on iterating if
	// the tree changes meanwhile. A null child list gives an empty array.
	TArray<TSharedRef<SWidget>> ChildrenOf(const TSharedRef<SWidget>& Widget)
	{
		TArray<TSharedRef<SWidget>> Result;
		FChildren* Children = Widget->GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			Result.Add(Children->GetChildAt(Index));
		}
		return Result;
	}

	// Routes the events along the widget's own path instead of looking for what lies under the
	// pointer. That is why the positions can be zero and no layout is needed first.
	bool ClickWidget(const TSharedRef<SWidget>& Widget, const FKey& Button, bool bControl, bool bShift)
	{
		FSlateApplication& App = FSlateApplication::Get();
		// The order is left shift, right shift, left control, right control, then alt, command and
		// caps lock, so both modifiers count as the left-hand keys.
		const FModifierKeysState Modifiers(bShift, false, bControl, false, false, false, false, false, false);
		TSet<FKey> Pressed;
		Pressed.Add(Button);
		const FPointerEvent Down(0, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), Pressed, Button, 0.0f, Modifiers);
		// The set of pressed buttons is empty here, as it is once the button has been let go.
		const FPointerEvent Up(0, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), TSet<FKey>(), Button, 0.0f, Modifiers);
		// Built once before the press, so the release goes to the same widgets even if the press
		// rearranged the tree.
		const FWidgetPath Path = FWidgetPath::FromWidget(Widget);
		const bool bDownHandled = App.RoutePointerDownEvent(Path, Down).IsEventHandled();
		const bool bUpHandled = App.RoutePointerUpEvent(Path, Up).IsEventHandled();
		// Either half is enough, since a widget may react only to the press or only to the
		// release.
		return bDownHandled || bUpHandled;
	}

	// Lets the other areas, such as the modal callbacks, use the same numbers as the functions
	// here.
	int64_t IdOfWidget(const TSharedRef<SWidget>& Widget)
	{
		return Handles().IdOf(Widget);
	}

	// Searches level by level, so text nearer to the widget wins. If a box holds a border around
	// "A" and then a text block "B", the result is "B", because "A" lies one level deeper. Empty
	// texts are passed over.
	FString FirstText(const TSharedRef<SWidget>& Widget)
	{
		TArray<TSharedRef<SWidget>> Pending = { Widget };
		while (Pending.Num() > 0)
		{
			const TSharedRef<SWidget> Current = Pending[0];
			// Taking from the front and appending children at the end is what makes the search go
			// by levels.
			Pending.RemoveAt(0);
			if (const std::optional<FString> Own = OwnText(Current.Get()); Own && !Own->IsEmpty())
			{
				return *Own;
			}
			Pending.Append(ChildrenOf(Current));
		}
		// Reached when no widget in the tree has text, so callers get an empty string, not an
		// error.
		return FString();
	}

	void RegisterSlate(py::module_& Module)
	{
		Module.def("slate_initialized", []() { return FSlateApplication::IsInitialized(); },
			"slate_initialized() -> bool\nWhether the Slate application exists.");
		Module.def("windows", &Windows, py::arg("interactive") = false,
			"windows(interactive: bool = False) -> list[dict]\nThe top-level windows, laid out now: id, title, type, modal, active, visible, child_windows,\n"
			"x, y (on the desktop), width, height (title bar included), client_width, client_height, title_bar_height,\n"
			"sizing_rule, auto_center, has_close_button, supports_maximize, supports_minimize, parent (a child window's parent);\n"
			"with interactive=True only those the user can reach now (the top-most modal window while one is open).");
		Module.def("widget_tree", &WidgetTree, py::arg("root") = py::none(), py::arg("max_depth") = 64, py::arg("with_ids") = false,
			"widget_tree(root: int | None = None, max_depth: int = 64, with_ids: bool = False) -> str\n"
			"The widget tree as text, one widget a line indented by depth: type, \"own text\", [collapsed]/[hidden]/[disabled]/[selected]/[checked], (tip \"...\").\n"
			"Without root, every top-level window.");
		// The None defaults arrive in FindWidgets as unset optionals, meaning no filter, all
		// top-level windows and no path.
		Module.def("find_widgets", &FindWidgets, py::arg("type") = py::none(), py::arg("text") = py::none(), py::arg("root") = py::none(), py::arg("contains") = false,
			py::arg("path") = py::none(),
			"find_widgets(type: str | None = None, text: str | None = None, root: int | None = None, contains: bool = False,\n"
			"             path: str | None = None) -> list[int]\n"
			"Widgets in tree order whose type (as given to SNew, ignoring case) and own text (a text block's text or a window's title;\n"
			"exact, or a substring with contains=True) match. With path, only the widgets at that path below root (or below each\n"
			"top-level window): 'SVerticalBox/SHorizontalBox[1]/SButton', each step a child's type, [n] the n-th child of that type\n"
			"counted from 0, without [n] every child of that type.");
		Module.def("widget_path", &WidgetPath, py::arg("widget"), py::arg("root") = py::none(),
			"widget_path(widget: int, root: int | None = None) -> str\n"
			"The widget's path below root (by default its top-level window) in find_widgets' form; [n] is written where the parent\n"
			"has several children of the type, so find_widgets(path=widget_path(w, root), root=root) == [w].");
		Module.def("widget", &WidgetInfo, py::arg("widget"),
			"widget(widget: int) -> dict\nA widget's type, text, tool_tip, visibility, enabled, interactable, location, parent, children, window\n"
			"(and selected for rows, checked for check boxes: True, False or None when undetermined).");
		Module.def("click", &Click, py::arg("widget"), py::arg("button") = "left", py::arg("control") = false, py::arg("shift") = false,
			"click(widget: int, button: str = 'left', control: bool = False, shift: bool = False) -> bool\n"
			"Presses and releases a mouse button over the widget (a button's or hyperlink's click, a row's selection, a right-click's context menu).\n"
			"True when the widget handled it.");
		Module.def("list_rows", &ListRows, py::arg("list"),
			"list_rows(list: int) -> list[dict]\nThe rows of a list or tree view in order: id, index, selected, text (the first text inside).");
		Module.def("click_row", &ClickRow, py::arg("list"), py::arg("index"), py::arg("button") = "left", py::arg("control") = false, py::arg("shift") = false,
			"click_row(list: int, index: int, button: str = 'left', control: bool = False, shift: bool = False) -> bool\n"
			"Clicks the row at that index (control adds or removes it in a multi-selection).");
		Module.def("close_window", &CloseWindow, py::arg("window"),
			"close_window(window: int) -> bool\nThe title bar's close button: the window closes on the next Slate tick, which runs at once.");
		// Checks for Slate first, because Get() must not be called without an application.
		Module.def("layout_windows", []() { RequireSlate("layout_windows"); FSlateApplication::Get().DrawWindows(); },
			"layout_windows() -> None\nLays out and paints every shown window now, as a frame does (autosized windows take their content's size).");
		Module.def("layout", &Layout, py::arg("widget"),
			"layout(widget: int) -> dict\nThe widget's place after laying its window out: id, window, arranged (False when it or an ancestor is collapsed),\n"
			"x, y (in window coordinates, the title bar at the top), width, height, desired_width, desired_height, visibility.");
		Module.def("render_window", &RenderWindow, py::arg("window"), py::arg("path"),
			"render_window(window: int, path: str) -> dict\nLays the window out, paints it and writes its picture as a PNG file: path, width, height, elements.");
		Module.def("texture_reloads", []() { RequireSlate("texture_reloads"); return FSlateApplication::Get().GetRenderer()->GetNumTextureReloads(); },
			"texture_reloads() -> int\nHow often the renderer reloaded its texture resources.");
		Module.def("style_set", &StyleSet, py::arg("name"),
			"style_set(name: str) -> dict | None\nThe registered style set of that name: name, content_root and its brushes (name, resource, width, height, vector).");
		// After a reset, numbers handed out earlier count as not live, even if their widgets still
		// exist.
		AddResetStep([]() { Handles().Forget(); });
	}
}
