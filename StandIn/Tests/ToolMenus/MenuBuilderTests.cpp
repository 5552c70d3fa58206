// FMenuBuilder and FExtender: sections, hooks, sub-menus built when opened.
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

#include <gtest/gtest.h>

namespace
{
	/** The menu as "type:label" items, sub-menus opened and bracketed. */
	TArray<FString> Describe(const FMultiBox& Box)
	{
		// Goes through the blocks in order and calls itself for sub-menus, so a sub-menu gives
		// "sub:label[", its own items and "]". Opening one runs its delegate, so describing a menu
		// can change what that delegate counts.
		TArray<FString> Items;
		for (const TSharedRef<const FMultiBlock>& Block : Box.GetBlocks())
		{
			switch (Block->GetType())
			{
			case EMultiBlockType::Heading: Items.Add(TEXT("heading:") + Block->GetLabel().ToString()); break;
			case EMultiBlockType::Separator: Items.Add(TEXT("separator")); break;
			// Whatever is neither a heading nor a separator lands here, so other block types are
			// listed as entries too.
			default:
				if (Block->IsSubMenu())
				{
					Items.Add(TEXT("sub:") + Block->GetLabel().ToString() + TEXT("["));
					// The temporary pointer keeps the opened box alive until the inner call has
					// returned its strings.
					Items.Append(Describe(*Block->MakeSubMenu()));
					Items.Add(TEXT("]"));
				}
				else
				{
					Items.Add(TEXT("entry:") + Block->GetLabel().ToString());
				}
			}
		}
		return Items;
	}

	// The counter is captured by reference and must outlive every menu that holds the action.
	FUIAction Counting(int32& Counter)
	{
		return FUIAction(FExecuteAction::CreateLambda([&Counter]() { ++Counter; }));
	}
}

TEST(FMenuBuilderTest, EmptySectionsDrawNoHeadingAndSectionsAreSeparated)
{
	int32 Clicks = 0;
	FMenuBuilder Builder(true, nullptr);
	// A section that gets no entries must leave no trace, neither its heading nor a separator
	// before the next section.
	Builder.BeginSection(TEXT("Empty"), FText::FromString(TEXT("Never shown")));
	Builder.EndSection();
	Builder.BeginSection(TEXT("First"), FText::FromString(TEXT("第一")));
	Builder.AddMenuEntry(FText::FromString(TEXT("A")), FText::GetEmpty(), FSlateIcon(), Counting(Clicks));
	Builder.EndSection();
	// Without a heading, only the separator shows where this section starts. The section before it
	// has none, as nothing visible precedes it.
	Builder.BeginSection(TEXT("NoHeading"));
	Builder.AddMenuEntry(FText::FromString(TEXT("B")), FText::GetEmpty(), FSlateIcon(), Counting(Clicks));
	Builder.EndSection();
	// The brackets around the array are needed: the macro would otherwise split its arguments at
	// the commas inside the braces.
	EXPECT_EQ(Describe(*Builder.GetMultiBox()), (TArray<FString>{ TEXT("heading:第一"), TEXT("entry:A"), TEXT("separator"), TEXT("entry:B") }));
}

