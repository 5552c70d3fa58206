// UToolMenus from C++: start-up callbacks, owners, sections and command-list entries.
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/UICommandList.h"
#include "EngineCommandRecords.h"
#include "Misc/CoreDelegates.h"
#include "ToolMenus.h"

#include <gtest/gtest.h>

namespace
{
	// Shutting down after each test drops its menus, sections and owners, so the tests can reuse
	// the singleton without seeing each other's entries.
	class FToolMenusTest : public ::testing::Test
	{
	protected:
		void TearDown() override { UToolMenus::Shutdown(); }
	};

	// Its address serves twice, as the target of the raw delegate and as the key for taking the
	// callback back.
	struct FStartupListener
	{
		int32 Calls = 0;
		void OnStartup() { ++Calls; }
	};
}

TEST_F(FToolMenusTest, StartupCallbacksWaitForTheEngineThenRunAtOnce)
{
	FStartupListener Early;
	FStartupListener Removed;
	// A raw delegate does not keep its object alive, so the listener must still exist when the
	// broadcast comes.
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Early, &FStartupListener::OnStartup));
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Removed, &FStartupListener::OnStartup));
	UToolMenus::UnRegisterStartupCallback(&Removed);
	EXPECT_EQ(Early.Calls, 0);

	// The test sends the engine's signal itself. The waiting callback runs now, and the one taken
	// back does not.
	FCoreDelegates::OnPostEngineInit.Broadcast();
	EXPECT_EQ(Early.Calls, 1);
	EXPECT_EQ(Removed.Calls, 0);

	FStartupListener Late;
	// After the signal there is nothing left to wait for, so registering runs the callback at
	// once. The second broadcast must not repeat either of them: both counts stay at 1.
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Late, &FStartupListener::OnStartup));
	EXPECT_EQ(Late.Calls, 1);
	FCoreDelegates::OnPostEngineInit.Broadcast();
	EXPECT_EQ(Early.Calls, 1);
	EXPECT_EQ(Late.Calls, 1);
}

TEST_F(FToolMenusTest, UnregisterOwnerRemovesItsEntriesAndItsEmptySections)
{
	UToolMenus* ToolMenus = UToolMenus::Get();
	UToolMenu* Menu = ToolMenus->RegisterMenu(TEXT("Test.Menu"));
	Menu->AddSection(TEXT("Shared"), FText::FromString(TEXT("Shared")));
	// Added outside any owner scope, so this entry belongs to the default owner and has to survive
	// the removal below.
	Menu->FindOrAddSection(TEXT("Shared")).AddMenuEntry(TEXT("EngineEntry"), FText::FromString(TEXT("Engine")), FText::GetEmpty(), FSlateIcon(), FUIAction());

	// The value is of no interest; the variable's address identifies the owner.
	int32 Owner = 0;
	{
		// Until the closing brace, new sections and entries are recorded under &Owner. Afterwards
		// the default owner is current again, which is checked first.
		FToolMenuOwnerScoped OwnerScoped(&Owner);
		Menu->FindOrAddSection(TEXT("Shared")).AddMenuEntry(TEXT("Mine"), FText::FromString(TEXT("Mine")), FText::GetEmpty(), FSlateIcon(), FUIAction());
		Menu->FindOrAddSection(TEXT("OwnSection"));
		// Extends a second menu that was not registered here, to show that removing an owner
		// reaches beyond a single menu.
		ToolMenus->ExtendMenu(TEXT("Other.Menu"))->FindOrAddSection(TEXT("Bar")).AddSeparator(TEXT("Sep"));
	}
	EXPECT_EQ(ToolMenus->CurrentOwner(), FToolMenuOwner());
	ASSERT_NE(Menu->FindSection(TEXT("OwnSection")), nullptr);
	EXPECT_EQ(Menu->FindSection(TEXT("OwnSection"))->Owner, FToolMenuOwner(&Owner));

	// Shared loses Mine but keeps EngineEntry, so it stays with one block. OwnSection has no
	// entries and belongs to the owner, so it goes. Bar held only the owner's separator and goes
	// as well, while its menu can still be found.
	UToolMenus::UnregisterOwner(&Owner);
	EXPECT_EQ(Menu->FindSection(TEXT("OwnSection")), nullptr);
	ASSERT_NE(Menu->FindSection(TEXT("Shared")), nullptr);
	EXPECT_EQ(Menu->FindSection(TEXT("Shared"))->Blocks.Num(), 1);
	EXPECT_EQ(Menu->FindSection(TEXT("Shared"))->Blocks[0].Name, FName(TEXT("EngineEntry")));
	EXPECT_EQ(ToolMenus->FindMenu(TEXT("Other.Menu"))->FindSection(TEXT("Bar")), nullptr);
}

