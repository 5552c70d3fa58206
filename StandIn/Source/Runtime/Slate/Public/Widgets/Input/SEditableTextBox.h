// SEditableTextBox: a one-line text field in a border. Typed characters change the text (OnTextChanged);
// Enter, Escape or moving the focus away commits it (OnTextCommitted); Ctrl+A selects the whole text.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SBorder.h"

class SLATE_API SEditableTextBox : public SBorder
{
public:
	SLATE_BEGIN_ARGS(SEditableTextBox)
		: _Style(&FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>(TEXT("NormalEditableTextBox")))
		, _Text()
		, _HintText()
		, _Font()
		, _IsReadOnly(false)
		, _IsPassword(false)
		, _IsCaretMovedWhenGainFocus(true)
		, _SelectAllTextWhenFocused(false)
		, _RevertTextOnEscape(false)
		, _ClearKeyboardFocusOnCommit(true)
		, _SelectAllTextOnCommit(false)
		, _MinDesiredWidth(0.0f)
		{
		}
		SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style)
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HintText)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(bool, IsReadOnly)
		SLATE_ATTRIBUTE(bool, IsPassword)
		SLATE_ATTRIBUTE(bool, IsCaretMovedWhenGainFocus)
		SLATE_ATTRIBUTE(bool, SelectAllTextWhenFocused)
		SLATE_ATTRIBUTE(bool, RevertTextOnEscape)
		SLATE_ATTRIBUTE(bool, ClearKeyboardFocusOnCommit)
		SLATE_ATTRIBUTE(bool, SelectAllTextOnCommit)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_EVENT(FOnTextChanged, OnTextChanged)
		SLATE_EVENT(FOnTextCommitted, OnTextCommitted)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** The text shown: what the user is typing while editing, otherwise the Text attribute's value. */
	FText GetText() const;
	void SetText(const TAttribute<FText>& InNewText);
	FText GetHintText() const { return HintText.Get(); }
	void SetHintText(const TAttribute<FText>& InHintText) { HintText = InHintText; }
	bool IsReadOnly() const { return bIsReadOnly.Get(); }
	bool GetSelectAllTextWhenFocused() const { return bSelectAllTextWhenFocused.Get(); }
	FSlateFontInfo GetFont() const { return Font.IsSet() ? Font.Get() : Style->TextStyle.Font; }
	float GetMinDesiredWidth() const { return MinDesiredWidth.Get(); }
	bool IsEditing() const { return bIsEditing; }

	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
	void OnFocusLost(const FFocusEvent& InFocusEvent) override;
	FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;

protected:
	/** One line of the text (or, when empty, the hint) at least MinDesiredWidth wide, plus the style's padding. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** The background, then the text (the hint, subdued, when the text is empty). */
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	/** What the box shows: the text, or the hint when the text is empty; bIsHint tells which. */
	FString GetShownText(bool& bOutIsHint) const;

	void BeginEditing();
	void ChangeEditedText(const FString& InNewText);
	void Commit(ETextCommit::Type CommitType);

	const FEditableTextBoxStyle* Style = nullptr;
	TAttribute<FText> BoundText;
	TAttribute<FText> HintText;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<bool> bIsReadOnly;
	TAttribute<bool> bSelectAllTextWhenFocused;
	TAttribute<bool> bRevertTextOnEscape;
	TAttribute<bool> bClearKeyboardFocusOnCommit;
	TAttribute<float> MinDesiredWidth;
	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;
	FString EditedText;
	FString TextBeforeEditing;
	bool bIsEditing = false;
	/** The whole text is selected, so the next typed character replaces it. */
	bool bAllSelected = false;
};
