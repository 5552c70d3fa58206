/*
 * Checks the desired sizes and child positions that Slate panels, text and input widgets compute,
 * against numbers worked out by hand. Most tests are tables of cases: each builds a widget, runs a
 * prepass so that desired sizes exist, and compares the outcome through ExpectSize or
 * ExpectPlaces. Arrange adds the second layout step, which hands a given space out to the
 * children. Spacers stand in for content wherever fonts and styles should not affect the result.
 * The expected text sizes rest on the Em9, Narrow9 and Line9 constants, so a change to the font
 * metric moves several tests together.
 */
#include <gtest/gtest.h>

#include "Fonts/FontMeasure.h"
#include "Layout/ArrangedChildren.h"
#include "Styling/CoreStyle.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <functional>

namespace
{
	struct FRect
	{
		double X, Y, Width, Height;
	};

	// A spacer's desired size is exactly what is passed in, so differences in the results come
	// from the panel under test.
	TSharedRef<SSpacer> Spacer(double Width, double Height, EVisibility Visibility = EVisibility::Visible)
	{
		return SNew(SSpacer).Size(FVector2D(Width, Height)).Visibility(Visibility);
	}

	/** Prepasses the widget, arranges it in a geometry of that size and returns its children's places (hidden ones included). */
	TArray<FRect> Arrange(const TSharedRef<SWidget>& Widget, const FVector2D& Allotted)
	{
		// Arranging reads the desired sizes cached by the prepass; without this call auto slots
		// and aligned children would have no size to go by.
		Widget->SlatePrepass(1.0f);
		FArrangedChildren Arranged(EVisibility::All);
		// The root sits at (1000, 2000) instead of the origin, so a child that lost its parent's
		// offset would land in a visibly wrong place.
		Widget->ArrangeChildren(FGeometry::MakeRoot(Allotted, FVector2D(1000.0, 2000.0)), Arranged);
		TArray<FRect> Places;
		for (const FArrangedWidget& Child : Arranged)
		{
			const FVector2D Position = Child.Geometry.GetAbsolutePosition() - FVector2D(1000.0, 2000.0);
			// At scale 1 the local position must equal the absolute one minus the root's offset.
			EXPECT_EQ(Child.Geometry.Position, Position);
			Places.Add({ Position.X, Position.Y, Child.Geometry.GetLocalSize().X, Child.Geometry.GetLocalSize().Y });
		}
		return Places;
	}

	void ExpectPlaces(const TArray<FRect>& Actual, std::initializer_list<FRect> Expected, const char* Case)
	{
		// A fatal assertion leaves this helper at once, which keeps the loop below from indexing
		// past the end of Actual. The calling test carries on.
		ASSERT_EQ(Actual.Num(), int32(Expected.size())) << Case;
		int32 Index = 0;
		for (const FRect& Want : Expected)
		{
			EXPECT_NEAR(Actual[Index].X, Want.X, 1e-3) << Case << " child " << Index;
			EXPECT_NEAR(Actual[Index].Y, Want.Y, 1e-3) << Case << " child " << Index;
			EXPECT_NEAR(Actual[Index].Width, Want.Width, 1e-3) << Case << " child " << Index;
			EXPECT_NEAR(Actual[Index].Height, Want.Height, 1e-3) << Case << " child " << Index;
			++Index;
		}
	}

	void ExpectSize(const FVector2D& Actual, double Width, double Height, const char* Case)
	{
		EXPECT_NEAR(Actual.X, Width, 1e-3) << Case;
		EXPECT_NEAR(Actual.Y, Height, 1e-3) << Case;
	}

	/** The stand-in's metric for the default 9-point font: 12-unit em, 6.6 per narrow character, 14.4 per line. */
	constexpr double Em9 = 12.0;
	// 0.55 of the em: 0.55 * 12 = 6.6. The line height is 1.2 of it, 14.4.
	constexpr double Narrow9 = 6.6;
	constexpr double Line9 = 14.4;
}

