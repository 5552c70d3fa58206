/*
 * Checks the basic Slate widgets by building them with the declarative syntax and reading back
 * what they hold. Input is mostly sent straight to a widget's own event handlers, so most tests
 * need no running application; the last one creates it, because a combo box menu opens there as a
 * real window. Handlers write into local counters and arrays, which show whether an event fired,
 * how often and with what value. Bound attributes read locals by reference, so those locals have
 * to outlive the widget's use of them.
 */
#include <gtest/gtest.h>

#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// The current and last positions are equal, so the event carries no movement. The third
	// modifier flag is left Control.
	FPointerEvent MouseEvent(const FKey& Button, bool bControl = false)
	{
		const FModifierKeysState Modifiers(false, false, bControl, false, false, false, false, false, false);
		return FPointerEvent(0, FVector2D(10.0, 10.0), FVector2D(10.0, 10.0), TSet<FKey>(), Button, 0.0f, Modifiers);
	}

	// Sends a press and then a release of the same button directly to the widget, bypassing the
	// application's hit testing and routing.
	void Click(SWidget& Widget, const FKey& Button = EKeys::LeftMouseButton)
	{
		Widget.OnMouseButtonDown(FGeometry(), MouseEvent(Button));
		Widget.OnMouseButtonUp(FGeometry(), MouseEvent(Button));
	}
}

TEST(SlateWidgets, TextBlockTextFontAndColour)
{
	FText Bound = FText::FromString(TEXT("one"));
	const TSharedRef<STextBlock> Text = SNew(STextBlock)
		.Text_Lambda([&Bound]() { return Bound; })
		.Font(FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 9))
		.ColorAndOpacity(FLinearColor(1.0f, 0.35f, 0.35f, 1.0f));
	EXPECT_EQ(Text->GetText().ToString(), FString(TEXT("one")));
	// The text is bound to a lambda, so changing the local is enough for GetText to return the new
	// value.
	Bound = FText::FromString(TEXT("青石鹤"));
	EXPECT_EQ(Text->GetText().ToString(), FString(TEXT("青石鹤")));
	EXPECT_EQ(Text->GetFont().TypefaceFontName, FName(TEXT("Bold")));
	EXPECT_FLOAT_EQ(Text->GetFont().Size, 9.0f);
	EXPECT_EQ(Text->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(1.0f, 0.35f, 0.35f, 1.0f));

	// SetText replaces the binding: the result is "fixed" although Bound still holds the earlier
	// text.
	Text->SetText(FText::FromString(TEXT("fixed")));
	EXPECT_EQ(Text->GetText().ToString(), FString(TEXT("fixed")));

	const TSharedRef<STextBlock> Plain = SNew(STextBlock);
	EXPECT_TRUE(Plain->GetText().IsEmpty());
	EXPECT_EQ(Plain->GetFont().TypefaceFontName, FName(TEXT("Regular")));
	// Without a colour argument the block takes its colour from the foreground, which counts as
	// not specified.
	EXPECT_FALSE(Plain->GetColorAndOpacity().IsColorSpecified());
}

TEST(SlateWidgets, ButtonWithTextShowsATextBlockAndClicks)
{
	int32 Clicks = 0;
	const TSharedRef<SButton> Button = SNew(SButton)
		.Text(FText::FromString(TEXT("开始导出")))
		.OnClicked_Lambda([&Clicks]() { ++Clicks; return FReply::Handled(); });
	// The Text argument makes the button build its own text block as its single child. The assert
	// stops the test before an absent child is accessed.
	ASSERT_EQ(Button->GetChildren()->Num(), 1);
	const TSharedRef<SWidget> Content = Button->GetChildren()->GetChildAt(0);
	EXPECT_EQ(Content->GetTypeAsString(), FString(TEXT("STextBlock")));
	EXPECT_EQ(StaticCastSharedRef<STextBlock>(Content)->GetText().ToString(), FString(TEXT("开始导出")));

	Button->SimulateClick();
	EXPECT_EQ(Clicks, 1);
	Click(*Button);
	EXPECT_EQ(Clicks, 2);
	// A right click runs through both handlers but leaves the count at 2, since the button reacts
	// to the left one.
	Click(*Button, EKeys::RightMouseButton);
	EXPECT_EQ(Clicks, 2);
	// Releasing without pressing first is not a click.
	Button->OnMouseButtonUp(FGeometry(), MouseEvent(EKeys::LeftMouseButton));
	EXPECT_EQ(Clicks, 2);
	// A disabled button ignores even a complete left click, so the total remains 2 from the
	// simulated click and the first real one.
	Button->SetEnabled(false);
	Click(*Button);
	EXPECT_EQ(Clicks, 2);
}

