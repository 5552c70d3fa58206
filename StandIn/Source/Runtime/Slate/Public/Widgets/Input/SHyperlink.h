// SHyperlink: a button that looks like an underlined text link and runs OnNavigate when clicked.
#pragma once

#include "CoreMinimal.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/Input/SButton.h"

// Builds a text link on top of SButton, so pressing, focus and key handling come from the button.
// The link adds its own style and a navigate delegate that returns nothing.
class SLATE_API SHyperlink : public SButton
{
public:
	SLATE_BEGIN_ARGS(SHyperlink)
		: _Text()
		, _Style(&FCoreStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")))
		, _TextStyle(nullptr)
		, _UnderlineStyle(nullptr)
		, _Padding()
		, _OnNavigate()
		{
		}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FHyperlinkStyle, Style)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_STYLE_ARGUMENT(FButtonStyle, UnderlineStyle)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_EVENT(FSimpleDelegate, OnNavigate)
		SLATE_ATTRIBUTE(FText, HighlightText)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	const FHyperlinkStyle* GetHyperlinkStyle() const { return HyperlinkStyle; }

protected:
	// Returns an FReply, as FOnClicked requires, which OnNavigate cannot supply itself.
	FReply Protected_OnNavigate();

	FSimpleDelegate OnNavigate;
	// Not owned, and separate from the button's Style pointer, so replacing one leaves the other
	// unchanged.
	const FHyperlinkStyle* HyperlinkStyle = nullptr;
};
