#include "Widgets/Input/SComboButton.h"

#include "Framework/Application/SlateApplication.h"
#include "Widgets/Input/SButton.h"

void SComboButton::Construct(const FArguments& InArgs)
{
	const FComboButtonStyle* Style = InArgs._ComboButtonStyle ? InArgs._ComboButtonStyle : &FComboButtonStyle::GetDefault();
	if (InArgs._MenuContent.Widget != SNullWidget::NullWidget)
	{
		MenuContent = InArgs._MenuContent.Widget;
	}
	OnGetMenuContent = InArgs._OnGetMenuContent;
	OnMenuOpenChanged = InArgs._OnMenuOpenChanged;
	OnComboBoxOpened = InArgs._OnComboBoxOpened;
	ChildSlot
	[
		SAssignNew(Button, SButton)
		.ButtonStyle(&Style->ButtonStyle)
		.ContentPadding(InArgs._ContentPadding)
		.IsFocusable(InArgs._IsFocusable)
		.OnClicked(FOnClicked::CreateSP(this, &SComboButton::OnButtonClicked))
		[
			InArgs._ButtonContent.Widget
		]
	];
}

void SComboButton::SetButtonContent(TSharedRef<SWidget> InButtonContent)
{
	Button->SetContent(InButtonContent);
}

FReply SComboButton::OnButtonClicked()
{
	SetIsOpen(!bIsOpen);
	return FReply::Handled();
}

void SComboButton::SetIsOpen(bool InIsOpen, const bool bFocusMenu)
{
	if (InIsOpen == bIsOpen)
	{
		return;
	}
	if (InIsOpen)
	{
		OnMenuOpening();
		if (OnGetMenuContent.IsBound())
		{
			MenuContent = OnGetMenuContent.Execute();
		}
		bIsOpen = true;
		if (FSlateApplication::IsInitialized() && MenuContent.IsValid())
		{
			OpenMenu = FSlateApplication::Get().PushMenu(AsShared(), FWidgetPath(), MenuContent.ToSharedRef(), FVector2D(0.0, 0.0), FPopupTransitionEffect(FPopupTransitionEffect::ComboButton), bFocusMenu);
			const TWeakPtr<SWidget> WeakThis = AsShared();
			OpenMenu->GetOnMenuDismissed().AddLambda([WeakThis](TSharedRef<IMenu>)
			{
				if (const TSharedPtr<SWidget> Pinned = WeakThis.Pin())
				{
					SComboButton* Self = static_cast<SComboButton*>(Pinned.Get());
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
		if (const TSharedPtr<IMenu> Menu = OpenMenu)
		{
			OpenMenu.Reset();
			Menu->Dismiss();
		}
		OnMenuOpenChanged.ExecuteIfBound(false);
	}
}
