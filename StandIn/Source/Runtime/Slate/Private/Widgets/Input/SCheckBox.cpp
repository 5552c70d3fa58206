/*
 * Implements a check box that draws its image at the left and lays its content out to the right of
 * it. Mouse and space bar input both end in ToggleCheckedState, which works out the new state and
 * reports it. The state lives in an attribute: if it is bound, the owner holds the truth and must
 * store the reported value for the box to change. The size, arrange and paint methods all rely on
 * the size of the unchecked image, so they have to be changed together.
 */
#include "Widgets/Input/SCheckBox.h"

#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"

void SCheckBox::Construct(const FArguments& InArgs)
{
	// Kept by pointer, and GetCheckImage returns addresses inside it, so the style must outlive
	// the widget.
	Style = InArgs._Style ? InArgs._Style : &FCheckBoxStyle::GetDefault();
	IsCheckboxChecked = InArgs._IsChecked;
	OnCheckStateChanged = InArgs._OnCheckStateChanged;
	bIsFocusable = InArgs._IsFocusable;
	ChildSlot
		.HAlign(InArgs._HAlign)
		.Padding(InArgs._Padding.IsSet() ? InArgs._Padding : TAttribute<FMargin>(Style->Padding))
	[
		InArgs._Content.Widget
	];
}

void SCheckBox::ToggleCheckedState()
{
	const ECheckBoxState State = IsCheckboxChecked.Get();
	// Undetermined goes to Checked, as Unchecked does; a toggle never leads back to Undetermined.
	const ECheckBoxState NewState = State == ECheckBoxState::Checked ? ECheckBoxState::Unchecked : ECheckBoxState::Checked;
	if (!IsCheckboxChecked.IsBound())
	{
		// An unbound box keeps its own state.
		IsCheckboxChecked.Set(NewState);
	}
	// Comes after the unbound state is stored, so a handler that reads the box sees the new value.
	OnCheckStateChanged.ExecuteIfBound(NewState);
}

FReply SCheckBox::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsInteractable())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	return FReply::Handled().CaptureMouse(AsShared());
}

FReply SCheckBox::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	// A box disabled between press and release doesn't toggle, yet the capture is still released
	// below.
	if (IsInteractable())
	{
		ToggleCheckedState();
	}
	return FReply::Handled().ReleaseMouseCapture();
}

FReply SCheckBox::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetKey() == EKeys::SpaceBar && IsInteractable())
	{
		ToggleCheckedState();
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

const FSlateBrush* SCheckBox::GetCheckImage() const
{
	switch (GetCheckedState())
	{
	case ECheckBoxState::Checked: return &Style->CheckedImage;
	case ECheckBoxState::Undetermined: return &Style->UndeterminedImage;
	default: return &Style->UncheckedImage;
	}
}

FVector2D SCheckBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The unchecked image is measured whatever the state, so toggling doesn't move the layout. A
	// 16x16 image beside 50x20 content asks for 66x20.
	const FVector2D ImageSize = Style->UncheckedImage.GetImageSize();
	const FVector2D ContentSize = GetSlotDesiredSize(ChildSlot.GetWidget().Get(), ChildSlot.GetPadding());
	return FVector2D(ImageSize.X + ContentSize.X, FMath::Max(ImageSize.Y, ContentSize.Y));
}

void SCheckBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const double ImageWidth = Style->UncheckedImage.GetImageSize().X;
	// With 100 units of width and a 16 wide image, the content gets 84, starting at 16. The clamp
	// keeps the width from going negative when the box is narrower than its image.
	const FVector2D ContentArea(FMath::Max(0.0, AllottedGeometry.GetLocalSize().X - ImageWidth), AllottedGeometry.GetLocalSize().Y);
	ArrangeSingleChild(AllottedGeometry.MakeChild(FVector2D(ImageWidth, 0.0), ContentArea), ArrangedChildren, ChildSlot.GetWidget(),
		ChildSlot.GetPadding(), ChildSlot.GetHorizontalAlignment(), VAlign_Center);
}

int32 SCheckBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FVector2D ImageSize = Style->UncheckedImage.GetImageSize();
	// Centres the image vertically: a 16 high image in a height of 20 starts at 2.
	const FPaintGeometry BoxGeometry = AllottedGeometry.ToPaintGeometry(ImageSize, FVector2D(0.0, (AllottedGeometry.GetLocalSize().Y - ImageSize.Y) * 0.5));
	const FLinearColor Foreground = InWidgetStyle.GetForegroundColor() * InWidgetStyle.GetColorAndOpacityTint();
	const ESlateDrawEffect Effect = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	const FSlateBrush* Image = GetCheckImage();
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, BoxGeometry, Image, Effect, Image->GetTint(Foreground) * InWidgetStyle.GetColorAndOpacityTint());
	const ECheckBoxState State = GetCheckedState();
	if (State == ECheckBoxState::Checked)
	{
		// The points are fractions of the image size, so the tick scales with it. For a 16x16
		// image the stroke runs from (3.52, 8.32) through (6.72, 11.52) to (12.8, 4.8).
		const TArray<FVector2D> Tick = { ImageSize * FVector2D(0.22, 0.52), ImageSize * FVector2D(0.42, 0.72), ImageSize * FVector2D(0.8, 0.3) };
		FSlateDrawElement::MakeLines(OutDrawElements, LayerId, BoxGeometry, Tick, Effect, Foreground, true, 2.0f);
	}
	else if (State == ECheckBoxState::Undetermined)
	{
		// A level bar across the middle half of the image, from (4, 8) to (12, 8) at 16x16.
		const TArray<FVector2D> Bar = { ImageSize * FVector2D(0.25, 0.5), ImageSize * FVector2D(0.75, 0.5) };
		FSlateDrawElement::MakeLines(OutDrawElements, LayerId, BoxGeometry, Bar, Effect, Foreground, true, 2.0f);
	}
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
