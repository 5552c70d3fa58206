// The Layers panel: its list of the level's layers and its context menu with the module's extenders.
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "LayersModule.h"
#include "Modules/ModuleManager.h"
#include "SLayersView.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	/** The first widget of that type in the subtree, depth first. */
	TSharedPtr<SWidget> FindWidgetOfType(const TSharedRef<SWidget>& Root, const FName Type)
	{
		// The root is tested before its children, so a search that starts at a widget of the
		// wanted type returns that widget.
		if (Root->GetType() == Type)
		{
			return Root;
		}
		FChildren* Children = Root->GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			if (TSharedPtr<SWidget> Found = FindWidgetOfType(Children->GetChildAt(Index), Type))
			{
				return Found;
			}
		}
		return nullptr;
	}

	FPointerEvent RightClick()
	{
		// The position equals the last position, so the event carries no movement, and no button
		// is listed as still pressed, as on a release.
		return FPointerEvent(0, FVector2D(10.0, 10.0), FVector2D(10.0, 10.0), TSet<FKey>(), EKeys::RightMouseButton, 0.0f, FModifierKeysState());
	}

	/** The open context menu's blocks as "heading:..", "entry:..", "sub:..", "separator". */
	TArray<FString> DescribeOpenMenu(SLayersListView& List)
	{
		TArray<FString> Items;
		const TSharedPtr<SWidget> Menu = List.GetLastContextMenu();
		// With no menu, or no multi box inside it, the result is empty, so a comparison with the
		// expected blocks fails and shows the difference.
		if (!Menu.IsValid())
		{
			return Items;
		}
		const TSharedPtr<SWidget> BoxWidget = FindWidgetOfType(Menu.ToSharedRef(), TEXT("SMultiBoxWidget"));
		if (!BoxWidget.IsValid())
		{
			return Items;
		}
		// The static cast checks nothing itself; it relies on the type name matched by the search
		// above.
		for (const TSharedRef<const FMultiBlock>& Block : StaticCastSharedPtr<SMultiBoxWidget>(BoxWidget)->GetMultiBox()->GetBlocks())
		{
			switch (Block->GetType())
			{
			case EMultiBlockType::Heading: Items.Add(TEXT("heading:") + Block->GetLabel().ToString()); break;
			case EMultiBlockType::Separator: Items.Add(TEXT("separator")); break;
			// Block types other than heading and separator count as entries. The inner parentheses
			// are needed: + binds tighter than ?:, so without them a submenu would lose its label.
			default: Items.Add((Block->IsSubMenu() ? TEXT("sub:") : TEXT("entry:")) + Block->GetLabel().ToString());
			}
		}
		return Items;
	}

	class FLayersPanelTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			LayersModule = &FModuleManager::LoadModuleChecked<FLayersModule>("Layers");
			World = NewObject<UWorld>(GetTransientPackage());
			// The layers are added and the world made current before the browser is created,
			// because the tests read the list without asking for a refresh.
			for (const TCHAR* Name : { TEXT("Buildings"), TEXT("树木"), TEXT("Lights") })
			{
				ULayer* Layer = NewObject<ULayer>(World);
				Layer->SetLayerName(Name);
				World->Layers.Add(Layer);
			}
			GWorld = World;
			Browser = LayersModule->CreateLayerBrowser();
			List = StaticCastSharedPtr<SLayersListView>(FindWidgetOfType(Browser.ToSharedRef(), TEXT("SLayersListView")));
			// A fatal failure in SetUp keeps the test body from running, so the tests may use List
			// without checking it.
			ASSERT_TRUE(List.IsValid());
		}

		void TearDown() override
		{
			FSlateApplication::Get().DismissAllMenus();
			// The extenders belong to the module, which outlives the fixture. Left in place, they
			// would add to the next test's menu and call lambdas that refer to locals already
			// gone.
			LayersModule->GetAllLayersMenuExtenders().Reset();
			GWorld = nullptr;
		}

		FLayersModule* LayersModule = nullptr;
		UWorld* World = nullptr;
		TSharedPtr<SWidget> Browser;
		TSharedPtr<SLayersListView> List;
	};
}

