/*
 * Turns mouse and key input into click callbacks on top of a bordered content slot. A left press
 * sets bIsPressed and captures the mouse, and the release clears it and runs the click; the
 * MouseDown method does all of this at the press. Keys and SimulateClick go straight to
 * ExecuteOnClick, without the pressed and released callbacks.
 */
#include "Widgets/Input/SButton.h"

#include "Widgets/Text/STextBlock.h"

SButton::SButton() = default;

void SButton::Construct(const FArguments& InArgs)
{
	// The style is kept by pointer and the border points into it, so it must outlive the button.
	Style = InArgs._ButtonStyle ? InArgs._ButtonStyle : &FButtonStyle::GetDefault();
	OnClicked = InArgs._OnClicked;
	OnPressed = InArgs._OnPressed;
	OnReleased = InArgs._OnReleased;
	OnHovered = InArgs._OnHovered;
	OnUnhovered = InArgs._OnUnhovered;
	ClickMethod = InArgs._ClickMethod;
	bIsFocusable = InArgs._IsFocusable;
	ContentPadding = InArgs._ContentPadding;

	// A button given only a text shows it in a text block, as the engine's button does.
	TSharedRef<SWidget> Content = InArgs._Content.Widget;
	// Explicit content takes precedence over the text.
	if (Content == SNullWidget::NullWidget && InArgs._Text.IsSet())
	{
		Content = SNew(STextBlock)
			.Text(InArgs._Text)
			.TextStyle(InArgs._TextStyle);
	}

	SBorder::Construct(SBorder::FArguments()
		.BorderImage(&Style->Normal)
		.Padding(TAttribute<FMargin>::CreateSP(this, &SButton::GetCombinedPadding))
		.BorderBackgroundColor(InArgs._ButtonColorAndOpacity)
		.ForegroundColor(InArgs._ForegroundColor)
		.DesiredSizeScale(InArgs._DesiredSizeScale)
		.ContentScale(InArgs._ContentScale)
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		[
			Content
		]);
}

void SButton::SimulateClick()
{
	ExecuteOnClick();
}

FReply SButton::ExecuteOnClick()
{
	if (OnClicked.IsBound())
	{
		// Keep the button alive while its handler runs (the handler may close its window).
		const TSharedRef<SWidget> KeepAlive = AsShared();
		return OnClicked.Execute();
	}
	// A click without a handler still counts as handled.
	return FReply::Handled();
}

FReply SButton::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsInteractable())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	OnPressed.ExecuteIfBound();
	if (ClickMethod == EButtonClickMethod::MouseDown)
	{
		// Cleared before the callbacks and with no capture taken, so the matching mouse-up finds
		// no press and is left unhandled.
		bIsPressed = false;
		OnReleased.ExecuteIfBound();
		return ExecuteOnClick();
	}
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	OnReleased.ExecuteIfBound();
	// A button disabled during the press still gets its release callback and gives up the capture,
	// but runs no click.
	FReply Reply = IsInteractable() ? ExecuteOnClick() : FReply::Handled();
	return Reply.ReleaseMouseCapture();
}

FReply SButton::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if ((InKeyEvent.GetKey() == EKeys::Enter || InKeyEvent.GetKey() == EKeys::SpaceBar) && IsInteractable())
	{
		return ExecuteOnClick();
	}
	return FReply::Unhandled();
}

FMargin SButton::GetCombinedPadding() const
{
	// Polled by the border, so the content shifts while pressed. Content padding 4 with pressed
	// padding 2 makes 6 on a side.
	return ContentPadding.Get() + (bIsPressed ? Style->PressedPadding : Style->NormalPadding);
}

FVector2D SButton::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// An empty button takes the size of its border image, without padding.
	if (ChildSlot.GetWidget() == SNullWidget::NullWidget)
	{
		const FSlateBrush* Brush = GetBorderImage();
		return Brush ? Brush->GetImageSize() : FVector2D(0.0, 0.0);
	}
	return SBorder::ComputeDesiredSize(LayoutScaleMultiplier);
}
