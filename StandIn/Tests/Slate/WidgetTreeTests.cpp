/*
 * Builds small widget trees with the declarative SNew and SAssignNew syntax and checks what the
 * finished widgets report: type names, parent and child links, slots, invalidation counts and
 * bound attributes. The widgets are examined directly, without a window or an application around
 * them. TypeOf and ChildOf shorten the walk down a tree, and SLabelledValue supplies a compound
 * widget with arguments of its own. Each test builds its own widgets; what they have in common is
 * the one shared null widget.
 */
#include <gtest/gtest.h>

#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SListView.h"

namespace
{
	// Serves as the element type of the list view cases, where only the spelling of the type
	// matters.
	struct FItem
	{
		FString Name;
	};

	/** A user widget with its own arguments, as plug-ins write them. */
	class SLabelledValue : public SCompoundWidget
	{
	public:
		// The initialisers cover arguments left out at the call: the bare SNew(SLabelledValue) in
		// the first test gets an empty label and a count of 0.
		SLATE_BEGIN_ARGS(SLabelledValue)
			: _Label()
			, _Count(0)
			{
			}
			SLATE_ARGUMENT(FText, Label)
			SLATE_ARGUMENT(int32, Count)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs)
		{
			// The count text is bound to a method of this widget, so the number has to sit in a
			// member that outlives the arguments.
			Count = InArgs._Count;
			// The label is handed over once as a value, while the count is bound to a getter, so a
			// later change of Count shows without rebuilding anything. The label is child 0 of the
			// row and the count child 1; the test below finds the count by that index.
			ChildSlot
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot().AutoWidth()
				[
					SAssignNew(LabelBlock, STextBlock).Text(InArgs._Label)
				]
				+ SHorizontalBox::Slot().FillWidth(1.0f)
				[
					SNew(STextBlock).Text(this, &SLabelledValue::GetCountText)
				]
			];
		}

		FText GetCountText() const { return FText::AsNumber(Count); }

		int32 Count = 0;
		TSharedPtr<STextBlock> LabelBlock;
	};

	FString TypeOf(const TSharedRef<SWidget>& Widget)
	{
		return Widget->GetTypeAsString();
	}

	// Makes no range check of its own: Index has to be below GetChildren()->Num(), which is why
	// several callers assert the count first.
	TSharedRef<SWidget> ChildOf(const TSharedRef<SWidget>& Widget, int32 Index)
	{
		return Widget->GetChildren()->GetChildAt(Index);
	}
}