TEST(SlateWidgets, ButtonContentSlotWinsOverText)
{
	// Both a text and a content slot are given; the slot takes the place that the text block would
	// have had.
	const TSharedRef<SButton> Button = SNew(SButton).Text(FText::FromString(TEXT("ignored")))[SNew(SImage)];
	EXPECT_EQ(Button->GetChildren()->GetChildAt(0)->GetTypeAsString(), FString(TEXT("SImage")));
}

TEST(SlateWidgets, HyperlinkNavigatesOncePerClick)
{
	int32 Navigations = 0;
	// The link is handed the address of this style, and the check below compares addresses, so it
	// must be a reference and not a copy.
	const FHyperlinkStyle& Style = FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("HoverOnlyHyperlink"));
	const TSharedRef<SHyperlink> Link = SNew(SHyperlink)
		.Text(FText::FromString(TEXT("打包(pyd)")))
		.Style(&Style)
		.ToolTipText(FText::FromString(TEXT("tip")))
		.OnNavigate(FSimpleDelegate::CreateLambda([&Navigations]() { ++Navigations; }));
	EXPECT_EQ(Link->GetTypeAsString(), FString(TEXT("SHyperlink")));
	EXPECT_EQ(Link->GetHyperlinkStyle(), &Style);
	EXPECT_EQ(Link->GetToolTipText().ToString(), FString(TEXT("tip")));
	const TSharedRef<SWidget> Label = Link->GetChildren()->GetChildAt(0);
	EXPECT_EQ(Label->GetTypeAsString(), FString(TEXT("STextBlock")));
	EXPECT_EQ(StaticCastSharedRef<STextBlock>(Label)->GetText().ToString(), FString(TEXT("打包(pyd)")));

	Link->SimulateClick();
	EXPECT_EQ(Navigations, 1);
	Click(*Link);
	EXPECT_EQ(Navigations, 2);

	// No navigate handler is bound here. Clicking must still be harmless, and the style falls back
	// to the core style's "Hyperlink" entry.
	const TSharedRef<SHyperlink> Unbound = SNew(SHyperlink).Text(FText::FromString(TEXT("x")));
	Unbound->SimulateClick();
	EXPECT_EQ(Unbound->GetHyperlinkStyle(), &FCoreStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")));
}

TEST(SlateWidgets, BorderAndBoxKeepTheirArguments)
{
	const FSlateBrush* BorderBrush = FAppStyle::GetBrush(TEXT("Border"));
	const TSharedRef<SBorder> Border = SNew(SBorder)
		.BorderImage(BorderBrush)
		.BorderBackgroundColor(FLinearColor(0.5f, 0.5f, 0.5f, 0.12f))
		.Padding(8);
	EXPECT_EQ(Border->GetBorderImage(), BorderBrush);
	EXPECT_EQ(Border->GetBorderBackgroundColor().GetSpecifiedColor(), FLinearColor(0.5f, 0.5f, 0.5f, 0.12f));
	// A single padding number applies to all four sides, so 8 equals a uniform margin of 8.
	EXPECT_EQ(Border->GetPadding(), FMargin(8.0f));

	const TSharedRef<SBox> Box = SNew(SBox).Padding(14).MinDesiredWidth(640);
	EXPECT_EQ(Box->GetPadding(), FMargin(14.0f));
	EXPECT_TRUE(Box->GetMinDesiredWidth().IsSet());
	EXPECT_FLOAT_EQ(Box->GetMinDesiredWidth().Get(), 640.0f);
	// A minimum desired width is kept apart from a fixed width: setting 640 as the minimum leaves
	// the override unset.
	EXPECT_FALSE(Box->GetWidthOverride().IsSet());
}

