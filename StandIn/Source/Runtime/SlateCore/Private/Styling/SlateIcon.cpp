/*
 * Refers to a brush by the names of a style set and of an entry in it. The names are resolved on
 * each request, so an icon may be created before its style set is registered. Getters differ in
 * their fallback: GetIcon and GetSmallIcon give the empty brush when the set is not found, while
 * GetOptionalIcon gives null.
 */
#include "Textures/SlateIcon.h"

#include "Styling/AppStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateStyleRegistry.h"

FSlateIcon::FSlateIcon()
	: bIsSet(false)
{
}

// Derives the small name from the main one: "Icons.Plus" gives "Icons.Plus.Small".
FSlateIcon::FSlateIcon(const FName InStyleSetName, const FName InStyleName)
	: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(ISlateStyle::Join(InStyleName, ".Small")), bIsSet(true)
{
}

FSlateIcon::FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName)
	: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InSmallStyleName), bIsSet(true)
{
}

FSlateIcon::FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName, const FName InStatusOverlayStyleName)
	: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InSmallStyleName), StatusOverlayStyleName(InStatusOverlayStyleName), bIsSet(true)
{
}

const ISlateStyle* FSlateIcon::GetStyleSet() const
{
	return bIsSet ? FSlateStyleRegistry::FindSlateStyle(StyleSetName) : nullptr;
}

const FSlateBrush* FSlateIcon::GetIcon() const
{
	const ISlateStyle* StyleSet = GetStyleSet();
	// If the set exists but lacks the entry, the set's own GetBrush decides on the fallback.
	return StyleSet ? StyleSet->GetBrush(StyleName) : FAppStyle::GetNoBrush();
}

const FSlateBrush* FSlateIcon::GetOptionalIcon() const
{
	const ISlateStyle* StyleSet = GetStyleSet();
	return StyleSet ? StyleSet->GetOptionalBrush(StyleName) : nullptr;
}

const FSlateBrush* FSlateIcon::GetSmallIcon() const
{
	const ISlateStyle* StyleSet = GetStyleSet();
	if (!StyleSet)
	{
		return FAppStyle::GetNoBrush();
	}
	// The optional lookup keeps a missing small variant out of the log, as it is a normal case.
	// The full-size entry is then used instead.
	const FSlateBrush* Small = StyleSet->GetOptionalBrush(SmallStyleName);
	return Small ? Small : StyleSet->GetBrush(StyleName);
}