TEST(SlateLayout, BoxPanelsGiveAutoSlotsTheirSizeAndShareTheRestByFill)
{
	struct FCase
	{
		const char* Name;
		// A factory rather than a widget, so each panel is built only when its case runs.
		std::function<TSharedRef<SWidget>()> Make;
		FVector2D Allotted;
		FVector2D Desired;
		// The braces in Cases initialise this member directly, which keeps the backing array alive
		// as long as Cases. Moving the cases into a container that copies them would leave the
		// list dangling.
		std::initializer_list<FRect> Places;
	};
	// Case 1: the auto slot takes 2 + 40 + 3 = 45, and the other 255 splits 1:3 into 63.75 and
	// 191.25. Case 2: 30 + 7 + (4 + 10 + 4) = 55 high, and the collapsed child is missing from the
	// places altogether. Case 3: each share is 150; the first is cut to 50 and 100 stays unused.
	// Case 4: centring gives (100 - 20) / 2 = 40, and the padded slot gives 2 + (36 - 10) / 2 =
	// 15. Case 5: the auto slot keeps its 80 in a space of 60, leaving 0 to fill.
	const FCase Cases[] = {
		{ "auto then fill 1:3, padding on the auto slot",
			[] { return SNew(SHorizontalBox)
				+ SHorizontalBox::Slot().AutoWidth().Padding(2, 0, 3, 0)[Spacer(40, 10)]
				+ SHorizontalBox::Slot().FillWidth(1.0f)[Spacer(10, 20)]
				+ SHorizontalBox::Slot().FillWidth(3.0f)[Spacer(10, 5)]; },
			FVector2D(300, 50), FVector2D(65, 20),
			{ { 2, 0, 40, 50 }, { 45, 0, 63.75, 50 }, { 108.75, 0, 191.25, 50 } } },
		{ "collapsed takes no space, hidden does",
			[] { return SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight()[Spacer(10, 30)]
				+ SVerticalBox::Slot().AutoHeight()[Spacer(10, 1000, EVisibility::Collapsed)]
				+ SVerticalBox::Slot().AutoHeight()[Spacer(10, 7, EVisibility::Hidden)]
				+ SVerticalBox::Slot().AutoHeight().Padding(4)[Spacer(20, 10)]; },
			FVector2D(100, 200), FVector2D(28, 55),
			{ { 0, 0, 100, 30 }, { 0, 30, 100, 7 }, { 4, 41, 92, 10 } } },
		{ "a maximum caps a fill slot without giving its share to others",
			[] { return SNew(SHorizontalBox)
				+ SHorizontalBox::Slot().FillWidth(1.0f).MaxWidth(50.0f)[Spacer(10, 10)]
				+ SHorizontalBox::Slot().FillWidth(1.0f)[Spacer(10, 10)]; },
			FVector2D(300, 10), FVector2D(20, 10),
			{ { 0, 0, 50, 10 }, { 50, 0, 150, 10 } } },
		{ "alignment inside a fill slot keeps the desired size",
			[] { return SNew(SHorizontalBox)
				+ SHorizontalBox::Slot().FillWidth(1.0f).HAlign(HAlign_Center).VAlign(VAlign_Bottom)[Spacer(20, 10)]
				+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(0, 2)[Spacer(30, 10)]; },
			FVector2D(130, 40), FVector2D(50, 14),
			{ { 40, 30, 20, 10 }, { 100, 15, 30, 10 } } },
		{ "fill slots get nothing when auto slots take all the space",
			[] { return SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight()[Spacer(10, 80)]
				+ SVerticalBox::Slot()[Spacer(10, 10)]; },
			FVector2D(10, 60), FVector2D(10, 90),
			{ { 0, 0, 10, 80 }, { 0, 80, 10, 0 } } },
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<SWidget> Box = Case.Make();
		const TArray<FRect> Places = Arrange(Box, Case.Allotted);
		ExpectSize(Box->GetDesiredSize(), Case.Desired.X, Case.Desired.Y, Case.Name);
		ExpectPlaces(Places, Case.Places, Case.Name);
	}
}