TEST(SlateWidgets, ImageShowsItsBrush)
{
	const FSlateBrush* Package = FAppStyle::GetBrush(TEXT("Icons.Package"));
	const TSharedRef<SImage> Image = SNew(SImage).Image(Package).ColorAndOpacity(FSlateColor::UseForeground());
	EXPECT_EQ(Image->GetImage(), Package);
	EXPECT_EQ(Image->GetColorAndOpacity(), FSlateColor::UseForeground());
	// Null is an accepted image: the widget then holds no brush rather than falling back to a
	// default one.
	Image->SetImage(nullptr);
	EXPECT_EQ(Image->GetImage(), nullptr);
}

#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/SOverlay.h"

TEST(SlateWidgets, CheckBoxAsksForTheNextState)
{
	// One row of the table: the state the binding reports, and the state a click should ask for.
	// Undetermined asks for Checked, just as Unchecked does.
	struct FCase
	{
		ECheckBoxState Current;
		ECheckBoxState Requested;
	};
	const FCase Cases[] = {
		{ ECheckBoxState::Unchecked, ECheckBoxState::Checked },
		{ ECheckBoxState::Checked, ECheckBoxState::Unchecked },
		{ ECheckBoxState::Undetermined, ECheckBoxState::Checked },
	};
	for (const FCase& Case : Cases)
	{
		// The change handler records the request but never writes it back here, so the box keeps
		// showing the current state after the click.
		ECheckBoxState Bound = Case.Current;
		TArray<ECheckBoxState> Requests;
		const TSharedRef<SCheckBox> Box = SNew(SCheckBox)
			.IsChecked_Lambda([&Bound]() { return Bound; })
			.OnCheckStateChanged_Lambda([&Requests](ECheckBoxState NewState) { Requests.Add(NewState); });
		Click(*Box);
		ASSERT_EQ(Requests.Num(), 1);
		EXPECT_EQ(Requests[0], Case.Requested);
		// A bound box shows what its binding says, not what was asked for.
		EXPECT_EQ(Box->GetCheckedState(), Case.Current);
	}

	// Without a binding the box stores its own state, so a click does change what it shows.
	const TSharedRef<SCheckBox> Unbound = SNew(SCheckBox);
	EXPECT_FALSE(Unbound->IsChecked());
	Click(*Unbound);
	EXPECT_TRUE(Unbound->IsChecked());
	Unbound->SetEnabled(false);
	// The disabled box ignores this click; otherwise it would have toggled back to unchecked.
	Click(*Unbound);
	EXPECT_TRUE(Unbound->IsChecked());
}

TEST(SlateWidgets, EditableTextBoxTypingAndCommits)
{
	// Backs the box's text. Typing leaves it alone and just the commit handler writes to it, so
	// until a commit the typed text lives in the box.
	FText Stored = FText::FromString(TEXT("C:/Out"));
	TArray<FString> Changes;
	TArray<TPair<FString, ETextCommit::Type>> Commits;
	const TSharedRef<SEditableTextBox> Box = SNew(SEditableTextBox)
		.Text_Lambda([&Stored]() { return Stored; })
		.SelectAllTextWhenFocused(true)
		.OnTextChanged_Lambda([&Changes](const FText& Text) { Changes.Add(Text.ToString()); })
		.OnTextCommitted_Lambda([&Commits, &Stored](const FText& Text, ETextCommit::Type Type) { Commits.Add({ Text.ToString(), Type }); Stored = Text; });
	EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("C:/Out")));
	EXPECT_TRUE(Box->GetSelectAllTextWhenFocused());

	// Gaining focus selects the existing text, so the first typed character replaces "C:/Out"
	// instead of being added to it.
	Box->OnFocusReceived(FGeometry(), FFocusEvent(EFocusCause::Mouse));
	for (const TCHAR Character : FString(TEXT("D:/导出")))
	{
		Box->OnKeyChar(FGeometry(), FCharacterEvent(Character, FModifierKeysState(), 0, false));
	}
	EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("D:/导出")));
	// There is one change per character: "D:/导出" has five, and the first change is "D" alone,
	// which proves the old text was replaced.
	ASSERT_EQ(Changes.Num(), 5);
	EXPECT_EQ(Changes[0], FString(TEXT("D")));
	EXPECT_TRUE(Commits.IsEmpty());

	// Enter commits the whole text at once, and the handler stores it, so binding and box agree
	// again.
	Box->OnKeyDown(FGeometry(), FKeyEvent(EKeys::Enter, FModifierKeysState(), 0, false, 0, 0));
	ASSERT_EQ(Commits.Num(), 1);
	EXPECT_EQ(Commits[0].Key, FString(TEXT("D:/导出")));
	EXPECT_EQ(Commits[0].Value, ETextCommit::OnEnter);

	// Focus selects everything once more, so typing x leaves just "x" and not the old path with x
	// at its end.
	Box->OnFocusReceived(FGeometry(), FFocusEvent(EFocusCause::Mouse));
	Box->OnKeyChar(FGeometry(), FCharacterEvent(TEXT('x'), FModifierKeysState(), 0, false));
	// Losing focus commits as well. The mouse as cause is reported as the user moving focus, which
	// lets a handler tell it from Enter.
	Box->OnFocusLost(FFocusEvent(EFocusCause::Mouse));
	ASSERT_EQ(Commits.Num(), 2);
	EXPECT_EQ(Commits[1].Key, FString(TEXT("x")));
	EXPECT_EQ(Commits[1].Value, ETextCommit::OnUserMovedFocus);
}