TEST(SlateWidgetTree, TypeIsTheTokenWrittenInSNew)
{
	using FItemPtr = TSharedPtr<FItem>;
	// Declared before Cases, so it is destroyed after the list views that were given its address.
	TArray<FItemPtr> Items;
	struct FCase
	{
		TSharedRef<SWidget> Widget;
		const TCHAR* ExpectedType;
	};
	// The last three cases name one and the same C++ type in three spellings. Their expected names
	// differ, so the name has to come from the text written in the macro, with its spaces and
	// alias, and not from the compiled type.
	const FCase Cases[] = {
		{ SNew(STextBlock), TEXT("STextBlock") },
		{ SNew(SHorizontalBox), TEXT("SHorizontalBox") },
		{ SNew(SLabelledValue), TEXT("SLabelledValue") },
		{ SNew(SListView<TSharedPtr<FItem>>).ListItemsSource(&Items), TEXT("SListView<TSharedPtr<FItem>>") },
		{ SNew(SListView< TSharedPtr< FItem > >).ListItemsSource(&Items), TEXT("SListView< TSharedPtr< FItem > >") },
		{ SNew(SListView<FItemPtr>), TEXT("SListView<FItemPtr>") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(TypeOf(Case.Widget), FString(Case.ExpectedType));
		EXPECT_EQ(Case.Widget->GetType(), FName(Case.ExpectedType));
	}
	EXPECT_EQ(SNullWidget::NullWidget->GetTypeAsString(), FString(TEXT("SNullWidget")));
}

TEST(SlateWidgetTree, SAssignNewExposesTheWidgetAndKeepsTheToken)
{
	// The receiving pointer may be of a base class or weak. The reported type must still be that
	// of the created widget, not that of the pointer.
	TSharedPtr<SWidget> AsBase;
	TSharedPtr<STextBlock> AsText;
	TWeakPtr<SHorizontalBox> AsWeak;
	SAssignNew(AsBase, STextBlock).Text(FText::FromString(TEXT("a")));
	SAssignNew(AsText, STextBlock).Text(FText::FromString(TEXT("b")));
	// A weak pointer keeps nothing alive, so Box holds the returned reference; otherwise the
	// widget would be gone by the time of Pin() below.
	const TSharedRef<SHorizontalBox> Box = SAssignNew(AsWeak, SHorizontalBox);
	ASSERT_TRUE(AsBase.IsValid());
	EXPECT_EQ(AsBase->GetTypeAsString(), FString(TEXT("STextBlock")));
	EXPECT_EQ(AsText->GetText().ToString(), FString(TEXT("b")));
	EXPECT_EQ(AsWeak.Pin().Get(), &Box.Get());
	// Only the file name and the opening bracket are compared, so moving lines does no harm, but
	// renaming this source file does.
	EXPECT_TRUE(AsText->GetReadableLocation().StartsWith(TEXT("WidgetTreeTests.cpp(")));
}

TEST(SlateWidgetTree, ChildrenAndParentsFollowTheDeclaration)
{
	// Both are filled while the Root expression is evaluated. Comparing their addresses later
	// shows that the tree holds these very widgets.
	TSharedPtr<STextBlock> Left;
	TSharedPtr<SImage> Right;
	const TSharedRef<SBorder> Root = SNew(SBorder)
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight()
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot().AutoWidth()[SAssignNew(Left, STextBlock)]
				+ SHorizontalBox::Slot()[SAssignNew(Right, SImage)]
			]
			+ SVerticalBox::Slot()[SNew(SSpacer)]
		];

	// An assertion rather than an expectation, because ChildOf must not be reached with an index
	// past the end.
	ASSERT_EQ(Root->GetChildren()->Num(), 1);
	const TSharedRef<SWidget> Column = ChildOf(Root, 0);
	EXPECT_EQ(TypeOf(Column), FString(TEXT("SVerticalBox")));
	ASSERT_EQ(Column->GetChildren()->Num(), 2);
	const TSharedRef<SWidget> Row = ChildOf(Column, 0);
	EXPECT_EQ(TypeOf(Row), FString(TEXT("SHorizontalBox")));
	EXPECT_EQ(TypeOf(ChildOf(Column, 1)), FString(TEXT("SSpacer")));
	ASSERT_EQ(Row->GetChildren()->Num(), 2);
	EXPECT_EQ(&ChildOf(Row, 0).Get(), Left.Get());
	EXPECT_EQ(&ChildOf(Row, 1).Get(), Right.Get());

	// The links are followed upwards from the leaf; Root ends the chain because it was put into
	// nothing.
	EXPECT_EQ(Left->GetParentWidget().Get(), &Row.Get());
	EXPECT_EQ(Row->GetParentWidget().Get(), &Column.Get());
	EXPECT_EQ(Column->GetParentWidget().Get(), &Root.Get());
	EXPECT_FALSE(Root->GetParentWidget().IsValid());
	EXPECT_EQ(Left->GetChildren()->Num(), 0);
	// The shared null widget never takes a parent.
	const TSharedRef<SBorder> Empty = SNew(SBorder);
	// A border without content still has something at index 0, the null widget. That one object
	// can sit in many containers at once, so no single parent would be right for it.
	EXPECT_EQ(TypeOf(ChildOf(Empty, 0)), FString(TEXT("SNullWidget")));
	EXPECT_FALSE(SNullWidget::NullWidget->GetParentWidget().IsValid());
}

TEST(SlateWidgetTree, UserWidgetArgumentsAndBoundChildren)
{
	const TSharedRef<SLabelledValue> Widget = SNew(SLabelledValue).Label(FText::FromString(TEXT("图层"))).Count(3);
	EXPECT_EQ(Widget->LabelBlock->GetText().ToString(), FString(TEXT("图层")));
	const TSharedRef<SWidget> Row = ChildOf(Widget, 0);
	// The static cast checks nothing: index 1 is a text block only because Construct puts the
	// count in the second slot. A new order there must be followed here.
	const TSharedRef<STextBlock> CountText = StaticCastSharedRef<STextBlock>(ChildOf(Row, 1));
	EXPECT_EQ(CountText->GetText().ToString(), FString(TEXT("3")));
	// Written straight to the member, with no call on the text block. Its bound getter is asked
	// again, so the text goes from 3 to 12.
	Widget->Count = 12;
	EXPECT_EQ(CountText->GetText().ToString(), FString(TEXT("12")));
}

