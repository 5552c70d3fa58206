/*
 * Checks how windows are sized, placed, painted and rendered to a file. The fixture creates the
 * application before each test and shuts it down afterwards; a test adds an autosized window and
 * reads either its geometry or the element list recorded by painting it. The render test passes
 * such a list on to the SVG and PNG output. Many expected positions are plain sums of title bar,
 * padding and line heights, so a change to one of those measures moves several numbers.
 */
#include <gtest/gtest.h>

#include "Framework/Application/SlateApplication.h"
#include "HAL/PlatformProcess.h"
#include "Layout/ArrangedChildren.h"
#include "Misc/FileHelper.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Rendering/SlateSvgRenderer.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	class FWindowLayoutFixture : public ::testing::Test
	{
	protected:
		void SetUp() override { FSlateApplication::Create(); }
		void TearDown() override { FSlateApplication::Shutdown(); }

		// The content box has a fixed size of 300 x 200, which makes the window's size
		// predictable. OutContent gives the caller that box, so that it can be resized while the
		// window is open.
		static TSharedRef<SWindow> MakeDialog(TSharedPtr<SBox>& OutContent, bool bTitleBar = true)
		{
			return SNew(SWindow)
				.Title(FText::FromString(TEXT("导出设置")))
				.SizingRule(ESizingRule::Autosized)
				.AutoCenter(EAutoCenter::PreferredWorkArea)
				.CreateTitleBar(bTitleBar)
				[
					SAssignNew(OutContent, SBox).WidthOverride(300.0f).HeightOverride(200.0f)
				];
		}

		// Paints all windows, then looks up the list recorded for this one. The local pointer ends
		// with the call, so the returned reference relies on the renderer holding the list;
		// callers fetch it anew after a change.
		static const FSlateWindowElementList& DrawnElements(const SWindow& Window)
		{
			FSlateApplication::Get().DrawWindows();
			const TSharedPtr<const FSlateWindowElementList> Elements = FSlateApplication::Get().GetRenderer()->GetDrawnElements(Window);
			check(Elements.IsValid());
			return *Elements;
		}

		// Gives the first text element with exactly this text, or null if there is none. The tests
		// use null as proof that a text was not painted. The pointer leads into Elements and is
		// valid only as long as that list.
		static const FSlateDrawElement* FindText(const FSlateWindowElementList& Elements, const TCHAR* Text)
		{
			return Elements.GetDrawElements().FindByPredicate([Text](const FSlateDrawElement& Element)
			{
				return Element.GetElementType() == EElementType::ET_Text && Element.GetText() == Text;
			});
		}
	};

	// Needs four bytes from Offset on. Each byte is widened before the shift, because a value of
	// 0x80 or more shifted by 24 would not fit a signed int. The bytes 49 48 44 52 give
	// 0x49484452.
	uint32 ReadBigEndian(const TArray<uint8>& Bytes, int32 Offset)
	{
		return (uint32(Bytes[Offset]) << 24) | (uint32(Bytes[Offset + 1]) << 16) | (uint32(Bytes[Offset + 2]) << 8) | uint32(Bytes[Offset + 3]);
	}
}