TEST(FMenuBuilderTest, ExtensionsRunAtTheirHookWithTheirCommandList)
{
	TSharedRef<FUICommandList> PanelCommands = MakeShared<FUICommandList>();
	TSharedPtr<const FUICommandList> SeenList;
	TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	// The extension is given the very builder that is being filled. What it adds comes before the
	// heading of Create, as a section of its own, and SeenList records which command list is on
	// top during the call.
	Extender->AddMenuExtension(TEXT("Create"), EExtensionHook::Before, PanelCommands, FMenuExtensionDelegate::CreateLambda([&SeenList](FMenuBuilder& Builder)
	{
		SeenList = Builder.GetTopCommandList();
		Builder.BeginSection(TEXT("Added"), FText::FromString(TEXT("加的")));
		Builder.AddMenuEntry(FText::FromString(TEXT("Extra")), FText::GetEmpty(), FSlateIcon(), FUIAction());
		Builder.EndSection();
	}));
	// This one opens no section, and its entry follows New Layer without a separator: the hook
	// runs while Create is still the current section.
	Extender->AddMenuExtension(TEXT("Create"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([](FMenuBuilder& Builder)
	{
		Builder.AddMenuEntry(FText::FromString(TEXT("Tail")), FText::GetEmpty(), FSlateIcon(), FUIAction());
	}));

	// The extender is complete before building starts, because its delegates run as the builder
	// passes the section they name.
	FMenuBuilder Builder(true, nullptr, Extender);
	Builder.BeginSection(TEXT("Create"), FText::FromString(TEXT("Create")));
	Builder.AddMenuEntry(FText::FromString(TEXT("New Layer")), FText::GetEmpty(), FSlateIcon(), FUIAction());
	Builder.EndSection();

	// Compared by address: the extension must see the list it was registered with, not a null or
	// copied one.
	EXPECT_EQ(SeenList.Get(), &PanelCommands.Get());
	EXPECT_EQ(Describe(*Builder.GetMultiBox()), (TArray<FString>{ TEXT("heading:加的"), TEXT("entry:Extra"), TEXT("separator"), TEXT("heading:Create"), TEXT("entry:New Layer"), TEXT("entry:Tail") }));
	// After the extension the builder is back on its own list.
	EXPECT_FALSE(Builder.GetTopCommandList().IsValid());
}

TEST(FMenuBuilderTest, SubMenusAreBuiltEachTimeTheyOpen)
{
	int32 Builds = 0;
	int32 Clicks = 0;
	FMenuBuilder Builder(true, nullptr);
	Builder.AddSubMenu(FText::FromString(TEXT("子菜单")), FText::GetEmpty(), FNewMenuDelegate::CreateLambda([&Builds, &Clicks](FMenuBuilder& SubBuilder)
	{
		++Builds;
		SubBuilder.AddMenuEntry(FText::FromString(FString::Printf(TEXT("Build %d"), Builds)), FText::GetEmpty(), FSlateIcon(), Counting(Clicks));
	}), false, FSlateIcon(TEXT("Style"), TEXT("Style.Sub")));
	// Adding the sub-menu only stores the delegate; nothing is built until it is opened.
	EXPECT_EQ(Builds, 0);

	const TSharedRef<const FMultiBlock> SubMenuBlock = Builder.GetMultiBox()->GetBlocks()[0];
	EXPECT_TRUE(SubMenuBlock->IsSubMenu());
	EXPECT_EQ(SubMenuBlock->GetIcon().GetStyleName(), FName(TEXT("Style.Sub")));
	// A sub-menu block has no action of its own to run.
	EXPECT_FALSE(SubMenuBlock->Execute());
	EXPECT_EQ(Describe(*SubMenuBlock->MakeSubMenu()), (TArray<FString>{ TEXT("entry:Build 1") }));
	// This is the second opening, so the delegate runs again and the label counts on to 2.
	// Describing the opened box does not build it a third time, as it holds only a plain entry.
	const TSharedPtr<FMultiBox> Opened = SubMenuBlock->MakeSubMenu();
	EXPECT_EQ(Describe(*Opened), (TArray<FString>{ TEXT("entry:Build 2") }));
	EXPECT_TRUE(Opened->GetBlocks()[0]->Execute());
	EXPECT_EQ(Clicks, 1);
}

TEST(FMenuBuilderTest, CommandEntriesShowTheCommandAndRunItThroughTheList)
{
	TSharedPtr<FBindingContext> Context = MakeShared<FBindingContext>(TEXT("BuilderTest"), FText::GetEmpty(), NAME_None, TEXT("BuilderStyle"));
	TSharedPtr<FUICommandInfo> Command;
	// Fills Command, from which the entries below take their label, tool tip and icon. The empty
	// chord gives it no default key.
	FUICommandInfo::MakeCommandInfo(Context.ToSharedRef(), Command, TEXT("Go"), FText::FromString(TEXT("Go")), FText::FromString(TEXT("Goes")),
		FSlateIcon(TEXT("BuilderStyle"), TEXT("BuilderTest.Go")), EUserInterfaceActionType::Button, FInputChord());
	int32 Runs = 0;
	TSharedRef<FUICommandList> List = MakeShared<FUICommandList>();
	// The command itself carries no action. The builder is given this list, and an entry finds
	// what to run through it.
	List->MapAction(Command, FExecuteAction::CreateLambda([&Runs]() { ++Runs; }));

	FMenuBuilder Builder(true, List);
	Builder.AddMenuEntry(Command);
	// The override changes the label of this entry alone; the first entry keeps the command's own.
	Builder.AddMenuEntry(Command, NAME_None, FText::FromString(TEXT("Override")));
	const TArray<TSharedRef<const FMultiBlock>>& Blocks = Builder.GetMultiBox()->GetBlocks();
	ASSERT_EQ(Blocks.Num(), 2);
	EXPECT_EQ(Blocks[0]->GetLabel().ToString(), FString(TEXT("Go")));
	EXPECT_EQ(Blocks[0]->GetToolTip().ToString(), FString(TEXT("Goes")));
	EXPECT_EQ(Blocks[0]->GetIcon().GetStyleName(), FName(TEXT("BuilderTest.Go")));
	EXPECT_EQ(Blocks[1]->GetLabel().ToString(), FString(TEXT("Override")));
	EXPECT_TRUE(Blocks[0]->Execute());
	EXPECT_EQ(Runs, 1);
	// The binding manager is shared by the whole process, so the context would otherwise stay
	// registered for later tests.
	FInputBindingManager::Get().RemoveContextByName(TEXT("BuilderTest"));
}