TEST_F(FToolMenusTest, SectionsAddedByOthersSurviveTheirOwnersEntriesGoing)
{
	UToolMenus* ToolMenus = UToolMenus::Get();
	int32 Owner = 0;
	{
		FToolMenuOwnerScoped OwnerScoped(&Owner);
		ToolMenus->ExtendMenu(TEXT("Bar.User"))->FindOrAddSection(TEXT("MySection"));
	}
	// A script adds to the section and labels it.
	UToolMenu* Bar = ToolMenus->FindMenu(TEXT("Bar.User"));
	Bar->AddSectionScript(TEXT("MySection"), FText::FromString(TEXT("青石")));
	// The button has the default owner, although the section it goes into was created by &Owner.
	FToolMenuEntry Button(FToolMenuOwner(), TEXT("Button"), EMultiBlockType::ToolBarButton);
	Bar->AddMenuEntry(TEXT("MySection"), Button);
	EXPECT_EQ(Bar->FindSection(TEXT("MySection"))->Label.Get().ToString(), FString(TEXT("青石")));

	UToolMenus::UnregisterOwner(&Owner);
	// The section's creator is gone, but the button of another owner still needs it. In the
	// previous test the section without entries was removed.
	ASSERT_NE(Bar->FindSection(TEXT("MySection")), nullptr);
	EXPECT_EQ(Bar->FindSection(TEXT("MySection"))->Blocks.Num(), 1);
}

TEST_F(FToolMenusTest, ALabelGivenLaterLabelsTheSectionAndFindOrAddKeepsIt)
{
	UToolMenu* Menu = UToolMenus::Get()->ExtendMenu(TEXT("Label.Test"));
	Menu->AddSectionScript(TEXT("S"), FText::FromString(TEXT("First label")));
	// Asks for the section without giving a label; that must not wipe the one it already has.
	Menu->FindOrAddSection(TEXT("S"));
	EXPECT_EQ(Menu->FindSection(TEXT("S"))->Label.Get().ToString(), FString(TEXT("First label")));
	// The order grows from S to Before, S and then, with the insertion at the front, to Front,
	// Before, S. The calls come in a different order from the result, so appending alone would
	// fail.
	Menu->AddSection(TEXT("Before"), FText::FromString(TEXT("B")), TEXT("S"), EToolMenuInsertType::Before);
	Menu->AddSection(TEXT("Front"), TAttribute<FText>(), NAME_None, EToolMenuInsertType::First);
	TArray<FName> Order;
	for (const FToolMenuSection& Section : Menu->GetSections())
	{
		Order.Add(Section.Name);
	}
	EXPECT_EQ(Order, (TArray<FName>{ FName(TEXT("Front")), FName(TEXT("Before")), FName(TEXT("S")) }));
}

TEST_F(FToolMenusTest, CommandListEntriesShowTheCommandAndRunItsAction)
{
	TSharedPtr<FBindingContext> Context = MakeShared<FBindingContext>(TEXT("MenusTest"), FText::GetEmpty(), NAME_None, TEXT("MenusStyle"));
	TSharedPtr<FUICommandInfo> Command;
	FUICommandInfo::MakeCommandInfo(Context.ToSharedRef(), Command, TEXT("Act"), FText::FromString(TEXT("Act label")), FText::FromString(TEXT("Act tip")),
		FSlateIcon(TEXT("MenusStyle"), TEXT("MenusTest.Act")), EUserInterfaceActionType::Button, FInputChord());
	int32 Runs = 0;
	TSharedRef<FUICommandList> List = MakeShared<FUICommandList>();
	// The unbound condition sets no limit, so the command can be run whenever its entry is.
	List->MapAction(Command, FExecuteAction::CreateLambda([&Runs]() { ++Runs; }), FCanExecuteAction());

	FToolMenuSection& Section = UToolMenus::Get()->ExtendMenu(TEXT("Window.Test"))->FindOrAddSection(TEXT("WindowLayout"));
	Section.AddMenuEntryWithCommandList(Command, List);
	// The entry is named after the command, Act, so adding it again to the same section must leave
	// one block and not two.
	Section.AddMenuEntryWithCommandList(Command, List);
	ASSERT_EQ(Section.Blocks.Num(), 1);
	// Refers into the section's array, so nothing may be added to the section while it is in use.
	const FToolMenuEntry& Entry = Section.Blocks[0];
	EXPECT_EQ(Entry.Name, FName(TEXT("Act")));
	EXPECT_EQ(Entry.GetLabel().ToString(), FString(TEXT("Act label")));
	EXPECT_EQ(Entry.GetToolTip().ToString(), FString(TEXT("Act tip")));
	EXPECT_EQ(Entry.GetIcon(), FSlateIcon(TEXT("MenusStyle"), TEXT("MenusTest.Act")));
	EXPECT_TRUE(UToolMenus::ExecuteEntry(Entry));
	EXPECT_EQ(Runs, 1);
	// The context lives in the binding manager, which the fixture's shutdown of the menus does not
	// cover, so it is removed by hand.
	FInputBindingManager::Get().RemoveContextByName(TEXT("MenusTest"));
}

