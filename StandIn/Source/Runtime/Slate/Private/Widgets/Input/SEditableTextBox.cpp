/*
 * Implements a single-line text box that separates the owner's text from the text being typed.
 * BeginEditing copies BoundText into EditedText, keystrokes change that copy through
 * ChangeEditedText, and Commit ends the edit and reports the result. While bIsEditing is set,
 * GetText returns the copy; otherwise it returns the bound value. Enter, Escape and loss of focus
 * all finish in Commit, each with its own commit type.
 */
#include "Widgets/Input/SEditableTextBox.h"

#include "Framework/Application/SlateApplication.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "../Text/SlateTextLayout.h"

void SEditableTextBox::Construct(const FArguments& InArgs)
{
	Style = InArgs._Style ? InArgs._Style : &FEditableTextBoxStyle::GetDefault();
	BoundText = InArgs._Text;
	HintText = InArgs._HintText;
	Font = InArgs._Font;
	bIsReadOnly = InArgs._IsReadOnly;
	bSelectAllTextWhenFocused = InArgs._SelectAllTextWhenFocused;
	bRevertTextOnEscape = InArgs._RevertTextOnEscape;
	bClearKeyboardFocusOnCommit = InArgs._ClearKeyboardFocusOnCommit;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	OnTextChanged = InArgs._OnTextChanged;
	OnTextCommitted = InArgs._OnTextCommitted;
	SBorder::Construct(SBorder::FArguments()
		.BorderImage(&Style->BackgroundImageNormal)
		.Padding(Style->Padding)
		.ForegroundColor(Style->ForegroundColor));
}

FText SEditableTextBox::GetText() const
{
	return bIsEditing ? FText::FromString(EditedText) : BoundText.Get();
}

void SEditableTextBox::SetText(const TAttribute<FText>& InNewText)
{
	BoundText = InNewText;
	if (bIsEditing)
	{
		// Replaces what was being typed, without calling OnTextChanged.
		EditedText = BoundText.Get().ToString();
	}
	Invalidate(EInvalidateWidgetReason::Layout);
}

void SEditableTextBox::BeginEditing()
{
	// Further calls during an edit change nothing, so typed text and the snapshot for Escape
	// survive.
	if (!bIsEditing)
	{
		bIsEditing = true;
		EditedText = BoundText.Get().ToString();
		TextBeforeEditing = EditedText;
	}
}

FReply SEditableTextBox::OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent)
{
	BeginEditing();
	bAllSelected = bSelectAllTextWhenFocused.Get();
	return FReply::Handled();
}

void SEditableTextBox::OnFocusLost(const FFocusEvent& InFocusEvent)
{
	// An edit already finished by Enter or Escape isn't committed a second time.
	if (!bIsEditing)
	{
		return;
	}
	// The commit says how the focus went: the user clicked or tabbed away, or it was cleared, or code moved it.
	switch (InFocusEvent.GetCause())
	{
	case EFocusCause::Mouse:
	case EFocusCause::Navigation:
		Commit(ETextCommit::OnUserMovedFocus);
		break;
	case EFocusCause::Cleared:
		Commit(ETextCommit::OnCleared);
		break;
	default:
		Commit(ETextCommit::Default);
		break;
	}
}

void SEditableTextBox::ChangeEditedText(const FString& InNewText)
{
	// The comparison is case sensitive, so turning "a" into "A" counts as a change. Equal text
	// fires no callback.
	if (!InNewText.Equals(EditedText, ESearchCase::CaseSensitive))
	{
		EditedText = InNewText;
		OnTextChanged.ExecuteIfBound(FText::FromString(EditedText));
		Invalidate(EInvalidateWidgetReason::Layout);
	}
}

FReply SEditableTextBox::OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent)
{
	if (bIsReadOnly.Get() || !IsInteractable())
	{
		return FReply::Unhandled();
	}
	// Focus may stay after a commit, so typing must be able to start a new edit.
	BeginEditing();
	const TCHAR Character = InCharacterEvent.GetCharacter();
	// With everything selected the key replaces the whole text. Typing x after "abc" gives "abcx",
	// or just "x" if selected; backspace gives "ab", or an empty text if selected.
	FString NewText = bAllSelected ? FString() : EditedText;
	bAllSelected = false;
	if (Character == TEXT('\b'))
	{
		NewText = NewText.LeftChop(1);
	}
	else if (Character >= 0x20)
	{
		NewText.AppendChar(Character);
	}
	else
	{
		return FReply::Unhandled();
	}
	ChangeEditedText(NewText);
	return FReply::Handled();
}