TEST(SlateLayout, BoxSizeOverridesAndLimits)
{
	struct FCase
	{
		const char* Name;
		std::function<void(SBox&)> Configure;
		double Width, Height;
	};
	// The 30 x 10 spacer with 5 of padding on each side gives the base size 40 x 20. Limits apply
	// to that padded size: a maximum of 35 cuts the 40, and a height raised to 50 by the minimum
	// is cut back to 30. Collapsed content gives 0 x 0 even with a minimum width set.
	const FCase Cases[] = {
		{ "content and padding", [](SBox&) {}, 40, 20 },
		{ "min width above the content", [](SBox& Box) { Box.SetMinDesiredWidth(100.0f); }, 100, 20 },
		{ "min width below the content", [](SBox& Box) { Box.SetMinDesiredWidth(20.0f); }, 40, 20 },
		{ "max width", [](SBox& Box) { Box.SetMaxDesiredWidth(35.0f); }, 35, 20 },
		{ "override beats min and content", [](SBox& Box) { Box.SetMinDesiredWidth(100.0f); Box.SetWidthOverride(25.0f); }, 25, 20 },
		{ "max applies after min", [](SBox& Box) { Box.SetMinDesiredHeight(50.0f); Box.SetMaxDesiredHeight(30.0f); }, 40, 30 },
		{ "collapsed content", [](SBox& Box) { Box.GetContent()->SetVisibility(EVisibility::Collapsed); Box.SetMinDesiredWidth(100.0f); }, 0, 0 },
	};
	for (const FCase& Case : Cases)
	{
		const TSharedRef<SBox> Box = SNew(SBox).Padding(5.0f)[Spacer(30, 10)];
		Case.Configure(*Box);
		Box->SlatePrepass();
		ExpectSize(Box->GetDesiredSize(), Case.Width, Case.Height, Case.Name);
	}

	const TSharedRef<SBox> Aligned = SNew(SBox).Padding(FMargin(1, 2, 3, 4)).HAlign(HAlign_Right).VAlign(VAlign_Center)[Spacer(30, 10)];
	// Right: 100 - 3 - 30 = 67. Centre: 2 + (50 - 2 - 4 - 10) / 2 = 19.
	ExpectPlaces(Arrange(Aligned, FVector2D(100, 50)), { { 67, 19, 30, 10 } }, "aligned content");
}

TEST(SlateLayout, UniformGridCellsAreTheLargestChildWithPadding)
{
	const TSharedRef<SUniformGridPanel> Grid = SNew(SUniformGridPanel)
		.SlotPadding(FMargin(2.0f))
		.MinDesiredSlotWidth(50.0f)
		+ SUniformGridPanel::Slot(0, 0)[Spacer(30, 10)]
		+ SUniformGridPanel::Slot(1, 0)[Spacer(60, 12)]
		+ SUniformGridPanel::Slot(0, 1).HAlign(HAlign_Center)[Spacer(10, 10)]
		+ SUniformGridPanel::Slot(2, 2)[Spacer(500, 500, EVisibility::Collapsed)];
	const TArray<FRect> Places = Arrange(Grid, FVector2D(200, 60));
	// The widest child, 60, beats the minimum of 50, so a cell is 60 + 4 by 12 + 4. The collapsed
	// child in cell (2, 2) adds neither a column nor a row, which leaves a 2 x 2 grid.
	ExpectSize(Grid->GetDesiredSize(), 2 * 64, 2 * 16, "grid");
	// The 200 x 60 space makes cells of 100 x 30, or 96 x 26 inside the padding. The centred child
	// starts at 2 + (96 - 10) / 2 = 45 and still fills the height.
	ExpectPlaces(Places, { { 2, 2, 96, 26 }, { 102, 2, 96, 26 }, { 45, 32, 10, 26 } }, "grid");

	Grid->SetSlotPadding(FMargin(0.0f));
	Grid->SlatePrepass();
	ExpectSize(Grid->GetDesiredSize(), 2 * 60, 2 * 12, "grid without padding, min width below the widest child");
}

