/*
 * Checks how SListView and STreeView turn an item array into row widgets, and how code and mouse
 * input change the selection. The fixture owns the items and a log of selection signals; MakeList
 * connects both to a new list. Tests then act on the list or on a row widget and compare the
 * selected items with the log. The views point at the source array instead of owning it, so after
 * a direct edit to the array a test must call RequestListRefresh. Trees follow the same pattern,
 * but their item list also depends on which nodes are expanded.
 */
#include <gtest/gtest.h>

#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STableRow.h"
#include "Widgets/Views/STreeView.h"

namespace
{
	// Items are compared by shared pointer, so two entries with the same name are still different
	// items. Children matters only to the tree test.
	struct FEntry
	{
		explicit FEntry(const TCHAR* InName) : Name(InName) {}
		FString Name;
		TArray<TSharedPtr<FEntry>> Children;
	};
	using FEntryPtr = TSharedPtr<FEntry>;

	struct FSelectionRecord
	{
		// Null when the selection was cleared.
		FEntryPtr Item;
		ESelectInfo::Type Info;
	};

	class FListFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			for (const TCHAR* Name : { TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D") })
			{
				Items.Add(MakeShared<FEntry>(Name));
			}
		}

		// The list keeps the address of Items and the lambda keeps this, so a list must not
		// outlive the fixture. Every list made here writes to the same Signals array.
		TSharedRef<SListView<FEntryPtr>> MakeList(ESelectionMode::Type Mode)
		{
			return SNew(SListView<FEntryPtr>)
				.ListItemsSource(&Items)
				.SelectionMode(Mode)
				.OnGenerateRow_Lambda([](FEntryPtr Item, const TSharedRef<STableViewBase>& Owner) -> TSharedRef<ITableRow>
				{
					return SNew(STableRow<FEntryPtr>, Owner)[SNew(STextBlock).Text(FText::FromString(Item->Name))];
				})
				.OnSelectionChanged_Lambda([this](FEntryPtr Item, ESelectInfo::Type Info) { Signals.Add({Item, Info}); });
		}

		// Index counts generated rows; it matches the index in Items as long as every item has a
		// row and the list is refreshed.
		static TSharedRef<SWidget> RowWidget(const TSharedRef<SListView<FEntryPtr>>& List, int32 Index)
		{
			return List->GetItemsPanel()->GetChildren()->GetChildAt(Index);
		}

		static FPointerEvent Mouse(const FKey& Button, bool bControl = false)
		{
			// The third flag is the left control key; the others stay off.
			const FModifierKeysState Modifiers(false, false, bControl, false, false, false, false, false, false);
			return FPointerEvent(0, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), TSet<FKey>(), Button, 0.0f, Modifiers);
		}

		TArray<FEntryPtr> Items;
		TArray<FSelectionRecord> Signals;
	};
}

TEST_F(FListFixture, RowsAreGeneratedChildrenInItemOrder)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::Multi);
	ASSERT_EQ(List->GetNumGeneratedChildren(), 4);
	EXPECT_EQ(List->GetItems().Num(), 4);
	const TSharedRef<SWidget> Panel = List->GetChildren()->GetChildAt(0);
	EXPECT_EQ(Panel->GetTypeAsString(), FString(TEXT("SListPanel")));
	EXPECT_EQ(Panel->GetParentWidget().Get(), &List.Get());
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		const TSharedRef<SWidget> Row = RowWidget(List, Index);
		// SNew records the type as it is spelled in the source, so the alias appears here and
		// renaming FEntryPtr would change this string.
		EXPECT_EQ(Row->GetTypeAsString(), FString(TEXT("STableRow<FEntryPtr>")));
		EXPECT_EQ(Row->GetParentWidget().Get(), &Panel.Get());
		const TSharedRef<SWidget> Text = Row->GetChildren()->GetChildAt(0);
		// The cast is unchecked and relies on MakeList's row generator putting an STextBlock
		// directly inside the row.
		EXPECT_EQ(StaticCastSharedRef<STextBlock>(Text)->GetText().ToString(), Items[Index]->Name);
		EXPECT_EQ(&List->WidgetFromItem(Items[Index])->AsWidget().Get(), &Row.Get());
	}

	Items.Add(MakeShared<FEntry>(TEXT("E")));
	// Adding to the source alone changes nothing; the fifth row appears only after the refresh.
	EXPECT_EQ(List->GetNumGeneratedChildren(), 4);
	List->RequestListRefresh();
	EXPECT_EQ(List->GetNumGeneratedChildren(), 5);
}

