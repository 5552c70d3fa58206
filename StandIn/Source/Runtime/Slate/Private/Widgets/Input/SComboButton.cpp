/*
 * Wraps a button that opens and closes a popup menu and draws a down arrow beside its content.
 * Clicks go through SetIsOpen, which fetches the content, pushes the menu and reports the change.
 * A menu can also be dismissed from elsewhere, and a callback on it then brings bIsOpen back in
 * line. The arrow is no widget: its room is reserved through the button's padding, and OnPaint
 * draws into that room.
 */
#include "Widgets/Input/SComboButton.h"

#include "Framework/Application/SlateApplication.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/Input/SButton.h"

void SComboButton::Construct(const FArguments& InArgs)
{
	const FComboButtonStyle* Style = InArgs._ComboButtonStyle ? InArgs._ComboButtonStyle : &FComboButtonStyle::GetDefault();
	// Skipping the null widget leaves MenuContent invalid, which SetIsOpen tests before it pushes
	// a menu.
	if (InArgs._MenuContent.Widget != SNullWidget::NullWidget)
	{
		MenuContent = InArgs._MenuContent.Widget;
	}
	OnGetMenuContent = InArgs._OnGetMenuContent;
	OnMenuOpenChanged = InArgs._OnMenuOpenChanged;
	OnComboBoxOpened = InArgs._OnComboBoxOpened;
	ComboButtonStyle = Style;
	ContentPadding = InArgs._ContentPadding;
	bHasDownArrow = InArgs._HasDownArrow;
	ChildSlot
	[
		SAssignNew(Button, SButton)
		.ButtonStyle(&Style->ButtonStyle)
		.ContentPadding(TAttribute<FMargin>::CreateSP(this, &SComboButton::GetButtonContentPadding))
		.IsFocusable(InArgs._IsFocusable)
		.OnClicked(FOnClicked::CreateSP(this, &SComboButton::OnButtonClicked))
		[
			InArgs._ButtonContent.Widget
		]
	];
}

void SComboButton::SetButtonContent(TSharedRef<SWidget> InButtonContent)
{
	// Needs the button that Construct creates.
	Button->SetContent(InButtonContent);
}

FReply SComboButton::OnButtonClicked()
{
	SetIsOpen(!bIsOpen);
	return FReply::Handled();
}

void SComboButton::SetIsOpen(bool InIsOpen, const bool bFocusMenu)
{
	// Asking for the current state does nothing, so callbacks fire on real changes.
	if (InIsOpen == bIsOpen)
	{
		return;
	}
	if (InIsOpen)
	{
		OnMenuOpening();
		if (OnGetMenuContent.IsBound())
		{
			// A bound delegate is asked at each opening and replaces any fixed content.
			MenuContent = OnGetMenuContent.Execute();
		}
		bIsOpen = true;
		// Without a running application or any content no menu is pushed, but the button still
		// counts as open and the callbacks below still run.
		if (FSlateApplication::IsInitialized() && MenuContent.IsValid())
		{
			OpenMenu = FSlateApplication::Get().PushMenu(AsShared(), FWidgetPath(), MenuContent.ToSharedRef(), FVector2D(0.0, 0.0), FPopupTransitionEffect(FPopupTransitionEffect::ComboButton), bFocusMenu);
			// Held weakly, so the menu's callback doesn't keep the button alive.
			const TWeakPtr<SWidget> WeakThis = AsShared();
			OpenMenu->GetOnMenuDismissed().AddLambda([WeakThis](TSharedRef<IMenu>)
			{
				if (const TSharedPtr<SWidget> Pinned = WeakThis.Pin())
				{
					SComboButton* Self = static_cast<SComboButton*>(Pinned.Get());
					// Still true if the dismissal came from outside. When SetIsOpen closes the
					// menu it has already cleared the flag, so the change isn't reported twice.
					if (Self->bIsOpen)
					{
						Self->bIsOpen = false;
						Self->OpenMenu.Reset();
						Self->OnMenuOpenChanged.ExecuteIfBound(false);
					}
				}
			});
		}
		OnMenuOpenChanged.ExecuteIfBound(true);
		OnComboBoxOpened.ExecuteIfBound();
	}
	else
	{
		bIsOpen = false;
		// The local pointer keeps the menu alive for Dismiss after the member is reset.
		if (const TSharedPtr<IMenu> Menu = OpenMenu)
		{
			OpenMenu.Reset();
			Menu->Dismiss();
		}
		OnMenuOpenChanged.ExecuteIfBound(false);
	}
}

FMargin SComboButton::GetButtonContentPadding() const
{
	const FMargin Padding = ContentPadding.Get();
	// Widens the right side by the arrow: padding 4 and a 16 wide arrow give 20.
	return bHasDownArrow ? Padding + FMargin(0.0f, 0.0f, float(ComboButtonStyle->DownArrowImage.GetImageSize().X), 0.0f) : Padding;
}

int32 SComboButton::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const int32 ButtonLayer = SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	if (!bHasDownArrow || !Button.IsValid())
	{
		return ButtonLayer;
	}
	const FVector2D ArrowSize = ComboButtonStyle->DownArrowImage.GetImageSize();
	const FMargin ButtonPadding = Button->GetCombinedPadding();
	const FVector2D Size = AllottedGeometry.GetLocalSize();
	// The button's right padding includes the arrow's width, so taking that out leaves the gap to
	// the edge. At width 100, padding 22 and arrow 16, Right is 94 and the arrow spans 78 to 94,
	// just after the content.
	const double Right = Size.X - (ButtonPadding.Right - ArrowSize.X);
	const FPaintGeometry ArrowGeometry = AllottedGeometry.ToPaintGeometry(ArrowSize, FVector2D(Right - ArrowSize.X, (Size.Y - ArrowSize.Y) * 0.5));
	const TArray<FVector2D> Chevron = { ArrowSize * FVector2D(0.3, 0.4), ArrowSize * FVector2D(0.5, 0.62), ArrowSize * FVector2D(0.7, 0.4) };
	FWidgetStyle ArrowStyle(InWidgetStyle);
	ArrowStyle.SetForegroundColor(GetForegroundColor());
	FSlateDrawElement::MakeLines(OutDrawElements, ButtonLayer + 1, ArrowGeometry, Chevron,
		bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, ArrowStyle.GetForegroundColor() * InWidgetStyle.GetColorAndOpacityTint(), true, 1.5f);
	// The arrow sits one layer above the button, and that layer is returned so that later drawing
	// can go over it.
	return ButtonLayer + 1;
}