TEST(SlateLayout, FontMetricOfAsciiAndChineseText)
{
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
	const FSlateFontInfo Regular = FCoreStyle::GetDefaultFont();
	ASSERT_EQ(Regular.Size, 9.0f);
	struct FCase
	{
		const TCHAR* Text;
		float Size;
		double Width, Height;
	};
	// Chinese and full-width characters take a whole em, ASCII ones and the space 0.55 of it. The
	// widest line sets the width: in the two-line case 36 beats 13.2. U+20000 counts as one
	// character even where TCHAR needs a surrogate pair for it, and empty text still has one
	// line's height. At 12 points the em is 16.
	const FCase Cases[] = {
		{ TEXT("OK"), 9.0f, 2 * Narrow9, Line9 },
		{ TEXT("确定"), 9.0f, 2 * Em9, Line9 },
		{ TEXT("a确 b"), 9.0f, 3 * Narrow9 + Em9, Line9 },
		{ TEXT("ab\n中文字"), 9.0f, 3 * Em9, 2 * Line9 },
		{ TEXT("，ｘ"), 9.0f, 2 * Em9, Line9 },
		{ TEXT("\U00020000"), 9.0f, Em9, Line9 },
		{ TEXT(""), 9.0f, 0, Line9 },
		{ TEXT("Hi"), 12.0f, 2 * 16 * 0.55, 16 * 1.2 },
	};
	for (const FCase& Case : Cases)
	{
		const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), Case.Size);
		ExpectSize(Measure->Measure(FString(Case.Text), Font), Case.Width, Case.Height, TCHAR_TO_UTF8(Case.Text));
	}

	// A text block adds its margin and wraps at WrapTextAt.
	const TSharedRef<STextBlock> Text = SNew(STextBlock).Text(FText::FromString(TEXT("确定 OK"))).Margin(FMargin(1, 2, 3, 4));
	Text->SlatePrepass();
	ExpectSize(Text->GetDesiredSize(), 2 * Em9 + 3 * Narrow9 + 4, Line9 + 6, "text block");
	Text->SetWrapTextAt(30.0f);
	Text->SlatePrepass();
	// Unwrapped, the text is 24 + 19.8 = 43.8 wide, over the limit of 30. It breaks at the space,
	// which then counts for neither line, so the wider line is the 24 of the Chinese text.
	ExpectSize(Text->GetDesiredSize(), 2 * Em9 + 4, 2 * Line9 + 6, "wrapped text block");
}

TEST(SlateLayout, InputWidgetsAddTheirStylePaddings)
{
	const FButtonStyle& ButtonStyle = FCoreStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("Button"));
	const FCheckBoxStyle& CheckStyle = FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>(TEXT("Checkbox"));
	const FEditableTextBoxStyle& TextBoxStyle = FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox"));
	// The sizes below are computed from these paddings, so a changed style stops the test here
	// rather than in every case.
	ASSERT_EQ(ButtonStyle.NormalPadding, FMargin(2.0f));
	ASSERT_EQ(CheckStyle.Padding, FMargin(2.0f));
	ASSERT_EQ(TextBoxStyle.Padding, FMargin(4.0f, 2.0f));
	struct FCase
	{
		const char* Name;
		TSharedRef<SWidget> Widget;
		double Width, Height;
	};
	// For the first button, (4 + 2) * 2 = 12 is added to the width and (2 + 2) * 2 = 8 to the
	// height. A check box without content still adds its padding of 4 to the width, while its
	// height stays at the box's 16. The minimum width of 100 covers the text only, so the text
	// box's padding of 8 comes on top.
	const FCase Cases[] = {
		// Content padding (4, 2) plus the style's normal padding (2).
		{ "button with a text", SNew(SButton).Text(FText::FromString(TEXT("OK"))), 2 * Narrow9 + 12, Line9 + 8 },
		{ "button with its own padding", SNew(SButton).ContentPadding(FMargin(0.0f))[Spacer(20, 10)], 24, 14 },
		// A 16 x 16 box, then the content with the style's padding.
		{ "check box with a label", SNew(SCheckBox)[SNew(STextBlock).Text(FText::FromString(TEXT("导出")))], 16 + 4 + 2 * Em9, Line9 + 4 },
		{ "check box alone", SNew(SCheckBox), 20, 16 },
		{ "text box showing its hint", SNew(SEditableTextBox).HintText(FText::FromString(TEXT("abc"))), 3 * Narrow9 + 8, Line9 + 4 },
		{ "text box at its minimum width", SNew(SEditableTextBox).Text(FText::FromString(TEXT("abc"))).MinDesiredWidth(100.0f), 108, Line9 + 4 },
	};
	for (const FCase& Case : Cases)
	{
		Case.Widget->SlatePrepass();
		ExpectSize(Case.Widget->GetDesiredSize(), Case.Width, Case.Height, Case.Name);
	}
}