TEST_F(FWindowLayoutFixture, AutosizedWindowTakesItsContentAndTitleBarAndIsCentred)
{
	TSharedPtr<SBox> Content;
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(MakeDialog(Content));
	EXPECT_EQ(Window->GetTitleBarSize().Get(), SWindowDefs::DefaultTitleBarSize);
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(300.0, 200.0));
	// The title bar's 34 is added to the content's 200. Centring then gives (1920 - 300) / 2 = 810
	// and (1040 - 234) / 2 = 403.
	EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(300.0, 234.0));
	// Centred in the stand-in's 1920 x 1040 work area.
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(810.0, 403.0));

	// The geometry is relative to the window, so the content starts at 34, just below the title
	// bar, and not at the screen position 403 + 34. The title bar itself is not among the arranged
	// children.
	FArrangedChildren Arranged(EVisibility::All);
	Window->ArrangeChildren(Window->GetWindowGeometryInWindow(), Arranged);
	ASSERT_EQ(Arranged.Num(), 1);
	EXPECT_EQ(Arranged[0].Geometry.GetAbsolutePosition(), FVector2D(0.0, 34.0));
	EXPECT_EQ(Arranged[0].Geometry.GetLocalSize(), FVector2D(300.0, 200.0));

	// The size follows the content at the next frame; the window stays where it was placed.
	Content->SetWidthOverride(400.0f);
	FSlateApplication::Get().Tick();
	EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(400.0, 234.0));
	// Centring again would have moved X to (1920 - 400) / 2 = 760.
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(810.0, 403.0));

	TSharedPtr<SBox> BareContent;
	const TSharedRef<SWindow> Bare = FSlateApplication::Get().AddWindow(MakeDialog(BareContent, false));
	EXPECT_EQ(Bare->GetSizeInScreen(), FVector2D(300.0, 200.0));
	// Without a title bar the height is just 200, so Y becomes (1040 - 200) / 2 = 420.
	EXPECT_EQ(Bare->GetPositionInScreen(), FVector2D(810.0, 420.0));
}

TEST_F(FWindowLayoutFixture, PaintShowsVisibleWidgetsWithTheirColoursAndBoundTexts)
{
	// Captured by reference by the second text block's lambda, so a new value reaches the window
	// at its next painting.
	FString Status = TEXT("第一");
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow)
		.Title(FText::FromString(TEXT("Dialog")))
		.SizingRule(ESizingRule::Autosized)
		[
			SNew(SBorder)
			.BorderBackgroundColor(FLinearColor(1.0f, 0.0f, 0.0f))
			.Padding(8.0f)
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Text(FText::FromString(TEXT("Green"))).ColorAndOpacity(FLinearColor(0.0f, 1.0f, 0.0f))]
				+ SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Text_Lambda([&Status] { return FText::FromString(Status); })]
				+ SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Text(FText::FromString(TEXT("Collapsed"))).Visibility(EVisibility::Collapsed)]
				+ SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Text(FText::FromString(TEXT("Hidden"))).Visibility(EVisibility::Hidden)]
				+ SVerticalBox::Slot().AutoHeight()[SNew(SCheckBox).IsChecked(ECheckBoxState::Checked)[SNew(STextBlock).Text(FText::FromString(TEXT("Tick")))]]
				+ SVerticalBox::Slot().AutoHeight()[SNew(SButton).Text(FText::FromString(TEXT("确定")))]
			]
		]);

	const FSlateWindowElementList& Elements = DrawnElements(*Window);
	EXPECT_EQ(Elements.GetWindowSize(), Window->GetSizeInScreen());
	const FSlateDrawElement* Green = FindText(Elements, TEXT("Green"));
	ASSERT_NE(Green, nullptr);
	EXPECT_EQ(Green->GetTint(), FLinearColor(0.0f, 1.0f, 0.0f));
	// The border's box, at the top of the client area, tinted with its background colour.
	const FSlateDrawElement* Border = Elements.GetDrawElements().FindByPredicate([](const FSlateDrawElement& Element)
	{
		return Element.GetElementType() == EElementType::ET_Box && Element.GetPaintGeometry().DrawPosition == FVector2D(0.0, 34.0);
	});
	ASSERT_NE(Border, nullptr);
	EXPECT_EQ(Border->GetTint(), FLinearColor(1.0f, 0.0f, 0.0f));
	EXPECT_NE(FindText(Elements, TEXT("第一")), nullptr);
	EXPECT_NE(FindText(Elements, TEXT("Dialog")), nullptr);
	EXPECT_NE(FindText(Elements, TEXT("确定")), nullptr);
	EXPECT_EQ(FindText(Elements, TEXT("Collapsed")), nullptr);
	EXPECT_EQ(FindText(Elements, TEXT("Hidden")), nullptr);
	// The hidden text keeps its line, the collapsed one does not: the check box's label comes after three lines
	// (below the 34 title bar and the 8 padding, inside the check box's padding of 2).
	const FSlateDrawElement* Tick = FindText(Elements, TEXT("Tick"));
	ASSERT_NE(Tick, nullptr);
	// The three lines are the green text, the status and the hidden text: 34 + 8 + 43.2 + 2 =
	// 87.2. If the collapsed text took a line too, the result would be 101.6. The tolerance allows
	// for rounding, as 14.4 has no exact binary form.
	EXPECT_NEAR(Tick->GetPaintGeometry().DrawPosition.Y, 34.0 + 8.0 + 3 * 14.4 + 2.0, 1e-3);
	EXPECT_NEAR(Tick->GetPaintGeometry().DrawPosition.X, 8.0 + 16.0 + 2.0, 1e-3);
	// The tick is recognised by its shape, a line through three points. Another widget in this
	// window that draws such a line would upset the count.
	const int32 TickMarks = Elements.GetDrawElements().FilterByPredicate([](const FSlateDrawElement& Element)
	{
		return Element.GetElementType() == EElementType::ET_Lines && Element.GetPoints().Num() == 3;
	}).Num();
	EXPECT_EQ(TickMarks, 1);

	// No widget is told of the change. The second painting must ask the lambda again and start a
	// new list, or the old text would still be found.
	Status = TEXT("第二");
	const FSlateWindowElementList& Again = DrawnElements(*Window);
	EXPECT_NE(FindText(Again, TEXT("第二")), nullptr);
	EXPECT_EQ(FindText(Again, TEXT("第一")), nullptr);
}