TEST_F(FToolMenusTest, SubMenusAreMenusOfTheJoinedNameAndAddingThemAgainReplacesTheEntry)
{
	UToolMenus* ToolMenus = UToolMenus::Get();
	UToolMenu* Main = ToolMenus->RegisterMenu(TEXT("Main.Menu"));
	// The new menu's name joins the parent's name and the entry's with a dot: Main.Menu and Mine
	// give Main.Menu.Mine.
	UToolMenu* First = Main->AddSubMenuScript(TEXT("Main.Menu"), TEXT("Tools"), TEXT("Mine"), FText::FromString(TEXT("Mine")));
	// Put in between the two calls on purpose: if the second call removed the entry and appended
	// it anew, Mine would end up behind After.
	Main->FindOrAddSection(TEXT("Tools")).AddMenuEntry(TEXT("After"), FText::FromString(TEXT("After")), FText::GetEmpty(), FSlateIcon(), FUIAction());
	// The same name yields the same menu object, and the entry keeps its place at index 0 with the
	// new label. Two blocks remain, not three.
	UToolMenu* Second = Main->AddSubMenuScript(TEXT("Main.Menu"), TEXT("Tools"), TEXT("Mine"), FText::FromString(TEXT("Mine again")));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First->MenuName, FName(TEXT("Main.Menu.Mine")));
	const FToolMenuSection& Tools = *Main->FindSection(TEXT("Tools"));
	ASSERT_EQ(Tools.Blocks.Num(), 2);
	EXPECT_EQ(Tools.Blocks[0].GetLabel().ToString(), FString(TEXT("Mine again")));
	EXPECT_TRUE(Tools.Blocks[0].IsSubMenu());
	// An entry that opens a sub-menu has nothing to execute.
	EXPECT_FALSE(UToolMenus::ExecuteEntry(Tools.Blocks[0]));

	ToolMenus->RemoveMenu(TEXT("Main.Menu.Mine"));
	// Removing a name that was not registered must do no harm. The parent menu also stays when its
	// sub-menu is removed.
	ToolMenus->RemoveMenu(TEXT("Never.Registered"));
	EXPECT_EQ(ToolMenus->FindMenu(TEXT("Main.Menu.Mine")), nullptr);
	EXPECT_NE(ToolMenus->FindMenu(TEXT("Main.Menu")), nullptr);
}

TEST_F(FToolMenusTest, StringCommandsGoToTheConsoleOrToTheirCustomHandler)
{
	// The records are static and outlast a test, so they are cleared first, and again at the end
	// for whoever comes next.
	FEngineCommandRecords::Reset();
	TArray<FString> Handled;
	// Custom commands find their handler by this name; the handler is passed the string alone.
	UToolMenus::Get()->RegisterStringCommandHandler(TEXT("Recorder"), FToolMenuExecuteString::CreateLambda([&Handled](const FString& String) { Handled.Add(String); }));

	FToolMenuEntry Console(FToolMenuOwner(), TEXT("Console"), EMultiBlockType::MenuEntry);
	// A command of this type goes to the console and needs no handler name.
	Console.StringExecuteAction = FToolMenuStringCommand(EToolMenuStringCommandType::Command, NAME_None, TEXT("ToolMenus.Edit"));
	FToolMenuEntry Custom(FToolMenuOwner(), TEXT("Custom"), EMultiBlockType::MenuEntry);
	Custom.StringExecuteAction = FToolMenuStringCommand(EToolMenuStringCommandType::Custom, TEXT("Recorder"), TEXT("payload 数据"));
	// Has neither a string command nor an action, so it cannot be executed, and trying returns
	// false.
	FToolMenuEntry Empty(FToolMenuOwner(), TEXT("Empty"), EMultiBlockType::MenuEntry);

	EXPECT_TRUE(UToolMenus::ExecuteEntry(Console));
	EXPECT_TRUE(UToolMenus::ExecuteEntry(Custom));
	EXPECT_FALSE(UToolMenus::CanExecuteEntry(Empty));
	EXPECT_FALSE(UToolMenus::ExecuteEntry(Empty));
	// Each string arrives in one place only: the console records do not show the custom payload,
	// and the handler does not see the console command.
	EXPECT_EQ(FEngineCommandRecords::GetConsoleCommands(), (TArray<FString>{ TEXT("ToolMenus.Edit") }));
	EXPECT_EQ(Handled, (TArray<FString>{ TEXT("payload 数据") }));
	FEngineCommandRecords::Reset();
}