TEST(SlateWidgetTree, SlotsAddedWhileLiveJoinAtTheEndOfTheStatement)
{
	SHorizontalBox::FSlot* FirstSlot = nullptr;
	const TSharedRef<SHorizontalBox> Row = SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().Expose(FirstSlot).AutoWidth()[SNew(STextBlock).Text(FText::FromString(TEXT("first")))];
	ASSERT_NE(FirstSlot, nullptr);
	EXPECT_EQ(FirstSlot->GetSizeRule(), ESizeRule::SizeRule_Auto);
	// Building the row may already have counted, so only growth over this value is checked.
	const int32 InvalidationsBefore = Row->GetInvalidationCount();

	TSharedPtr<SImage> Icon;
	SHorizontalBox::FSlot* AddedSlot = nullptr;
	// The temporary returned by AddSlot gathers the chained settings, and the slot joins the row
	// when that temporary ends with the statement. The checks on the row therefore come after the
	// semicolon.
	Row->AddSlot()
		.AutoWidth()
		.HAlign(HAlign_Left)
		.Padding(FMargin(8, 0, 0, 0))
		.Expose(AddedSlot)
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[SAssignNew(Icon, SImage)]
		];
	ASSERT_EQ(Row->NumSlots(), 2);
	ASSERT_NE(AddedSlot, nullptr);
	EXPECT_EQ(&Row->GetSlot(1), AddedSlot);
	EXPECT_EQ(AddedSlot->GetSizeRule(), ESizeRule::SizeRule_Auto);
	EXPECT_EQ(AddedSlot->GetHorizontalAlignment(), HAlign_Left);
	EXPECT_EQ(AddedSlot->GetPadding(), FMargin(8, 0, 0, 0));
	EXPECT_EQ(AddedSlot->GetWidget()->GetParentWidget().Get(), &Row.Get());
	EXPECT_EQ(Icon->GetParentWidget()->GetParentWidget().Get(), &Row.Get());
	EXPECT_GT(Row->GetInvalidationCount(), InvalidationsBefore);

	// Inserting at 0 pushes the two existing slots to 1 and 2. FillWidth sets the size value and
	// the stretch rule together, so both are checked.
	Row->InsertSlot(0).FillWidth(2.0f)[SNew(SSpacer)];
	ASSERT_EQ(Row->NumSlots(), 3);
	EXPECT_EQ(TypeOf(ChildOf(Row, 0)), FString(TEXT("SSpacer")));
	EXPECT_FLOAT_EQ(Row->GetSlot(0).GetSizeValue(), 2.0f);
	EXPECT_EQ(Row->GetSlot(0).GetSizeRule(), ESizeRule::SizeRule_Stretch);
}

TEST(SlateWidgetTree, RemovingASlotDetachesItsWidget)
{
	TSharedPtr<STextBlock> Text;
	const TSharedRef<SVerticalBox> Column = SNew(SVerticalBox)
		+ SVerticalBox::Slot()[SAssignNew(Text, STextBlock)]
		+ SVerticalBox::Slot()[SNew(SSpacer)];
	// The result is the index the widget had. Text still holds the widget, so its parent link can
	// be examined after the removal; a second removal finds nothing.
	EXPECT_EQ(Column->RemoveSlot(Text.ToSharedRef()), 0);
	EXPECT_EQ(Column->NumSlots(), 1);
	EXPECT_FALSE(Text->GetParentWidget().IsValid());
	EXPECT_EQ(Column->RemoveSlot(Text.ToSharedRef()), INDEX_NONE);
	Column->ClearChildren();
	EXPECT_EQ(Column->GetChildren()->Num(), 0);
}

TEST(SlateWidgetTree, ReplacingContentMovesTheParent)
{
	TSharedPtr<STextBlock> First;
	const TSharedRef<SBox> Box = SNew(SBox)[SAssignNew(First, STextBlock)];
	const TSharedRef<STextBlock> Second = SNew(STextBlock);
	// Two links have to change here: the old content loses its parent and the new one gains it.
	// First keeps the old widget alive for that check.
	Box->SetContent(Second);
	EXPECT_FALSE(First->GetParentWidget().IsValid());
	EXPECT_EQ(Second->GetParentWidget().Get(), &Box.Get());
	EXPECT_EQ(&Box->GetContent().Get(), &Second.Get());
}

TEST(SlateWidgetTree, InvalidateRecordsReasons)
{
	const TSharedRef<STextBlock> Text = SNew(STextBlock);
	const int32 Before = Text->GetInvalidationCount();
	Text->Invalidate(EInvalidateWidgetReason::Layout);
	EXPECT_EQ(Text->GetInvalidationCount(), Before + 1);
	// Reasons are flags, so one bit is tested and others may be set beside it.
	EXPECT_TRUE(EnumHasAnyFlags(Text->GetInvalidationReasons(), EInvalidateWidgetReason::Layout));
}

TEST(SlateWidgetTree, BaseArgumentsApplyToEveryWidget)
{
	// The lambda captures this by reference, so flipping it changes the visibility without a call
	// on the widget. It is declared before Text in order to outlive it.
	bool bVisible = false;
	const TSharedRef<STextBlock> Text = SNew(STextBlock)
		.ToolTipText(FText::FromString(TEXT("tip")))
		.IsEnabled(false)
		.Tag(TEXT("Marker"))
		.Visibility_Lambda([&bVisible]() { return bVisible ? EVisibility::Visible : EVisibility::Collapsed; });
	EXPECT_EQ(Text->GetToolTipText().ToString(), FString(TEXT("tip")));
	EXPECT_FALSE(Text->IsEnabled());
	EXPECT_EQ(Text->GetTag(), FName(TEXT("Marker")));
	EXPECT_EQ(Text->GetVisibility(), EVisibility::Collapsed);
	bVisible = true;
	EXPECT_EQ(Text->GetVisibility(), EVisibility::Visible);

	// IsEnabled gives the button's own setting, while IsInteractable also takes the disabled
	// border above it into account; hence the two different answers.
	const TSharedRef<SBorder> Disabled = SNew(SBorder).IsEnabled(false)[SNew(SButton)];
	EXPECT_FALSE(ChildOf(Disabled, 0)->IsInteractable());
	EXPECT_TRUE(ChildOf(Disabled, 0)->IsEnabled());
}