TEST_F(FListFixture, SelectedItemsKeepSelectionOrderAndEachChangeSignals)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::Multi);
	List->SetItemSelection(Items[2], true);
	List->SetItemSelection(Items[0], true, ESelectInfo::OnMouseClick);
	List->SetItemSelection(Items[3], true);
	const TArray<FEntryPtr> Selected = List->GetSelectedItems();
	ASSERT_EQ(Selected.Num(), 3);
	EXPECT_EQ(Selected[0], Items[2]);
	EXPECT_EQ(Selected[1], Items[0]);
	EXPECT_EQ(Selected[2], Items[3]);
	EXPECT_EQ(List->GetNumItemsSelected(), 3);
	ASSERT_EQ(Signals.Num(), 3);
	EXPECT_EQ(Signals[1].Info, ESelectInfo::OnMouseClick);
	EXPECT_EQ(Signals[2].Info, ESelectInfo::Direct);
	// The signal for selecting Items[3] carries Items[2], the first item of the selection, not the
	// one just added.
	EXPECT_EQ(Signals[2].Item, Items[2]);

	List->SetItemSelection(Items[0], false);
	EXPECT_FALSE(List->IsItemSelected(Items[0]));
	EXPECT_EQ(List->GetNumItemsSelected(), 2);
	EXPECT_EQ(Signals.Num(), 4);
}

TEST_F(FListFixture, ClearSelectionSignalsOnceAndOnlyWhenSomethingIsSelected)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::Multi);
	// Nothing is selected yet, so no signal may be sent.
	List->ClearSelection();
	EXPECT_EQ(Signals.Num(), 0);
	List->SetItemSelection(Items[1], true);
	List->SetItemSelection(Items[2], true);
	// Forgets the two signals from the set-up, so the count below belongs to ClearSelection alone.
	Signals.Reset();
	List->ClearSelection();
	ASSERT_EQ(Signals.Num(), 1);
	EXPECT_EQ(Signals[0].Info, ESelectInfo::Direct);
	EXPECT_FALSE(Signals[0].Item.IsValid());
	EXPECT_EQ(List->GetNumItemsSelected(), 0);
}

TEST_F(FListFixture, SelectionModeNoneIgnoresEverything)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::None);
	List->SetItemSelection(Items[0], true);
	List->SetSelection(Items[1]);
	List->ClearSelection();
	// The mouse route is tried as well as the calls from code, since a row handles clicks itself.
	RowWidget(List, 2)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton));
	EXPECT_EQ(List->GetNumItemsSelected(), 0);
	EXPECT_EQ(Signals.Num(), 0);
}

TEST_F(FListFixture, ClickingRowsSelectsAsTheUserWould)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::Multi);
	RowWidget(List, 1)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton));
	// Control adds to the selection, so it goes from {1} to {1, 3}, with one signal for each
	// click.
	RowWidget(List, 3)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton, /*bControl*/true));
	ASSERT_EQ(List->GetSelectedItems().Num(), 2);
	EXPECT_EQ(List->GetSelectedItems()[0], Items[1]);
	EXPECT_EQ(List->GetSelectedItems()[1], Items[3]);
	ASSERT_EQ(Signals.Num(), 2);
	EXPECT_EQ(Signals[0].Info, ESelectInfo::OnMouseClick);

	// A plain click replaces the selection; a control-click on a selected row deselects it.
	RowWidget(List, 0)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton));
	EXPECT_EQ(List->GetSelectedItems(), TArray<FEntryPtr>({ Items[0] }));
	RowWidget(List, 0)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton, true));
	EXPECT_EQ(List->GetNumItemsSelected(), 0);

	const TSharedRef<SListView<FEntryPtr>> Single = MakeList(ESelectionMode::Single);
	RowWidget(Single, 1)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton));
	// In single mode control does not extend the selection: the second click replaces row 1 with
	// row 2.
	RowWidget(Single, 2)->OnMouseButtonDown(FGeometry(), Mouse(EKeys::LeftMouseButton, true));
	EXPECT_EQ(Single->GetSelectedItems(), TArray<FEntryPtr>({ Items[2] }));
}

TEST_F(FListFixture, RefreshDropsSelectedItemsThatLeftTheSource)
{
	const TSharedRef<SListView<FEntryPtr>> List = MakeList(ESelectionMode::Multi);
	List->SetItemSelection(Items[1], true);
	List->SetItemSelection(Items[2], true);
	Signals.Reset();
	Items.RemoveAt(1);
	List->RequestListRefresh();
	// B was removed, so C has moved from index 2 to 1; Items[1] is now the selected item that
	// remains. Dropping B sends the one signal.
	EXPECT_EQ(List->GetSelectedItems(), TArray<FEntryPtr>({ Items[1] }));
	EXPECT_EQ(Signals.Num(), 1);
}

