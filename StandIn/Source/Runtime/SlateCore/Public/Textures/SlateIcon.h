// FSlateIcon: an icon named by style set and brush name, looked up when drawn.
#pragma once

#include "CoreMinimal.h"

class ISlateStyle;
struct FSlateBrush;

class SLATECORE_API FSlateIcon
{
public:
	/** No icon. */
	FSlateIcon();
	FSlateIcon(const FName InStyleSetName, const FName InStyleName);
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName);
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName, const FName InStatusOverlayStyleName);

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	const FName& GetSmallStyleName() const { return SmallStyleName; }
	const FName& GetStatusOverlayStyleName() const { return StatusOverlayStyleName; }

	/** The registered style set, or null when it is not registered (any more). */
	const ISlateStyle* GetStyleSet() const;
	/** The brush; the style set's default brush when the name is missing, the no-brush when the set is. */
	const FSlateBrush* GetIcon() const;
	/** The brush, or null when the set or the name is missing. */
	const FSlateBrush* GetOptionalIcon() const;
	const FSlateBrush* GetSmallIcon() const;

	bool IsSet() const { return bIsSet; }

	bool operator==(const FSlateIcon& Other) const
	{
		return bIsSet == Other.bIsSet && StyleSetName == Other.StyleSetName && StyleName == Other.StyleName && SmallStyleName == Other.SmallStyleName;
	}
	bool operator!=(const FSlateIcon& Other) const { return !(*this == Other); }

private:
	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	FName StatusOverlayStyleName;
	bool bIsSet;
};
