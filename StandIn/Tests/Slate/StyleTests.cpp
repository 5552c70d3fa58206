/*
 * Checks how Slate style sets store brushes and how other code finds them by name. A helper builds
 * a small set with two vector brushes under a sample content root, and the tests look brushes up
 * straight from the set, then through the registry, then through an icon that holds names. The
 * registry is shared by the whole process, so a test that adds a set uses its own name and takes
 * it out again before it ends. The remaining tests read the application style, default fonts and
 * colours.
 */
#include <gtest/gtest.h>

#include "Brushes/SlateImageBrush.h"
#include "Misc/AssertionMacros.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleMacros.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Textures/SlateIcon.h"

namespace
{
	/** Builds a set the way a plug-in's style class does, with the brush macros. */
	TSharedRef<FSlateStyleSet> MakeIconStyle(const TCHAR* Name)
	{
		TSharedRef<FSlateStyleSet> Style = MakeShareable(new FSlateStyleSet(Name));
		Style->SetContentRoot(TEXT("/Plugins/Sample/Resources"));
// The brush macros call RootToContentDir without an object. Inside a free function that name has
// to be redirected to the local set, and the redirect is dropped again before the return.
#define RootToContentDir Style->RootToContentDir
		const FVector2D Icon20x20(20.0, 20.0);
		const FVector2D Icon40x40(40.0, 40.0);
		// The macro appends the extension and the set prepends its root, so "ActionIcon" becomes
		// /Plugins/Sample/Resources/ActionIcon.svg. The set takes ownership of the raw brush
		// pointer.
		Style->Set(TEXT("Sample.Action"), new IMAGE_BRUSH_SVG(TEXT("ActionIcon"), Icon20x20));
		Style->Set(TEXT("Sample.Common"), new IMAGE_BRUSH_SVG(TEXT("Icon128"), Icon40x40));
#undef RootToContentDir
		return Style;
	}
}

TEST(SlateStyle, StyleSetHoldsVectorBrushesUnderTheContentRoot)
{
	const TSharedRef<FSlateStyleSet> Style = MakeIconStyle(TEXT("StandInTestIconStyle"));
	EXPECT_EQ(Style->RootToContentDir(TEXT("Icon128"), TEXT(".svg")), FString(TEXT("/Plugins/Sample/Resources/Icon128.svg")));
	// Array equality depends on order, so this also expects the names in the order they were set.
	EXPECT_EQ(Style->GetBrushNames(), TArray<FName>({ FName(TEXT("Sample.Action")), FName(TEXT("Sample.Common")) }));

	const FSlateBrush* Action = Style->GetBrush(TEXT("Sample.Action"));
	EXPECT_EQ(Action->GetResourceName(), FName(TEXT("/Plugins/Sample/Resources/ActionIcon.svg")));
	EXPECT_EQ(Action->GetImageSize(), FVector2D(20.0, 20.0));
	EXPECT_EQ(Action->GetImageType(), ESlateBrushImageType::Vector);
	EXPECT_EQ(Action->GetTiling(), ESlateBrushTileType::NoTile);
	EXPECT_EQ(Action->TintColor.GetSpecifiedColor(), FLinearColor(1, 1, 1, 1));
	EXPECT_EQ(Style->GetBrush(TEXT("Sample.Common"))->GetImageSize(), FVector2D(40.0, 40.0));

	// A missing name yields the default brush; GetOptionalBrush yields what it is given.
	EXPECT_EQ(Style->GetBrush(TEXT("Sample.Missing")), Style->GetDefaultBrush());
	// It is the failed GetBrush just above that records the name, so this check has to follow it.
	EXPECT_TRUE(Style->GetMissingResources().Contains(FName(TEXT("Sample.Missing"))));
	EXPECT_EQ(Style->GetOptionalBrush(TEXT("Sample.Missing")), nullptr);
	// The second argument is appended to the name: "Sample" plus ".Action" finds the very same
	// brush object.
	EXPECT_EQ(Style->GetBrush(TEXT("Sample"), ".Action"), Action);
}

TEST(SlateStyle, RegistryFindsSetsByNameAndRefusesDuplicates)
{
	const FName Name(TEXT("StandInTestRegistryStyle"));
	const TSharedRef<FSlateStyleSet> First = MakeIconStyle(*Name.ToString());
	const TSharedRef<FSlateStyleSet> Second = MakeIconStyle(*Name.ToString());
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(Name), nullptr);
	FSlateStyleRegistry::RegisterSlateStyle(*First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(Name), First.operator->());

	// The counter covers the whole process and may already be above zero, so the test compares the
	// difference.
	const int32 EnsuresBefore = FDebug::GetNumEnsureFailures();
	FSlateStyleRegistry::RegisterSlateStyle(*Second);
	EXPECT_EQ(FDebug::GetNumEnsureFailures(), EnsuresBefore + 1);
	// The refused duplicate leaves the first set in place under the name.
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(Name), First.operator->());

	int32 Seen = 0;
	// Other sets may be registered too, so just those with this name are counted. Returning true
	// keeps the iteration going.
	FSlateStyleRegistry::IterateAllStyles([&Seen, &Name](const ISlateStyle& Style) { Seen += Style.GetStyleSetName() == Name ? 1 : 0; return true; });
	EXPECT_EQ(Seen, 1);

	FSlateStyleRegistry::UnRegisterSlateStyle(*First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(Name), nullptr);
	// Once First is gone its name is free, so Second now registers; this time removal goes by name
	// instead of by set.
	FSlateStyleRegistry::RegisterSlateStyle(*Second);
	FSlateStyleRegistry::UnRegisterSlateStyle(Name);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(Name), nullptr);
}

