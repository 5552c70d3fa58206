// TCommands, UI_COMMAND, the input binding manager and FUICommandList.
#include "Framework/Commands/Commands.h"
#include "Framework/Commands/UICommandList.h"

#include <gtest/gtest.h>

// Takes one command set through registering, registering twice, unregistering and meeting a
// context that already exists, then checks how a command list runs mapped actions. The set's
// instance, the binding manager's contexts and the call counter are shared by the whole process,
// so the fixture zeroes the counter before each test and unregisters the set after it. The command
// list test does not use the fixture; it makes its own context and removes it at its end.
// UI_COMMAND reads the macro defined here, so the define must come before the class.
#define LOCTEXT_NAMESPACE "FSampleToolModule"

namespace
{
	// Global rather than a member, so it adds up the calls of every instance, including one made
	// by hand outside Register().
	int32 GRegisterCommandsCalls = 0;

	class FSampleCommands : public TCommands<FSampleCommands>
	{
	public:
		// The first argument is the context name used for lookups in the binding manager. The last
		// names the style set of the icons, where a command's icon is context name, dot, command
		// name, as in "SampleTool.OpenAction".
		FSampleCommands()
			: TCommands<FSampleCommands>(TEXT("SampleTool"), NSLOCTEXT("Contexts", "SampleTool", "Sample Tool"), NAME_None, FName(TEXT("SampleToolStyle")))
		{
		}

		virtual void RegisterCommands() override
		{
			++GRegisterCommandsCalls;
			// An empty chord means no default key, which leaves the primary chord invalid and the
			// input text empty.
			UI_COMMAND(OpenAction, "打开工具", "Open the sample tool", EUserInterfaceActionType::Button, FInputChord());
			// The flags are shift, then control, but the chord's text puts control first:
			// "Ctrl+Shift+A".
			UI_COMMAND(ToggleAction, "Toggle", "Toggle it", EUserInterfaceActionType::ToggleButton, FInputChord(EKeys::A, /*bShift*/true, /*bCtrl*/true));
		}

		// Null until RegisterCommands() runs. UI_COMMAND turns the member's name into the command
		// name, so renaming it also changes the lookups and the icon name.
		TSharedPtr<FUICommandInfo> OpenAction;
		TSharedPtr<FUICommandInfo> ToggleAction;
	};

	class FUICommandTest : public ::testing::Test
	{
	protected:
		void SetUp() override { GRegisterCommandsCalls = 0; }
		// Runs even when an ASSERT ends a test early. A context left behind would be reused by the
		// next Register(), which would then skip RegisterCommands().
		void TearDown() override { FSampleCommands::Unregister(); }
	};
}

TEST_F(FUICommandTest, RegisterMakesTheCommandsWithLabelsTooltipsAndContextIcons)
{
	FSampleCommands::Register();
	ASSERT_TRUE(FSampleCommands::IsRegistered());
	const FUICommandInfo& Open = *FSampleCommands::Get().OpenAction;
	EXPECT_EQ(Open.GetCommandName(), FName(TEXT("OpenAction")));
	EXPECT_EQ(Open.GetLabel().ToString(), FString(TEXT("打开工具")));
	EXPECT_EQ(Open.GetDescription().ToString(), FString(TEXT("Open the sample tool")));
	EXPECT_EQ(Open.GetIcon().GetStyleSetName(), FName(TEXT("SampleToolStyle")));
	EXPECT_EQ(Open.GetIcon().GetStyleName(), FName(TEXT("SampleTool.OpenAction")));
	EXPECT_EQ(Open.GetUserInterfaceType(), EUserInterfaceActionType::Button);
	EXPECT_FALSE(Open.GetDefaultChord(EMultipleKeyBindingIndex::Primary).IsValidChord());
	EXPECT_TRUE(Open.GetInputText().IsEmpty());
	EXPECT_EQ(FSampleCommands::Get().ToggleAction->GetInputText().ToString(), FString(TEXT("Ctrl+Shift+A")));
	EXPECT_EQ(Open.GetBindingContext(), FName(TEXT("SampleTool")));
	// Compares addresses: the manager must hold the very same command object, not an equal one.
	EXPECT_EQ(FInputBindingManager::Get().FindCommandInContext(TEXT("SampleTool"), TEXT("OpenAction")).Get(), FSampleCommands::Get().OpenAction.Get());
}

TEST_F(FUICommandTest, RegisterTwiceRunsRegisterCommandsOnce)
{
	FSampleCommands::Register();
	FSampleCommands::Register();
	EXPECT_EQ(GRegisterCommandsCalls, 1);
}

