// Menus as the user sees them: the tool menus read as data or text, entries clicked, folder dialogs answered.
#include "AutomationAreas.h"
#include "AutomationWidgets.h"

#include "DesktopPlatformDialogs.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "GenericPlatform/GenericWindow.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "LevelEditor.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"
#include "UObject/Package.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Views/STableViewBase.h"

#include <pybind11/stl.h>

#include <deque>
#include <optional>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Reads and works the editor's menus, Layers panel, tabs and platform dialogs for Python.
		// Tool menus are looked up by name in the registry and walked section by section, while
		// the Layers context menu is produced afresh by a right click on each call and walked
		// block by block. Both walks come as data and as text, and this depth limit ends their
		// recursion should a menu lead back to itself. Dialog answers are queued ahead, used up by
		// the answerer that RegisterMenus installs, and cleared together with the dialog records
		// on reset.
		constexpr int32 MaxSubMenuDepth = 16;

		// A type without a case of its own reads as NONE.
		const char* BlockTypeName(EMultiBlockType InType)
		{
			switch (InType)
			{
			case EMultiBlockType::ButtonRow: return "BUTTON_ROW";
			case EMultiBlockType::EditableText: return "EDITABLE_TEXT";
			case EMultiBlockType::Heading: return "HEADING";
			case EMultiBlockType::MenuEntry: return "MENU_ENTRY";
			case EMultiBlockType::Separator: return "SEPARATOR";
			case EMultiBlockType::ToolBarButton: return "TOOL_BAR_BUTTON";
			case EMultiBlockType::ToolBarComboButton: return "TOOL_BAR_COMBO_BUTTON";
			case EMultiBlockType::Widget: return "WIDGET";
			default: return "NONE";
			}
		}

		const char* StringCommandTypeName(EToolMenuStringCommandType InType)
		{
			switch (InType)
			{
			case EToolMenuStringCommandType::Python: return "PYTHON";
			case EToolMenuStringCommandType::Custom: return "CUSTOM";
			default: return "COMMAND";
			}
		}

		// An unset FName would print as "None"; the empty string keeps it apart from real text.
		FString NameText(const FName& InName)
		{
			return InName.IsNone() ? FString() : InName.ToString();
		}

		// A missing module raises RuntimeError, whereas a wrong menu name in RequireMenu raises
		// ValueError, so scripts can tell the two apart.
		UToolMenus& RequireToolMenus(const char* Function)
		{
			RequireBooted(Function);
			UToolMenus* ToolMenus = UToolMenus::TryGet();
			if (!ToolMenus)
			{
				throw std::runtime_error(std::string(Function) + ": the ToolMenus module is not loaded");
			}
			return *ToolMenus;
		}

		UToolMenu& RequireMenu(const char* Function, const std::u16string& InMenuName)
		{
			UToolMenu* Menu = RequireToolMenus(Function).FindMenu(FName(ToUE(InMenuName)));
			if (!Menu)
			{
				throw py::value_error(std::string(Function) + ": parameter 'menu': no menu named '" + TCHAR_TO_UTF8(*ToUE(InMenuName)) + "'");
			}
			return *Menu;
		}

		py::object IconToPy(const FSlateIcon& InIcon)
		{
			if (!InIcon.IsSet())
			{
				return py::none();
			}
			return py::make_tuple(ToPy(NameText(InIcon.GetStyleSetName())), ToPy(NameText(InIcon.GetStyleName())));
		}

		// Declared ahead because entries and menus describe each other in turn.
		py::dict DescribeMenu(UToolMenus& ToolMenus, const UToolMenu& Menu, int32 Depth);

		// Sets the same keys for each entry and fills those that do not apply with None, so a
		// script can index them without testing first.
		py::dict DescribeEntry(UToolMenus& ToolMenus, const UToolMenu& Menu, const FToolMenuEntry& Entry, int32 Depth)
		{
			py::dict Result;
			Result["name"] = ToPy(NameText(Entry.Name));
			Result["type"] = BlockTypeName(Entry.Type);
			Result["label"] = ToPy(Entry.GetLabel().ToString());
			Result["tool_tip"] = ToPy(Entry.GetToolTip().ToString());
			Result["icon"] = IconToPy(Entry.GetIcon());
			Result["owner"] = ToPy(Entry.Owner.ToString());
			// The command pointer is followed only when IsCommand holds, so command and input_text
			// are None together.
			Result["command"] = Entry.IsCommand() ? ToPy(Entry.GetCommand()->GetCommandName().ToString()) : py::none();
			Result["input_text"] = Entry.IsCommand() ? ToPy(Entry.GetCommand()->GetInputText().ToString()) : py::none();
			if (Entry.StringExecuteAction.IsBound())
			{
				py::dict StringCommand;
				StringCommand["type"] = StringCommandTypeName(Entry.StringExecuteAction.Type);
				StringCommand["custom_type"] = ToPy(NameText(Entry.StringExecuteAction.CustomType));
				StringCommand["string"] = ToPy(Entry.StringExecuteAction.String);
				Result["string_command"] = StringCommand;
			}
			else
			{
				Result["string_command"] = py::none();
			}
			Result["sub_menu"] = py::none();
			if (Entry.IsSubMenu())
			{
				// A sub-menu is a menu of its own in the registry, filed under the parent's name
				// joined with the entry's: "LevelEditor.MainMenu" and "File" give
				// "LevelEditor.MainMenu.File".
				const FName SubMenuName = UToolMenus::JoinMenuPaths(Menu.MenuName, Entry.Name);
				UToolMenu* SubMenu = ToolMenus.FindMenu(SubMenuName);
				// The top menu has depth 0. An entry at depth 15 still gets its sub-menu
				// described, at depth 16; there, or when the registry has no such menu, the value
				// is the sub-menu's name as a string. The casts give both branches one type.
				Result["sub_menu"] = SubMenu && Depth < MaxSubMenuDepth ? py::object(DescribeMenu(ToolMenus, *SubMenu, Depth + 1)) : py::object(ToPy(SubMenuName.ToString()));
			}
			return Result;
		}

		py::dict DescribeMenu(UToolMenus& ToolMenus, const UToolMenu& Menu, int32 Depth)
		{
			py::list Sections;
			for (const FToolMenuSection& Section : Menu.GetSections())
			{
				py::list Entries;
				for (const FToolMenuEntry& Entry : Section.Blocks)
				{
					Entries.append(DescribeEntry(ToolMenus, Menu, Entry, Depth));
				}
				py::dict SectionDict;
				SectionDict["name"] = ToPy(NameText(Section.Name));
				// An unset label becomes an empty string.
				SectionDict["label"] = ToPy(Section.Label.Get(FText::GetEmpty()).ToString());
				SectionDict["owner"] = ToPy(Section.Owner.ToString());
				SectionDict["entries"] = Entries;
				Sections.append(SectionDict);
			}
			py::dict Result;
			Result["name"] = ToPy(Menu.MenuName.ToString());
			Result["registered"] = Menu.IsRegistered();
			Result["sections"] = Sections;
			return Result;
		}

		// Joins style set and style with a slash. An unset icon gives an empty string, on which
		// the callers leave out the icon part.
		FString IconText(const FSlateIcon& InIcon)
		{
			return InIcon.IsSet() ? NameText(InIcon.GetStyleSetName()) + TEXT("/") + NameText(InIcon.GetStyleName()) : FString();
		}

		// A section at the outer level gives "[Name] Label", and an entry labelled Save with the
		// name SaveAll and the tooltip Saves gives "  - Save (SaveAll) | tooltip: Saves". Sub-menu
		// lines follow their entry at once, four spaces further in, and go into the same list.
		void AppendMenuLines(UToolMenus& ToolMenus, const UToolMenu& Menu, const FString& Indent, int32 Depth, py::list& Lines)
		{
			for (const FToolMenuSection& Section : Menu.GetSections())
			{
				const FString Label = Section.Label.Get(FText::GetEmpty()).ToString();
				Lines.append(ToPy(Indent + TEXT("[") + NameText(Section.Name) + TEXT("]") + (Label.IsEmpty() ? FString() : TEXT(" ") + Label)));
				for (const FToolMenuEntry& Entry : Section.Blocks)
				{
					// Leaves before the label and details are built, so a separator's name does
					// not show.
					if (Entry.Type == EMultiBlockType::Separator)
					{
						Lines.append(ToPy(Indent + TEXT("  ----")));
						continue;
					}
					FString Line = Indent + (Entry.IsSubMenu() ? TEXT("  > ") : TEXT("  - ")) + Entry.GetLabel().ToString() + TEXT(" (") + NameText(Entry.Name) + TEXT(")");
					const FString ToolTip = Entry.GetToolTip().ToString();
					if (!ToolTip.IsEmpty())
					{
						Line += TEXT(" | tooltip: ") + ToolTip;
					}
					const FString Icon = IconText(Entry.GetIcon());
					if (!Icon.IsEmpty())
					{
						Line += TEXT(" | icon: ") + Icon;
					}
					if (Entry.IsCommand())
					{
						Line += TEXT(" | command: ") + Entry.GetCommand()->GetCommandName().ToString();
						const FString Chord = Entry.GetCommand()->GetInputText().ToString();
						if (!Chord.IsEmpty())
						{
							Line += TEXT(" | shortcut: ") + Chord;
						}
					}
					if (Entry.StringExecuteAction.IsBound())
					{
						// A custom command is shown by its own type name, the others by the
						// lower-case type: a Python command "import a" adds " | python: import a".
						const FString Type = Entry.StringExecuteAction.Type == EToolMenuStringCommandType::Custom ? NameText(Entry.StringExecuteAction.CustomType) : FString(StringCommandTypeName(Entry.StringExecuteAction.Type)).ToLower();
						Line += TEXT(" | ") + Type + TEXT(": ") + Entry.StringExecuteAction.String;
					}
					Lines.append(ToPy(Line));
					// When the sub-menu is not found or the limit is reached nothing is added,
					// whereas DescribeEntry gives the name in that case.
					if (Entry.IsSubMenu() && Depth < MaxSubMenuDepth)
					{
						if (UToolMenu* SubMenu = ToolMenus.FindMenu(UToolMenus::JoinMenuPaths(Menu.MenuName, Entry.Name)))
						{
							AppendMenuLines(ToolMenus, *SubMenu, Indent + TEXT("    "), Depth + 1, Lines);
						}
					}
				}
			}
		}

		py::dict Menu(const std::u16string& MenuName)
		{
			UToolMenu& Found = RequireMenu("menu", MenuName);
			// RequireMenu has already thrown if there is no registry, so TryGet can be followed
			// without a test here and in MenuText.
			return DescribeMenu(*UToolMenus::TryGet(), Found, 0);
		}

		py::list MenuText(const std::u16string& MenuName)
		{
			UToolMenu& Found = RequireMenu("menu_text", MenuName);
			py::list Lines;
			// The menu's own name comes first, ahead of the section lines.
			Lines.append(ToPy(Found.MenuName.ToString()));
			AppendMenuLines(*UToolMenus::TryGet(), Found, FString(), 0, Lines);
			return Lines;
		}

		py::list MenuNames()
		{
			py::list Names;
			for (const UToolMenu* Menu : RequireToolMenus("menu_names").GetAllMenus())
			{
				Names.append(ToPy(Menu->MenuName.ToString()));
			}
			return Names;
		}

		/** The entry named so, else the one labelled so; ValueError when there is none or the label is not unique. */
		const FToolMenuEntry& FindEntry(const char* Function, const UToolMenu& Menu, const FString& InEntry)
		{
			// FName comparison ignores case while the label comparison below does not, so
			// 'saveall' finds an entry named SaveAll but not one labelled so.
			const FName EntryName(InEntry);
			const FToolMenuEntry* ByLabel = nullptr;
			int32 NumByLabel = 0;
			for (const FToolMenuSection& Section : Menu.GetSections())
			{
				for (const FToolMenuEntry& Entry : Section.Blocks)
				{
					// A name match ends the search even if a label matched earlier. An empty text
					// or "None" makes an unset FName, which would otherwise match the first
					// unnamed entry.
					if (!EntryName.IsNone() && Entry.Name == EntryName)
					{
						return Entry;
					}
					if (Entry.GetLabel().ToString().Equals(InEntry, ESearchCase::CaseSensitive))
					{
						ByLabel = &Entry;
						++NumByLabel;
					}
				}
			}
			// ByLabel holds the last match, which is the right one only when there was exactly
			// one. The result points into the menu's sections and lasts only while those stay
			// unchanged.
			if (NumByLabel == 1)
			{
				return *ByLabel;
			}
			const std::string What = TCHAR_TO_UTF8(*InEntry);
			const std::string Where = TCHAR_TO_UTF8(*Menu.MenuName.ToString());
			throw py::value_error(std::string(Function) + ": parameter 'entry': " + (NumByLabel > 1 ? "more than one entry is labelled '" : "no entry named or labelled '") + What + "' in '" + Where + "'");
		}

		bool ClickMenuEntry(const std::u16string& MenuName, const std::u16string& EntryNameOrLabel)
		{
			UToolMenu& Found = RequireMenu("click_menu_entry", MenuName);
			const FToolMenuEntry& Entry = FindEntry("click_menu_entry", Found, ToUE(EntryNameOrLabel));
			// The error gives the sub-menu's full name, ready to be passed as the menu in the next
			// call.
			if (Entry.IsSubMenu())
			{
				throw py::value_error("click_menu_entry: parameter 'entry': '" + std::string(TCHAR_TO_UTF8(*ToUE(EntryNameOrLabel))) + "' opens a sub-menu; click an entry of '"
					+ TCHAR_TO_UTF8(*UToolMenus::JoinMenuPaths(Found.MenuName, Entry.Name).ToString()) + "'");
			}
			// A copy: the click may change the menu.
			const FToolMenuEntry Clicked = Entry;
			return UToolMenus::ExecuteEntry(Clicked);
		}

		int32 MenuRefreshCount()
		{
			return RequireToolMenus("menu_refresh_count").GetNumRefreshes();
		}

		// Folder and file dialogs: answers wait in a queue; a dialog nobody answered is cancelled.
		std::deque<std::optional<FString>>& GetDialogAnswers()
		{
			// One queue shared by the queuing function, the answerer and the reset step. An empty
			// optional is a cancel that takes its turn: with None and then "D:/A" queued, the
			// first dialog is cancelled and the second gets D:/A.
			static std::deque<std::optional<FString>> Answers;
			return Answers;
		}

		void AnswerFolderDialog(const std::optional<std::u16string>& Folder)
		{
			// Tests whether a value was given, not whether it has text, so '' is queued as a
			// chosen path and only None as a cancel.
			GetDialogAnswers().push_back(Folder ? std::optional<FString>(ToUE(*Folder)) : std::nullopt);
		}

		int32 PendingDialogAnswers()
		{
			return static_cast<int32>(GetDialogAnswers().size());
		}

		const char* DialogKindName(EDesktopDialogKind InKind)
		{
			switch (InKind)
			{
			case EDesktopDialogKind::OpenFile: return "open_file";
			case EDesktopDialogKind::SaveFile: return "save_file";
			default: return "open_directory";
			}
		}

		/** The window whose native window has the handle, searched through the child windows too. */
		TSharedPtr<SWindow> WindowWithHandle(const TArray<TSharedRef<SWindow>>& Windows, const void* Handle)
		{
			// Each window is tested before its children, and one without a native window still has
			// its children searched.
			for (const TSharedRef<SWindow>& Window : Windows)
			{
				if (Window->GetNativeWindow().IsValid() && Window->GetNativeWindow()->GetOSWindowHandle() == Handle)
				{
					return Window;
				}
				if (const TSharedPtr<SWindow> Child = WindowWithHandle(Window->GetChildWindows(), Handle))
				{
					return Child;
				}
			}
			return nullptr;
		}

		py::list PlatformDialogs()
		{
			py::list Result;
			for (const FDesktopPlatformDialogs::FRecord& Record : FDesktopPlatformDialogs::GetRecords())
			{
				py::dict Dialog;
				Dialog["kind"] = DialogKindName(Record.Kind);
				Dialog["title"] = ToPy(Record.Title);
				Dialog["default_path"] = ToPy(Record.DefaultPath);
				Dialog["has_parent_window"] = Record.ParentWindowHandle != nullptr;
				// The window is looked up now, not when the dialog was opened. If it has closed
				// since, parent_window is None while has_parent_window stays True. Slate is tested
				// first because FSlateApplication::Get needs a running application.
				const TSharedPtr<SWindow> Parent = Record.ParentWindowHandle && FSlateApplication::IsInitialized()
					? WindowWithHandle(FSlateApplication::Get().GetTopLevelWindows(), Record.ParentWindowHandle) : nullptr;
				Dialog["parent_window"] = Parent.IsValid() ? py::cast(IdOfWidget(Parent.ToSharedRef())) : py::none();
				py::list Chosen;
				for (const FString& Path : Record.Chosen)
				{
					Chosen.append(ToPy(Path));
				}
				Dialog["chosen"] = Chosen;
				Dialog["result"] = Record.bResult;
				Result.append(Dialog);
			}
			return Result;
		}

		void InstallDialogAnswerer()
		{
			// The record is ignored, so answers are matched to dialogs by order alone, whatever
			// their kind. Returning false means the dialog was cancelled.
			FDesktopPlatformDialogs::GetAnswerer() = [](const FDesktopPlatformDialogs::FRecord&, TArray<FString>& OutChosen)
			{
				std::deque<std::optional<FString>>& Answers = GetDialogAnswers();
				if (Answers.empty())
				{
					return false;
				}
				// Copied first, because pop_front destroys the element.
				const std::optional<FString> Answer = Answers.front();
				Answers.pop_front();
				if (!Answer)
				{
					return false;
				}
				OutChosen.Add(*Answer);
				return true;
			};
		}

		// The Layers panel: found in the level editor's Layers tab or in any window, right-clicked like the user does.
		TSharedPtr<SWidget> FindWidgetOfType(const TSharedRef<SWidget>& Root, const FName Type, int32 Depth = 0)
		{
			if (Root->GetType() == Type)
			{
				return Root;
			}
			// At depth 256 the widget itself is still compared but its children are not, which
			// bounds the recursion.
			FChildren* Children = Depth < 256 ? Root->GetChildren() : nullptr;
			for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
			{
				if (TSharedPtr<SWidget> Found = FindWidgetOfType(Children->GetChildAt(Index), Type, Depth + 1))
				{
					return Found;
				}
			}
			return nullptr;
		}

		// Tries the level editor's tab first and falls back to the windows, so a list hosted
		// elsewhere is found as well. The casts to STableViewBase are unchecked and rest on the
		// type name just matched.
		TSharedPtr<STableViewBase> FindLayersList()
		{
			if (FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>("LevelEditor"))
			{
				const TSharedPtr<FTabManager> TabManager = LevelEditor->GetLevelEditorTabManager();
				// Only finds a tab that is already open, so looking for the panel does not open
				// it.
				const TSharedPtr<SDockTab> Tab = TabManager.IsValid() ? TabManager->FindExistingLiveTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)) : nullptr;
				if (TSharedPtr<SWidget> Found = Tab.IsValid() ? FindWidgetOfType(Tab.ToSharedRef(), TEXT("SLayersListView")) : nullptr)
				{
					return StaticCastSharedPtr<STableViewBase>(Found);
				}
			}
			if (!FSlateApplication::IsInitialized())
			{
				return nullptr;
			}
			for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetInteractiveTopLevelWindows())
			{
				if (TSharedPtr<SWidget> Found = FindWidgetOfType(Window, TEXT("SLayersListView")))
				{
					return StaticCastSharedPtr<STableViewBase>(Found);
				}
			}
			return nullptr;
		}

		// Each call makes a new context menu, so the entries reflect the state at that moment. The
		// result is never null for want of a panel or a menu widget: both cases throw.
		TSharedPtr<const FMultiBox> RightClickLayersPanel(const char* Function)
		{
			RequireBooted(Function);
			const TSharedPtr<STableViewBase> List = FindLayersList();
			if (!List.IsValid())
			{
				throw std::runtime_error(std::string(Function) + ": the Layers panel is not open");
			}
			// The event is handed straight to the list without hit testing, so the zero positions
			// and empty geometry do not choose a target. A table view opens its context menu when
			// the right button is released, hence no button down.
			const FPointerEvent Click(0, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), TSet<FKey>(), EKeys::RightMouseButton, 0.0f, FModifierKeysState());
			List->OnMouseButtonUp(FGeometry(), Click);
			const TSharedPtr<SWidget> Menu = List->GetLastContextMenu();
			// The menu may be wrapped in other widgets, so the multi-box is searched for inside
			// it.
			const TSharedPtr<SWidget> BoxWidget = Menu.IsValid() ? FindWidgetOfType(Menu.ToSharedRef(), TEXT("SMultiBoxWidget")) : nullptr;
			if (!BoxWidget.IsValid())
			{
				throw std::runtime_error(std::string(Function) + ": the Layers panel opened no menu");
			}
			return StaticCastSharedPtr<SMultiBoxWidget>(BoxWidget)->GetMultiBox();
		}

		// Returns one flat list in which a heading is an item before its entries, unlike
		// DescribeMenu, which nests entries in their sections.
		py::list DescribeMultiBox(const FMultiBox& Box, int32 Depth)
		{
			py::list Items;
			for (const TSharedRef<const FMultiBlock>& Block : Box.GetBlocks())
			{
				py::dict Item;
				switch (Block->GetType())
				{
				case EMultiBlockType::Heading: Item["type"] = "heading"; break;
				case EMultiBlockType::Separator: Item["type"] = "separator"; break;
				default: Item["type"] = Block->IsSubMenu() ? "sub_menu" : "entry"; break;
				}
				Item["label"] = ToPy(Block->GetLabel().ToString());
				Item["tool_tip"] = ToPy(Block->GetToolTip().ToString());
				Item["icon"] = IconToPy(Block->GetIcon());
				Item["hook"] = ToPy(NameText(Block->GetExtensionHook()));
				// Only a sub-menu above the depth limit gets an 'entries' key, so scripts should
				// test for it.
				if (Block->IsSubMenu() && Depth < MaxSubMenuDepth)
				{
					// Builds the sub-menu there and then, as opening it would. An empty list
					// stands for one that gave no box.
					const TSharedPtr<FMultiBox> SubMenu = Block->MakeSubMenu();
					Item["entries"] = SubMenu.IsValid() ? DescribeMultiBox(*SubMenu, Depth + 1) : py::list();
				}
				Items.append(Item);
			}
			return Items;
		}

		// Entries line up with their heading here, not two spaces in as in AppendMenuLines. Only
		// sub-menus are indented, by four spaces a level.
		void AppendMultiBoxLines(const FMultiBox& Box, const FString& Indent, int32 Depth, py::list& Lines)
		{
			for (const TSharedRef<const FMultiBlock>& Block : Box.GetBlocks())
			{
				if (Block->GetType() == EMultiBlockType::Heading)
				{
					Lines.append(ToPy(Indent + TEXT("[") + Block->GetLabel().ToString() + TEXT("]")));
					continue;
				}
				if (Block->GetType() == EMultiBlockType::Separator)
				{
					Lines.append(ToPy(Indent + TEXT("----")));
					continue;
				}
				FString Line = Indent + (Block->IsSubMenu() ? TEXT("> ") : TEXT("- ")) + Block->GetLabel().ToString();
				const FString ToolTip = Block->GetToolTip().ToString();
				if (!ToolTip.IsEmpty())
				{
					Line += TEXT(" | tooltip: ") + ToolTip;
				}
				const FString Icon = IconText(Block->GetIcon());
				if (!Icon.IsEmpty())
				{
					Line += TEXT(" | icon: ") + Icon;
				}
				Lines.append(ToPy(Line));
				if (Block->IsSubMenu() && Depth < MaxSubMenuDepth)
				{
					if (const TSharedPtr<FMultiBox> SubMenu = Block->MakeSubMenu())
					{
						AppendMultiBoxLines(*SubMenu, Indent + TEXT("    "), Depth + 1, Lines);
					}
				}
			}
		}

		py::list LayersContextMenu()
		{
			// The temporary pointer lives until the end of this statement and so keeps the
			// multi-box alive for the whole walk.
			return DescribeMultiBox(*RightClickLayersPanel("layers_context_menu"), 0);
		}

		py::list LayersContextMenuText()
		{
			py::list Lines;
			AppendMultiBoxLines(*RightClickLayersPanel("layers_context_menu_text"), FString(), 0, Lines);
			return Lines;
		}

		// Goes down one label per step. With the path "A", "B", step 0 needs A to be a sub-menu
		// and opens it, and step 1 needs B to be a plain entry and runs it.
		bool ClickLayersContextMenuEntry(const std::vector<std::u16string>& Path)
		{
			if (Path.empty())
			{
				throw py::value_error("click_layers_context_menu_entry: parameter 'path': give the labels from the menu down to the entry");
			}
			TSharedPtr<const FMultiBox> Box = RightClickLayersPanel("click_layers_context_menu_entry");
			for (size_t Step = 0; Step < Path.size(); ++Step)
			{
				const FString Label = ToUE(Path[Step]);
				TSharedPtr<const FMultiBlock> Found;
				for (const TSharedRef<const FMultiBlock>& Block : Box->GetBlocks())
				{
					// Headings and separators are passed over, so a heading that reads like an
					// entry is not taken for it. The first of several equal labels wins, where
					// FindEntry would refuse them.
					if (Block->GetType() != EMultiBlockType::Heading && Block->GetType() != EMultiBlockType::Separator && Block->GetLabel().ToString().Equals(Label, ESearchCase::CaseSensitive))
					{
						Found = Block;
						break;
					}
				}
				if (!Found.IsValid())
				{
					throw py::value_error("click_layers_context_menu_entry: parameter 'path': no entry labelled '" + std::string(TCHAR_TO_UTF8(*Label)) + "'");
				}
				const bool bLast = Step + 1 == Path.size();
				// One comparison catches both mistakes: a sub-menu as the last step, or a plain
				// entry before it.
				if (Found->IsSubMenu() == bLast)
				{
					throw py::value_error("click_layers_context_menu_entry: parameter 'path': '" + std::string(TCHAR_TO_UTF8(*Label)) + (bLast ? "' opens a sub-menu" : "' is not a sub-menu"));
				}
				if (bLast)
				{
					const bool bRan = Found->Execute();
					// Runs the action before the menus are dismissed, and leaves them open when
					// the entry does not ask for closing.
					if (Found->ShouldCloseWindowAfterMenuSelection() && FSlateApplication::IsInitialized())
					{
						FSlateApplication::Get().DismissAllMenus();
					}
					return bRan;
				}
				Box = Found->MakeSubMenu();
			}
			// The last step returns or throws and an empty path was refused above, so this line
			// only completes the function.
			return false;
		}

		/** The world the editor works on, made on first use (a level with nothing in it). */
		UWorld& GetOrMakeEditorWorld()
		{
			if (!GWorld.GetReference())
			{
				UWorld* World = NewObject<UWorld>(GetTransientPackage(), TEXT("Untitled"));
				World->InitializeNewWorld();
				// Rooted so that garbage collection does not take the world while no other object
				// refers to it.
				World->AddToRoot();
				GWorld = World;
			}
			return *GWorld.GetReference();
		}

		void SetLevelLayers(const std::vector<std::u16string>& Names)
		{
			RequireBooted("set_level_layers");
			UWorld& World = GetOrMakeEditorWorld();
			// The old layers go first, so an empty list leaves the level without layers. Names are
			// not compared with each other: "A", "A" makes two layers.
			World.Layers.Reset();
			for (const std::u16string& Name : Names)
			{
				ULayer* Layer = NewObject<ULayer>(&World);
				Layer->SetLayerName(FName(ToUE(Name)));
				World.Layers.Add(Layer);
			}
		}

		// Does not make a world when there is none, unlike SetLevelLayers; the list is then empty.
		// Null layers are skipped.
		py::list LevelLayers()
		{
			RequireBooted("level_layers");
			py::list Names;
			if (UWorld* World = GWorld.GetReference())
			{
				for (const TObjectPtr<ULayer>& Layer : World->Layers)
				{
					if (Layer)
					{
						Names.append(ToPy(Layer->GetLayerName().ToString()));
					}
				}
			}
			return Names;
		}

		// Checks the tab manager as well as the module, so the callers can follow the pointer
		// without a test.
		FLevelEditorModule& RequireLevelEditor(const char* Function)
		{
			RequireBooted(Function);
			FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>("LevelEditor");
			if (!LevelEditor || !LevelEditor->GetLevelEditorTabManager().IsValid())
			{
				throw std::runtime_error(std::string(Function) + ": the LevelEditor module is not loaded");
			}
			return *LevelEditor;
		}

		bool OpenLayersPanel()
		{
			const TSharedPtr<FTabManager> TabManager = RequireLevelEditor("open_layers_panel").GetLevelEditorTabManager();
			return TabManager->TryInvokeTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)).IsValid();
		}

		bool CloseLayersPanel()
		{
			const TSharedPtr<FTabManager> TabManager = RequireLevelEditor("close_layers_panel").GetLevelEditorTabManager();
			const TSharedPtr<SDockTab> Tab = TabManager->FindExistingLiveTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser));
			// False also when the tab is open but refuses to close.
			return Tab.IsValid() && Tab->RequestCloseTab();
		}

		bool OpenPluginsBrowser()
		{
			RequireBooted("open_plugins_browser");
			// This tab belongs to the global tab manager, so the LevelEditor module is not needed
			// as it is for the Layers panel.
			return FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PluginsEditor"))).IsValid();
		}

		bool ClosePluginsBrowser()
		{
			RequireBooted("close_plugins_browser");
			const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("PluginsEditor")));
			return Tab.IsValid() && Tab->RequestCloseTab();
		}
	}

	// Besides binding the functions, this sets the dialog answerer and adds a reset step, so it
	// changes shared state as well as the module.
	void RegisterMenus(py::module_& Module)
	{
		Module.def("menu", &Menu, py::arg("menu"),
			"menu(menu: str) -> dict\n"
			"A tool menu as data: name, registered, and its sections in order, each with name, label, owner and\n"
			"entries (name, type, label, tool_tip, icon as (style_set, style) or None, owner, command, input_text,\n"
			"string_command as {type, custom_type, string} or None, sub_menu as the sub-menu's dict or None).");
		Module.def("menu_text", &MenuText, py::arg("menu"),
			"menu_text(menu: str) -> list[str]\n"
			"A tool menu as lines: '[section] label', then '  - label (name) | tooltip | icon | command' per entry,\n"
			"'  > label (name)' per sub-menu followed by the sub-menu's lines, indented.");
		Module.def("menu_names", &MenuNames, "menu_names() -> list[str]\nEvery menu of the registry, registered or only extended.");
		Module.def("click_menu_entry", &ClickMenuEntry, py::arg("menu"), py::arg("entry"),
			"click_menu_entry(menu: str, entry: str) -> bool\n"
			"Clicks an entry of a tool menu, found by name or else by label: runs its command through its command\n"
			"list, its string command (Python in __main__, console commands, custom handlers) or its action.\n"
			"Returns whether anything ran.");
		Module.def("layers_context_menu", &LayersContextMenu,
			"layers_context_menu() -> list[dict]\n"
			"Right-clicks the open Layers panel's list and returns its context menu: per block its type ('heading',\n"
			"'entry', 'sub_menu', 'separator'), label, tool_tip, icon, hook, and for a sub-menu its entries (opened).");
		Module.def("layers_context_menu_text", &LayersContextMenuText,
			"layers_context_menu_text() -> list[str]\nThe Layers panel's context menu of a right click as lines.");
		Module.def("click_layers_context_menu_entry", &ClickLayersContextMenuEntry, py::arg("path"),
			"click_layers_context_menu_entry(path: list[str]) -> bool\n"
			"Right-clicks the Layers panel, opens the sub-menus labelled by path[:-1] and clicks the entry path[-1].");
		Module.def("set_level_layers", &SetLevelLayers, py::arg("names"),
			"set_level_layers(names: list[str]) -> None\nReplaces the layers of the edited level (making the level when there is none).");
		Module.def("level_layers", &LevelLayers, "level_layers() -> list[str]\nThe names of the edited level's layers.");
		Module.def("open_layers_panel", &OpenLayersPanel, "open_layers_panel() -> bool\nWindow > Layers: opens or brings the level editor's Layers tab to the front.");
		Module.def("close_layers_panel", &CloseLayersPanel, "close_layers_panel() -> bool\nCloses the Layers tab; False when it is not open.");
		Module.def("open_plugins_browser", &OpenPluginsBrowser, "open_plugins_browser() -> bool\nOpens the Plugins browser tab 'PluginsEditor'.");
		Module.def("close_plugins_browser", &ClosePluginsBrowser, "close_plugins_browser() -> bool\nCloses the Plugins browser; False when it is not open.");
		Module.def("menu_refresh_count", &MenuRefreshCount, "menu_refresh_count() -> int\nHow often ToolMenus.refresh_all_widgets ran.");
		Module.def("answer_folder_dialog", &AnswerFolderDialog, py::arg("folder"),
			"answer_folder_dialog(folder: str | None) -> None\n"
			"Queues the answer to the next platform folder or file dialog: the folder (or file) chosen, or None to cancel.\n"
			"A dialog with no queued answer is cancelled.");
		Module.def("pending_folder_answers", &PendingDialogAnswers, "pending_folder_answers() -> int\nQueued dialog answers not used yet.");
		Module.def("platform_dialogs", &PlatformDialogs,
			"platform_dialogs() -> list[dict]\n"
			"Every platform dialog since the last reset: kind, title, default_path, has_parent_window, parent_window (the id of the\n"
			"window whose native handle was given, while it lives), chosen, result.");

		InstallDialogAnswerer();
		// Without this, an answer left in the queue would go to the first dialog after the reset.
		// The answerer itself stays installed.
		AddResetStep([]()
		{
			GetDialogAnswers().clear();
			FDesktopPlatformDialogs::GetRecords().Reset();
		});
	}
}