TEST_F(FLayersPanelTest, TheListIsAnSLayersListViewOfTheLevelsLayersInOrder)
{
	EXPECT_EQ(List->GetType(), FName(TEXT("SLayersListView")));
	TArray<FName> Names;
	for (const TSharedPtr<FLayerViewModel>& Item : List->GetItems())
	{
		Names.Add(Item->GetDataSource()->GetLayerName());
	}
	EXPECT_EQ(Names, (TArray<FName>{ FName(TEXT("Buildings")), FName(TEXT("树木")), FName(TEXT("Lights")) }));
	// The list sits inside the panel's SLayersView.
	const TSharedPtr<SWidget> View = FindWidgetOfType(Browser.ToSharedRef(), TEXT("SLayersView"));
	ASSERT_TRUE(View.IsValid());
	// Compares identity, not just type: the list inside the view must be the very widget that
	// SetUp found.
	EXPECT_EQ(FindWidgetOfType(View.ToSharedRef(), TEXT("SLayersListView")), StaticCastSharedPtr<SWidget>(List));
}

TEST_F(FLayersPanelTest, EveryRightClickAsksEveryExtenderWithThePanelsCommandList)
{
	TArray<const FUICommandList*> SeenLists;
	int32 Calls = 0;
	LayersModule->GetAllLayersMenuExtenders().Add(FLayersModule::FLayersMenuExtender::CreateLambda([&SeenLists, &Calls](const TSharedRef<FUICommandList> CommandList)
	{
		++Calls;
		SeenLists.Add(&CommandList.Get());
		TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		// The inner lambda copies the current value of Calls, so each menu keeps its own number:
		// "Build 1" for the first click, "Build 2" for the second.
		Extender->AddMenuExtension(TEXT("LayersCreate"), EExtensionHook::Before, CommandList, FMenuExtensionDelegate::CreateLambda([Calls](FMenuBuilder& Builder)
		{
			Builder.BeginSection(TEXT("Added"), FText::FromString(TEXT("青石")));
			Builder.AddMenuEntry(FText::FromString(FString::Printf(TEXT("Build %d"), Calls)), FText::GetEmpty(), FSlateIcon(), FUIAction());
			Builder.EndSection();
		}));
		return Extender;
	}));
	// An unbound extender sits beside the bound one; the panel has to pass over it without
	// executing it.
	LayersModule->GetAllLayersMenuExtenders().Add(FLayersModule::FLayersMenuExtender());

	EXPECT_TRUE(List->OnMouseButtonUp(FGeometry(), RightClick()).IsEventHandled());
	// The Before hook puts the added section ahead of the engine's own, and the separator appears
	// where the second section begins.
	EXPECT_EQ(DescribeOpenMenu(*List), (TArray<FString>{ TEXT("heading:青石"), TEXT("entry:Build 1"), TEXT("separator"), TEXT("heading:Layers"), TEXT("entry:Create Empty Layer") }));
	List->OnMouseButtonUp(FGeometry(), RightClick());
	EXPECT_EQ(Calls, 2);
	// Index 1 is the entry after the added heading. It reads "Build 2" because the extender is
	// asked again on each click.
	EXPECT_EQ(DescribeOpenMenu(*List)[1], FString(TEXT("entry:Build 2")));
	ASSERT_EQ(SeenLists.Num(), 2);
	// The addresses are equal, so both clicks were given the same command list.
	EXPECT_EQ(SeenLists[0], SeenLists[1]);
}

TEST_F(FLayersPanelTest, WithoutExtendersTheMenuHoldsOnlyTheEnginesSection)
{
	List->OnMouseButtonUp(FGeometry(), RightClick());
	// No separator here: a lone section has nothing before it to be set apart from.
	EXPECT_EQ(DescribeOpenMenu(*List), (TArray<FString>{ TEXT("heading:Layers"), TEXT("entry:Create Empty Layer") }));
}

TEST_F(FLayersPanelTest, ARowWhoseLayerIsGoneNamesNone)
{
	// The shared pointer keeps the row alive while its layer is destroyed.
	const TSharedPtr<FLayerViewModel> Item = List->GetItems()[1];
	World->Layers[1]->MarkAsGarbage();
	// The row must not keep its layer alive: after collection its data source is invalid, and the
	// name falls back to None.
	CollectGarbage();
	EXPECT_FALSE(Item->GetDataSource().IsValid());
	EXPECT_EQ(Item->GetFName(), FName(NAME_None));
}