TEST(SlateStyle, IconsResolveThroughTheRegistry)
{
	const TSharedRef<FSlateStyleSet> Style = MakeIconStyle(TEXT("StandInTestIconLookup"));
	// The icon is built before its set is registered. It looks the set up on each call, so the
	// same object gives null, then the set, then null again.
	const FSlateIcon Icon(TEXT("StandInTestIconLookup"), TEXT("Sample.Common"));
	EXPECT_TRUE(Icon.IsSet());
	EXPECT_FALSE(FSlateIcon().IsSet());
	EXPECT_EQ(Icon.GetStyleSet(), nullptr);
	EXPECT_EQ(Icon.GetOptionalIcon(), nullptr);
	FSlateStyleRegistry::RegisterSlateStyle(*Style);
	EXPECT_EQ(Icon.GetStyleSet(), Style.operator->());
	EXPECT_EQ(Icon.GetIcon(), Style->GetBrush(TEXT("Sample.Common")));
	// With a known set but an unknown brush name, the answer is that set's default brush, not
	// null.
	EXPECT_EQ(FSlateIcon(TEXT("StandInTestIconLookup"), TEXT("Nope")).GetIcon(), Style->GetDefaultBrush());
	FSlateStyleRegistry::UnRegisterSlateStyle(*Style);
	EXPECT_EQ(Icon.GetStyleSet(), nullptr);
}

TEST(SlateStyle, AppStyleOffersTheEditorBrushesAndWidgetStyles)
{
	EXPECT_EQ(FAppStyle::Get().GetStyleSetName(), FAppStyle::GetAppStyleSetName());
	EXPECT_NE(FSlateStyleRegistry::FindSlateStyle(FAppStyle::GetAppStyleSetName()), nullptr);
	for (const TCHAR* Name : { TEXT("Icons.Package"), TEXT("Border"), TEXT("NoBorder"), TEXT("WhiteBrush") })
	{
		EXPECT_NE(FAppStyle::Get().GetOptionalBrush(Name), nullptr) << TCHAR_TO_UTF8(Name);
	}
	EXPECT_EQ(FAppStyle::GetBrush(TEXT("Icons.Package"))->GetImageType(), ESlateBrushImageType::Vector);

	const FHyperlinkStyle& HoverOnly = FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("HoverOnlyHyperlink"));
	// Comparing addresses tells a style stored in the set from the shared default that a failed
	// lookup returns.
	EXPECT_NE(&HoverOnly, &FHyperlinkStyle::GetDefault());
	EXPECT_TRUE(FAppStyle::Get().HasWidgetStyle<FHyperlinkStyle>(TEXT("HoverOnlyHyperlink")));
	// A name the set lacks, or a style of another type, falls back to the type's default style.
	EXPECT_EQ(&FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("NoSuchHyperlink")), &FHyperlinkStyle::GetDefault());
	// "Button" does exist, but as an FButtonStyle, as the next check shows, so asking for a
	// hyperlink style under that name misses.
	EXPECT_EQ(&FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Button")), &FHyperlinkStyle::GetDefault());
	EXPECT_NE(&FAppStyle::GetWidgetStyle<FButtonStyle>(TEXT("Button")), &FButtonStyle::GetDefault());
}

TEST(SlateStyle, DefaultFontStyle)
{
	const FSlateFontInfo Bold = FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 9);
	EXPECT_EQ(Bold.TypefaceFontName, FName(TEXT("Bold")));
	EXPECT_FLOAT_EQ(Bold.Size, 9.0f);
	EXPECT_TRUE(Bold.HasValidFont());
	EXPECT_NE(Bold, FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9));
	EXPECT_EQ(Bold, FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 9));
}

TEST(SlateStyle, SlateColorRules)
{
	const FSlateColor Specified(FLinearColor(0.5f, 0.5f, 0.5f, 0.12f));
	EXPECT_TRUE(Specified.IsColorSpecified());
	// A specified colour ignores the foreground passed in; UseForeground below returns exactly
	// what it is passed, here red.
	EXPECT_EQ(Specified.GetColor(FLinearColor::Red), FLinearColor(0.5f, 0.5f, 0.5f, 0.12f));
	const FSlateColor Foreground = FSlateColor::UseForeground();
	EXPECT_FALSE(Foreground.IsColorSpecified());
	EXPECT_EQ(Foreground.GetColor(FLinearColor::Red), FLinearColor::Red);
	EXPECT_EQ(Foreground, FSlateColor::UseForeground());
	EXPECT_NE(Foreground, Specified);
}