TEST_F(FUICommandTest, UnregisterRemovesTheContextAndAnnouncesIt)
{
	TArray<FName> Announced;
	// The lambda writes to a local array, so the handle has to be removed before the array goes
	// away; TearDown() unregisters the set after that.
	const FDelegateHandle Handle = FBindingContext::CommandsChanged.AddLambda([&Announced](const FBindingContext& Context) { Announced.Add(Context.GetContextName()); });
	FSampleCommands::Register();
	FSampleCommands::Unregister();
	FBindingContext::CommandsChanged.Remove(Handle);
	EXPECT_FALSE(FSampleCommands::IsRegistered());
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("SampleTool")).IsValid());
	// One entry for registering and one for unregistering, both with the same context name.
	EXPECT_EQ(Announced, (TArray<FName>{ FName(TEXT("SampleTool")), FName(TEXT("SampleTool")) }));
	// Registering again makes the commands anew.
	FSampleCommands::Register();
	EXPECT_EQ(GRegisterCommandsCalls, 2);
}

TEST_F(FUICommandTest, RegisterReusesAContextTheBindingManagerAlreadyKnows)
{
	// Another copy of the command set (such as one of a reloaded module) registered the context first.
	TSharedRef<FSampleCommands> Earlier = MakeShareable(new FSampleCommands());
	// Called directly, this makes the context known to the binding manager but sets no instance in
	// TCommands, so the Register() below has to find the set through the manager.
	Earlier->RegisterCommands();
	// Drops the call just made by hand, so that the 0 below speaks for Register() alone.
	GRegisterCommandsCalls = 0;

	FSampleCommands::Register();
	EXPECT_EQ(GRegisterCommandsCalls, 0);
	EXPECT_EQ(&FSampleCommands::Get(), &Earlier.Get());
	EXPECT_EQ(FSampleCommands::Get().OpenAction.Get(), Earlier->OpenAction.Get());
}

TEST(FUICommandListTest, MappedActionsRunOnceAndRespectCanExecute)
{
	TSharedPtr<FBindingContext> Context = MakeShared<FBindingContext>(TEXT("ListTest"), FText::GetEmpty(), NAME_None, NAME_None);
	TSharedPtr<FUICommandInfo> Run;
	TSharedPtr<FUICommandInfo> Blocked;
	TSharedPtr<FUICommandInfo> Unmapped;
	// MakeCommandInfo fills the null pointer passed as its second argument and makes the command
	// known to the binding manager under the context.
	FUICommandInfo::MakeCommandInfo(Context.ToSharedRef(), Run, TEXT("Run"), FText::FromString(TEXT("Run")), FText::GetEmpty(), FSlateIcon(), EUserInterfaceActionType::Button, FInputChord());
	FUICommandInfo::MakeCommandInfo(Context.ToSharedRef(), Blocked, TEXT("Blocked"), FText::FromString(TEXT("Blocked")), FText::GetEmpty(), FSlateIcon(), EUserInterfaceActionType::Button, FInputChord());
	FUICommandInfo::MakeCommandInfo(Context.ToSharedRef(), Unmapped, TEXT("Unmapped"), FText::FromString(TEXT("Unmapped")), FText::GetEmpty(), FSlateIcon(), EUserInterfaceActionType::Button, FInputChord());

	int32 RunCount = 0;
	int32 BlockedCount = 0;
	TSharedRef<FUICommandList> List = MakeShared<FUICommandList>();
	// An unbound can-execute delegate counts as permission to run.
	List->MapAction(Run, FExecuteAction::CreateLambda([&RunCount]() { ++RunCount; }), FCanExecuteAction(), EUIActionRepeatMode::RepeatDisabled);
	List->MapAction(Blocked, FExecuteAction::CreateLambda([&BlockedCount]() { ++BlockedCount; }), FCanExecuteAction::CreateLambda([]() { return false; }));

	EXPECT_TRUE(List->IsActionMapped(Run));
	EXPECT_FALSE(List->IsActionMapped(Unmapped));
	EXPECT_TRUE(List->ExecuteAction(Run.ToSharedRef()));
	// False because the can-execute delegate refuses; the next call is false because the list has
	// no mapping at all.
	EXPECT_FALSE(List->ExecuteAction(Blocked.ToSharedRef()));
	EXPECT_FALSE(List->ExecuteAction(Unmapped.ToSharedRef()));
	EXPECT_EQ(RunCount, 1);
	EXPECT_EQ(BlockedCount, 0);
	EXPECT_EQ(List->GetActionForCommand(Run)->RepeatMode, EUIActionRepeatMode::RepeatDisabled);

	// An appended list answers for its commands too.
	TSharedRef<FUICommandList> Outer = MakeShared<FUICommandList>();
	// Outer maps nothing itself, so the lookup goes on to List and runs the same lambda, taking
	// RunCount from 1 to 2.
	Outer->Append(List);
	EXPECT_TRUE(Outer->ExecuteAction(Run.ToSharedRef()));
	EXPECT_EQ(RunCount, 2);
	// The binding manager outlives the test and would otherwise keep the context.
	FInputBindingManager::Get().RemoveContextByName(TEXT("ListTest"));
}

#undef LOCTEXT_NAMESPACE