TEST(SlateWidgets, UniformGridAndOverlaySlots)
{
	// Slot arguments are column first, then row, so Slot(1, 2) sits in column 1 of row 2.
	const TSharedRef<SUniformGridPanel> Grid = SNew(SUniformGridPanel)
		.SlotPadding(FMargin(6, 3, 6, 3))
		+ SUniformGridPanel::Slot(0, 0)[SNew(STextBlock)]
		+ SUniformGridPanel::Slot(1, 2).HAlign(HAlign_Right)[SNew(SImage)];
	EXPECT_EQ(Grid->GetSlotPadding(), FMargin(6, 3, 6, 3));
	ASSERT_EQ(Grid->NumSlots(), 2);
	EXPECT_EQ(Grid->GetSlot(1).GetColumn(), 1);
	EXPECT_EQ(Grid->GetSlot(1).GetRow(), 2);
	EXPECT_EQ(Grid->GetSlot(1).GetHorizontalAlignment(), HAlign_Right);
	// The counts are the highest index plus one: column 1 gives 2 columns and row 2 gives 3 rows,
	// even though just two cells are filled.
	EXPECT_EQ(Grid->GetNumColumns(), 2);
	EXPECT_EQ(Grid->GetNumRows(), 3);
	// A slot added after construction goes to the end of the children, at index 2, and its widget
	// gets the grid as parent.
	Grid->AddSlot(2, 0)[SNew(SButton)];
	EXPECT_EQ(Grid->GetChildren()->GetChildAt(2)->GetParentWidget().Get(), &Grid.Get());

	const TSharedRef<SOverlay> Overlay = SNew(SOverlay)
		+ SOverlay::Slot()[SNew(SImage)]
		+ SOverlay::Slot().VAlign(VAlign_Bottom)[SNew(STextBlock)];
	EXPECT_EQ(Overlay->GetNumWidgets(), 2);
	// Overlay children keep the order of declaration, so the text block is at index 1.
	EXPECT_EQ(Overlay->GetChildren()->GetChildAt(1)->GetTypeAsString(), FString(TEXT("STextBlock")));
}

#include "Framework/Application/SlateApplication.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/SWindow.h"

namespace
{
	using FOption = TSharedPtr<FString>;

	// Holds the options and records selection changes. Combo boxes get a pointer to the options,
	// and those from Make also capture this fixture, so it has to outlive them and must not be
	// moved.
	struct FComboFixture
	{
		FComboFixture()
		{
			for (const TCHAR* Name : { TEXT("FBX_2011"), TEXT("FBX_2016"), TEXT("FBX_2020") })
			{
				Options.Add(MakeShared<FString>(Name));
			}
		}

		// Builds a combo box with a fixed text as its face, independent of the selection. Initial
		// must be one of the pointers in Options, or null for no selection.
		TSharedRef<SComboBox<FOption>> Make(FOption Initial)
		{
			return SNew(SComboBox<FOption>)
				.OptionsSource(&Options)
				.InitiallySelectedItem(Initial)
				.OnGenerateWidget_Lambda([](FOption Item) -> TSharedRef<SWidget> { return SNew(STextBlock).Text(FText::FromString(*Item)); })
				.OnSelectionChanged_Lambda([this](FOption Item, ESelectInfo::Type Info) { Changes.Add(Item); Infos.Add(Info); })
				[
					SNew(STextBlock).Text(FText::FromString(TEXT("face")))
				];
		}

