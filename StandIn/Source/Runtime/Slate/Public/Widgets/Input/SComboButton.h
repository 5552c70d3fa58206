// SComboButton: a button that opens a menu (its menu content) below itself.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Application/IMenu.h"
#include "Framework/SlateDelegates.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SButton;

DECLARE_DELEGATE_OneParam(FOnIsOpenChanged, bool);

class SLATE_API SComboButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SComboButton)
		: _ComboButtonStyle(&FAppStyle::Get().GetWidgetStyle<FComboButtonStyle>(TEXT("ComboButton")))
		, _ButtonContent()
		, _MenuContent()
		, _ContentPadding(FMargin(2.0f))
		, _HasDownArrow(true)
		, _IsFocusable(true)
		{
		}
		SLATE_STYLE_ARGUMENT(FComboButtonStyle, ComboButtonStyle)
		SLATE_NAMED_SLOT(FArguments, ButtonContent)
		SLATE_NAMED_SLOT(FArguments, MenuContent)
		SLATE_EVENT(FOnGetContent, OnGetMenuContent)
		SLATE_EVENT(FOnIsOpenChanged, OnMenuOpenChanged)
		SLATE_EVENT(FSimpleDelegate, OnComboBoxOpened)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(bool, HasDownArrow)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** Opens or closes the menu (through the application's menus when the application exists). */
	void SetIsOpen(bool InIsOpen, const bool bFocusMenu = true);
	bool IsOpen() const { return bIsOpen; }

	void SetMenuContent(TSharedRef<SWidget> InMenuContent) { MenuContent = InMenuContent; }
	/** The menu's content: the menu content given, or what OnGetMenuContent makes when the menu opens. */
	TSharedPtr<SWidget> GetMenuContent() const { return MenuContent; }
	void SetOnGetMenuContent(FOnGetContent InOnGetMenuContent) { OnGetMenuContent = InOnGetMenuContent; }
	void SetButtonContent(TSharedRef<SWidget> InButtonContent);
	TSharedPtr<SButton> GetButton() const { return Button; }

protected:
	FReply OnButtonClicked();
	virtual void OnMenuOpening() {}

	/** The button's content padding: ContentPadding, with room for the down arrow on the right when there is one. */
	FMargin GetButtonContentPadding() const;
	/** The button, then the down arrow at the right of its content area. */
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	const FComboButtonStyle* ComboButtonStyle = nullptr;
	TAttribute<FMargin> ContentPadding;
	bool bHasDownArrow = true;

	TSharedPtr<SButton> Button;
	TSharedPtr<SWidget> MenuContent;
	TSharedPtr<IMenu> OpenMenu;
	FOnGetContent OnGetMenuContent;
	FOnIsOpenChanged OnMenuOpenChanged;
	FSimpleDelegate OnComboBoxOpened;
	bool bIsOpen = false;
};