FReply SEditableTextBox::OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetKey() == EKeys::Enter)
	{
		// Commit reads EditedText, which would be left over from an earlier edit if none were
		// under way.
		BeginEditing();
		Commit(ETextCommit::OnEnter);
		// Commit has already ended the edit, so the focus loss caused here doesn't commit again.
		if (bClearKeyboardFocusOnCommit.Get() && FSlateApplication::IsInitialized() && FSlateApplication::Get().GetKeyboardFocusedWidget().Get() == this)
		{
			FSlateApplication::Get().ClearKeyboardFocus(EFocusCause::Cleared);
		}
		return FReply::Handled();
	}
	if (InKeyEvent.GetKey() == EKeys::A && InKeyEvent.IsControlDown() && !bIsReadOnly.Get())
	{
		BeginEditing();
		bAllSelected = true;
		return FReply::Handled();
	}
	if (InKeyEvent.GetKey() == EKeys::Escape && bIsEditing)
	{
		if (bRevertTextOnEscape.Get())
		{
			// Must come before Commit, so that the restored text is what gets committed. Without
			// the revert option, Escape commits the typed text.
			ChangeEditedText(TextBeforeEditing);
		}
		Commit(ETextCommit::OnCleared);
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

void SEditableTextBox::Commit(ETextCommit::Type CommitType)
{
	const FText Committed = FText::FromString(EditedText);
	// The edit ends before the callback, so a handler calling GetText sees BoundText. If that is
	// bound and its owner ignores the commit, the box goes back to showing the owner's value.
	bIsEditing = false;
	bAllSelected = false;
	if (!BoundText.IsBound())
	{
		// An unbound box keeps what was typed.
		BoundText = Committed;
	}
	OnTextCommitted.ExecuteIfBound(Committed, CommitType);
}

// Painting and measuring share this choice, so an empty box is sized for its hint. The flag tells
// OnPaint to dim it.
FString SEditableTextBox::GetShownText(bool& bOutIsHint) const
{
	const FString Text = GetText().ToString();
	bOutIsHint = Text.IsEmpty();
	if (bOutIsHint)
	{
		return HintText.Get().ToString();
	}
	return Text;
}

FVector2D SEditableTextBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	bool bIsHint = false;
	const FSlateFontInfo TextFont = GetFont();
	const TSharedRef<FSlateFontMeasure> Measure = SlateTextLayout::GetFontMeasureService();
	const float TextWidth = float(Measure->Measure(GetShownText(bIsHint), 0, INT32_MAX, TextFont).X);
	// The minimum width applies to the text alone, with padding added after. A minimum of 100,
	// text of 60 and padding of 4 on both sides give 108.
	const FVector2D TextSize(FMath::Max(MinDesiredWidth.Get(), TextWidth), Measure->GetLineHeight(TextFont));
	return TextSize + ChildSlot.GetPadding().GetDesiredSize();
}

int32 SEditableTextBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const int32 BackgroundLayer = SBorder::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	bool bIsHint = false;
	const FString Shown = GetShownText(bIsHint);
	const FSlateFontInfo TextFont = GetFont();
	const TSharedRef<FSlateFontMeasure> Measure = SlateTextLayout::GetFontMeasureService();
	const FMargin Padding = ChildSlot.GetPadding();
	const float LineHeight = Measure->GetLineHeight(TextFont);
	FWidgetStyle TextStyle(InWidgetStyle);
	// Changed on a copy, so a text colour that refers to the foreground resolves to this box's
	// style and not to the parent's.
	TextStyle.SetForegroundColor(Style->ForegroundColor);
	const FLinearColor Base = Style->TextStyle.ColorAndOpacity.GetColor(TextStyle.GetForegroundColor()) * InWidgetStyle.GetColorAndOpacityTint();
	// The hint keeps the text's colour and loses part of its opacity.
	const FLinearColor Color = bIsHint ? Base.CopyWithNewOpacity(Base.A * FWidgetStyle::SubdueAmount) : Base;
	// Centres the line vertically: a line height of 16 in a box of 30 starts at 7.
	const FVector2D Offset(Padding.Left, (AllottedGeometry.GetLocalSize().Y - LineHeight) * 0.5);
	const FVector2D Size(float(Measure->Measure(Shown, 0, INT32_MAX, TextFont).X), LineHeight);
	FSlateDrawElement::MakeText(OutDrawElements, BackgroundLayer + 1, AllottedGeometry.ToPaintGeometry(Size, Offset), Shown, TextFont,
		bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Color);
	return BackgroundLayer + 1;
}