		TArray<FOption> Options;
		// Changes and Infos are filled together: the same index gives the item and how it was
		// selected. A cleared selection adds a null item.
		TArray<FOption> Changes;
		TArray<ESelectInfo::Type> Infos;
	};
}

TEST(SlateWidgets, ComboBoxSelectsOptionsAndSignalsOnlyChanges)
{
	FComboFixture Fixture;
	// The initial selection is part of construction and sends no change signal.
	const TSharedRef<SComboBox<FOption>> Combo = Fixture.Make(Fixture.Options[2]);
	EXPECT_EQ(Combo->GetSelectedItem(), Fixture.Options[2]);
	EXPECT_TRUE(Fixture.Changes.IsEmpty());

	Combo->SetSelectedItem(Fixture.Options[0]);
	// Selecting the same item again is no change, so one signal is expected from the two calls.
	// Items compare by shared pointer, not by their text.
	Combo->SetSelectedItem(Fixture.Options[0]);
	ASSERT_EQ(Fixture.Changes.Num(), 1);
	EXPECT_EQ(Fixture.Changes[0], Fixture.Options[0]);
	EXPECT_EQ(Fixture.Infos[0], ESelectInfo::Direct);

	// The face is the button's content; the options are rows of the menu's list.
	const TSharedRef<SWidget> Button = Combo->GetChildren()->GetChildAt(0);
	EXPECT_EQ(Button->GetTypeAsString(), FString(TEXT("SButton")));
	const TSharedPtr<SListView<FOption>> List = Combo->GetComboListView();
	// The list has a row for each of the three options even before the menu is opened.
	ASSERT_EQ(List->GetNumGeneratedChildren(), 3);

	// Picking a row as the user does selects it and closes the menu.
	Combo->SetIsOpen(true);
	EXPECT_TRUE(Combo->IsOpen());
	// Rows follow the order of the options, so child 1 stands for "FBX_2016".
	const TSharedRef<SWidget> Row = List->GetItemsPanel()->GetChildren()->GetChildAt(1);
	// This local hides the Click helper. A press alone is sent, because the row selects on button
	// down and the menu closes with it.
	const FPointerEvent Click(0, FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), TSet<FKey>(), EKeys::LeftMouseButton, 0.0f, FModifierKeysState());
	Row->OnMouseButtonDown(FGeometry(), Click);
	EXPECT_EQ(Combo->GetSelectedItem(), Fixture.Options[1]);
	ASSERT_EQ(Fixture.Changes.Num(), 2);
	EXPECT_EQ(Fixture.Infos[1], ESelectInfo::OnMouseClick);
	EXPECT_FALSE(Combo->IsOpen());

	Combo->ClearSelection();
	EXPECT_FALSE(Combo->GetSelectedItem().IsValid());
	// Clearing is signalled too, as the third change after the direct selection and the mouse
	// pick.
	EXPECT_EQ(Fixture.Changes.Num(), 3);
}

TEST(SlateWidgets, ComboBoxMenuOpensAsAMenuWindow)
{
	// The application must exist before the window is added. The inner block releases the window
	// and the combo box before Shutdown runs.
	FSlateApplication::Create();
	{
		FComboFixture Fixture;
		TSharedPtr<SComboBox<FOption>> Combo;
		// SAssignNew fills Combo while the widget is being placed in the window, which keeps a
		// handle to it. The fixture is declared first and so destroyed last, after the widgets
		// that point to its options.
		const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow)[SAssignNew(Combo, SComboBox<FOption>).OptionsSource(&Fixture.Options)]);
		Combo->GetButton()->SimulateClick();
		EXPECT_TRUE(Combo->IsOpen());
		ASSERT_EQ(Window->GetChildWindows().Num(), 1);
		// The menu's list belongs to the new child window, not to the window that holds the combo
		// box.
		EXPECT_EQ(FSlateApplication::Get().FindWidgetWindow(Combo->GetComboListView().ToSharedRef()), Window->GetChildWindows()[0]);
		// Dismissing menus through the application must both reset the combo box's open state and
		// remove the child window.
		FSlateApplication::Get().DismissAllMenus();
		EXPECT_FALSE(Combo->IsOpen());
		EXPECT_EQ(Window->GetChildWindows().Num(), 0);
	}
	FSlateApplication::Shutdown();
}