TEST_F(FWindowLayoutFixture, RenderWritesAPngOfTheWindowsSize)
{
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow)
		.Title(FText::FromString(TEXT("图片")))
		.SizingRule(ESizingRule::Autosized)
		[
			SNew(SBox).Padding(10.0f)[SNew(STextBlock).Text(FText::FromString(TEXT("中文 & <ASCII>")))]
		]);
	const FSlateWindowElementList& Elements = DrawnElements(*Window);
	const FString Svg = FSlateSvgRenderer::RenderToSvg(Elements);
	// SVG is XML, so & and < in a text have to be written as entities or the document could not be
	// parsed. The Chinese characters stay as they are.
	EXPECT_TRUE(Svg.Contains(TEXT("中文 &amp; &lt;ASCII&gt;")));
	EXPECT_TRUE(Svg.Contains(TEXT("WenQuanYi Micro Hei")));

	// The process id keeps test runs going on at the same time from writing to the same file.
	const FString Png = FString(FPlatformProcess::UserTempDir()) / FString::Printf(TEXT("WindowLayoutTests-%u.png"), FPlatformProcess::GetCurrentProcessId());
	FString Error;
	ASSERT_TRUE(FSlateSvgRenderer::RenderToPng(Elements, Png, &Error)) << TCHAR_TO_UTF8(*Error);
	TArray<uint8> Bytes;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Png));
	// Covers every read below: 8 bytes of signature, then the first chunk's length, type, width
	// and height at 4 bytes each make 24.
	ASSERT_GT(Bytes.Num(), 24);
	const uint8 Signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
	for (int32 Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(Bytes[Index], Signature[Index]) << Index;
	}
	// The chunk type follows the signature and the length, at 8 + 4 = 12. Width and height come
	// next, at 16 and 20, with the high byte first.
	EXPECT_EQ(ReadBigEndian(Bytes, 12), 0x49484452u); // "IHDR"
	EXPECT_EQ(ReadBigEndian(Bytes, 16), uint32(FMath::CeilToDouble(Window->GetSizeInScreen().X)));
	// An image has whole pixels, while a window sized by its text may not. With a line of 14.4 the
	// height is 34 + 10 + 14.4 + 10 = 68.4, which gives 69 rows.
	EXPECT_EQ(ReadBigEndian(Bytes, 20), uint32(FMath::CeilToDouble(Window->GetSizeInScreen().Y)));
	IFileManager::Get().Delete(*Png);

	// Writing into a folder that does not exist has to come back as false with a message.
	EXPECT_FALSE(FSlateSvgRenderer::RenderToPng(Elements, TEXT("/nonexistent-folder/x.png"), &Error));
	EXPECT_FALSE(Error.IsEmpty());
}
