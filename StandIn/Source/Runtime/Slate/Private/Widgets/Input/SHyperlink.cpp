/*
 * A button that looks like underlined text: construction settles the styles and hands them to
 * SButton, whose click returns through Protected_OnNavigate to the caller's OnNavigate delegate.
 */
#include "Widgets/Input/SHyperlink.h"

void SHyperlink::Construct(const FArguments& InArgs)
{
	OnNavigate = InArgs._OnNavigate;
	// Settled first, because the fallbacks below read from it.
	HyperlinkStyle = InArgs._Style ? InArgs._Style : &FHyperlinkStyle::GetDefault();

	const FButtonStyle* UnderlineStyle = InArgs._UnderlineStyle ? InArgs._UnderlineStyle : &HyperlinkStyle->UnderlineStyle;
	const FTextBlockStyle* TextStyle = InArgs._TextStyle ? InArgs._TextStyle : &HyperlinkStyle->TextStyle;
	const TAttribute<FMargin> Padding = InArgs._Padding.IsSet() ? InArgs._Padding : TAttribute<FMargin>(HyperlinkStyle->Padding);

	SButton::Construct(SButton::FArguments()
		.Text(InArgs._Text)
		.ContentPadding(Padding)
		.ButtonStyle(UnderlineStyle)
		.TextStyle(TextStyle)
		.OnClicked(FOnClicked::CreateSP(this, &SHyperlink::Protected_OnNavigate))
		.ForegroundColor(FSlateColor::UseForeground()));
}

FReply SHyperlink::Protected_OnNavigate()
{
	OnNavigate.ExecuteIfBound();
	// Handled even when no delegate is bound, so the click goes no further.
	return FReply::Handled();
}
