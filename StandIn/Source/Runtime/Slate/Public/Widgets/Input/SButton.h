// SButton: a clickable border holding content (or a text); a left click runs OnClicked.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

namespace EButtonClickMethod
{
	enum Type : int
	{
		DownAndUp,
		MouseDown,
		MouseUp,
		PreciseClick,
	};
}

// Takes its frame from SBorder and adds the press state, the click delegates and a style.
// ExecuteOnClick is protected, so derived buttons can reach the click as well.
class SLATE_API SButton : public SBorder
{
public:
	// Building the arguments looks up both default styles in FCoreStyle, so the core style must be
	// set up before a button is declared.
	SLATE_BEGIN_ARGS(SButton)
		: _Content()
		, _ButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("Button")))
		, _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _Text()
		, _ClickMethod(EButtonClickMethod::DownAndUp)
		, _DesiredSizeScale(FVector2D(1.0, 1.0))
		, _ContentScale(FVector2D(1.0, 1.0))
		, _ButtonColorAndOpacity(FLinearColor::White)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _IsFocusable(true)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FOnClicked, OnClicked)
		SLATE_EVENT(FSimpleDelegate, OnPressed)
		SLATE_EVENT(FSimpleDelegate, OnReleased)
		SLATE_EVENT(FSimpleDelegate, OnHovered)
		SLATE_EVENT(FSimpleDelegate, OnUnhovered)
		SLATE_ARGUMENT(EButtonClickMethod::Type, ClickMethod)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	SButton();

	void Construct(const FArguments& InArgs);

	/** Runs the click as if the user had clicked (the engine's SimulateClick). */
	void SimulateClick();

	bool IsPressed() const { return bIsPressed; }
	// Replaces the previous handler: a delegate of this kind holds a single binding.
	void SetOnClicked(FOnClicked InOnClicked) { OnClicked = MoveTemp(InOnClicked); }
	// Null selects the default style, so this call never leaves Style null. Only the pointer is
	// kept, so the style passed in must live as long as the button uses it.
	void SetButtonStyle(const FButtonStyle* InButtonStyle) { Style = InButtonStyle ? InButtonStyle : &FButtonStyle::GetDefault(); Invalidate(EInvalidateWidgetReason::Paint); }
	const FButtonStyle* GetButtonStyle() const { return Style; }
	// Padding counts towards the desired size, so a change needs a new layout and not just a
	// repaint.
	void SetContentPadding(TAttribute<FMargin> InContentPadding) { ContentPadding = MoveTemp(InContentPadding); Invalidate(EInvalidateWidgetReason::Layout); }
	/** The padding around the content: ContentPadding plus the style's normal (or, while pressed, pressed) padding. */
	FMargin GetCombinedPadding() const;
	bool SupportsKeyboardFocus() const override { return bIsFocusable; }

	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;

protected:
	/** Without content, the size of the button's image; otherwise the content and padding. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

	FReply ExecuteOnClick();

	// Kept apart from the style's padding, which GetCombinedPadding adds when asked. With the
	// default of 4 at the sides and 2 above and below, a style padding of 1 on every side gives 5
	// and 3.
	TAttribute<FMargin> ContentPadding;

	FOnClicked OnClicked;
	FSimpleDelegate OnPressed;
	FSimpleDelegate OnReleased;
	FSimpleDelegate OnHovered;
	FSimpleDelegate OnUnhovered;
	// Not owned, and null until a style is assigned, so derived classes must not read it before
	// then.
	const FButtonStyle* Style = nullptr;
	EButtonClickMethod::Type ClickMethod = EButtonClickMethod::DownAndUp;
	bool bIsPressed = false;
	bool bIsFocusable = true;
};