TEST_F(FListFixture, RightClickSelectsTheRowAndOpensTheContextMenu)
{
	int32 MenusMade = 0;
	// Built here rather than by MakeList, which has no context menu delegate. Without a
	// SelectionMode argument the list uses its default.
	const TSharedRef<SListView<FEntryPtr>> List = SNew(SListView<FEntryPtr>)
		.ListItemsSource(&Items)
		.OnGenerateRow_Lambda([](FEntryPtr Item, const TSharedRef<STableViewBase>& Owner) -> TSharedRef<ITableRow>
		{
			return SNew(STableRow<FEntryPtr>, Owner)[SNew(STextBlock).Text(FText::FromString(Item->Name))];
		})
		.OnContextMenuOpening_Lambda([&MenusMade]() -> TSharedPtr<SWidget> { ++MenusMade; return SNew(STextBlock); });
	// The right button acts on release, unlike the left-button clicks above, which select on
	// press.
	RowWidget(List, 2)->OnMouseButtonUp(FGeometry(), Mouse(EKeys::RightMouseButton));
	EXPECT_EQ(List->GetSelectedItems(), TArray<FEntryPtr>({ Items[2] }));
	EXPECT_EQ(MenusMade, 1);
	EXPECT_TRUE(List->GetLastContextMenu().IsValid());
}

TEST(SlateTreeView, RowsFollowExpansionDepthFirst)
{
	TArray<FEntryPtr> Roots = { MakeShared<FEntry>(TEXT("R1")), MakeShared<FEntry>(TEXT("R2")) };
	Roots[0]->Children = { MakeShared<FEntry>(TEXT("C1")), MakeShared<FEntry>(TEXT("C2")) };
	Roots[0]->Children[0]->Children = { MakeShared<FEntry>(TEXT("G1")) };
	const TSharedRef<STreeView<FEntryPtr>> Tree = SNew(STreeView<FEntryPtr>)
		.TreeItemsSource(&Roots)
		.OnGetChildren_Lambda([](FEntryPtr Item, TArray<FEntryPtr>& OutChildren) { OutChildren = Item->Children; })
		.OnGenerateRow_Lambda([](FEntryPtr Item, const TSharedRef<STableViewBase>& Owner) -> TSharedRef<ITableRow>
		{
			return SNew(STableRow<FEntryPtr>, Owner)[SNew(STextBlock).Text(FText::FromString(Item->Name))];
		});
	EXPECT_EQ(Tree->GetTypeAsString(), FString(TEXT("STreeView<FEntryPtr>")));
	// Lists the items the tree currently shows, in row order, each followed by a space.
	auto Names = [&Tree]()
	{
		FString Joined;
		for (const FEntryPtr& Item : Tree->GetItems())
		{
			Joined += Item->Name + TEXT(" ");
		}
		return Joined;
	};
	EXPECT_EQ(Names(), FString(TEXT("R1 R2 ")));
	Tree->SetItemExpansion(Roots[0], true);
	EXPECT_EQ(Names(), FString(TEXT("R1 C1 C2 R2 ")));
	// Expanding C1 puts G1 directly below it and before its sibling C2. No explicit refresh is
	// needed after SetItemExpansion.
	Tree->SetItemExpansion(Roots[0]->Children[0], true);
	EXPECT_EQ(Names(), FString(TEXT("R1 C1 G1 C2 R2 ")));
	EXPECT_EQ(Tree->GetNumGeneratedChildren(), 5);
	const TSharedPtr<ITableRow> GrandChildRow = Tree->WidgetFromItem(Roots[0]->Children[0]->Children[0]);
	ASSERT_TRUE(GrandChildRow.IsValid());
	// Roots have level 0, so R1, C1, G1 gives 2.
	EXPECT_EQ(GrandChildRow->GetIndentLevel(), 2);
	// The result is a flag and not a count: R1 has two children and the answer is 1.
	EXPECT_EQ(Tree->WidgetFromItem(Roots[0])->DoesItemHaveChildren(), 1);

	Tree->SetItemSelection(Roots[1], true);
	EXPECT_EQ(Tree->GetSelectedItems(), TArray<FEntryPtr>({ Roots[1] }));
	// C1 was never collapsed itself, yet G1 disappears too, because hiding a node hides everything
	// below it.
	Tree->SetItemExpansion(Roots[0], false);
	EXPECT_EQ(Names(), FString(TEXT("R1 R2 ")));
}
