// The widget styles of the standard widgets, and the check box state.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateWidgetStyle.h"

// Defines the data that standard widgets are drawn from: brushes, fonts, colours and paddings
// grouped into one struct per widget kind. The structs derive from FSlateWidgetStyle and carry a
// type name, so a style set can keep them in one map and check the type on lookup. Larger styles
// contain whole smaller ones by value: a combo box style holds a combo button style, which holds a
// button style. Changing a style after it was copied into another leaves that copy as it was.
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};

// TypeName and GetDefault() are only declared here, so a struct that uses this macro also needs a
// definition of both in a source file. ISlateStyle::GetWidgetStyle passes TypeName to the lookup
// and falls back on GetDefault().
#define SLATE_PRIVATE_WIDGET_STYLE_TYPE(StyleType) \
	static const FName TypeName; \
	const FName GetTypeName() const override { return TypeName; } \
	static const StyleType& GetDefault();

struct SLATECORE_API FTextBlockStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FTextBlockStyle)

	FSlateFontInfo Font;
	FSlateColor ColorAndOpacity = FSlateColor::UseForeground();
	FVector2D ShadowOffset = FVector2D(0.0, 0.0);
	FLinearColor ShadowColorAndOpacity = FLinearColor::Black;

	// The setters return the object itself, so calls can be chained while a style is built, as in
	// FTextBlockStyle().SetFont(Font).SetColorAndOpacity(Color).
	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont) { Font = InFont; return *this; }
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColor) { ColorAndOpacity = InColor; return *this; }
};

struct SLATECORE_API FButtonStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FButtonStyle)

	FSlateBrush Normal;
	FSlateBrush Hovered;
	FSlateBrush Pressed;
	// Has no chaining setter, and neither does NormalForeground; both are assigned directly.
	FSlateBrush Disabled;
	FMargin NormalPadding;
	FMargin PressedPadding;
	FSlateColor NormalForeground = FSlateColor::UseForeground();

	FButtonStyle& SetNormal(const FSlateBrush& InBrush) { Normal = InBrush; return *this; }
	FButtonStyle& SetHovered(const FSlateBrush& InBrush) { Hovered = InBrush; return *this; }
	FButtonStyle& SetPressed(const FSlateBrush& InBrush) { Pressed = InBrush; return *this; }
	FButtonStyle& SetNormalPadding(const FMargin& InPadding) { NormalPadding = InPadding; return *this; }
	FButtonStyle& SetPressedPadding(const FMargin& InPadding) { PressedPadding = InPadding; return *this; }
};

struct SLATECORE_API FHyperlinkStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FHyperlinkStyle)

	FButtonStyle UnderlineStyle;
	FTextBlockStyle TextStyle;
	FMargin Padding;

	FHyperlinkStyle& SetUnderlineStyle(const FButtonStyle& InStyle) { UnderlineStyle = InStyle; return *this; }
	FHyperlinkStyle& SetTextStyle(const FTextBlockStyle& InStyle) { TextStyle = InStyle; return *this; }
	FHyperlinkStyle& SetPadding(const FMargin& InPadding) { Padding = InPadding; return *this; }
};

struct SLATECORE_API FCheckBoxStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FCheckBoxStyle)

	FSlateBrush UncheckedImage;
	FSlateBrush CheckedImage;
	FSlateBrush UndeterminedImage;
	FMargin Padding;
};

struct SLATECORE_API FEditableTextBoxStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FEditableTextBoxStyle)

	FSlateBrush BackgroundImageNormal;
	FTextBlockStyle TextStyle;
	// Horizontal, then vertical: 4 units on the left and right, 2 on the top and bottom.
	FMargin Padding = FMargin(4.0f, 2.0f);
	FSlateColor ForegroundColor = FSlateColor::UseForeground();
};

struct SLATECORE_API FComboButtonStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FComboButtonStyle)

	FButtonStyle ButtonStyle;
	FSlateBrush DownArrowImage;
	FMargin ContentPadding;
};

struct SLATECORE_API FComboBoxStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FComboBoxStyle)

	FComboButtonStyle ComboButtonStyle;
	// Separate from ComboButtonStyle.ContentPadding; setting one leaves the other unchanged.
	FMargin ContentPadding;
};

struct SLATECORE_API FTableRowStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FTableRowStyle)

	FSlateBrush SelectorFocusedBrush;
	FSlateBrush ActiveBrush;
	FSlateBrush InactiveBrush;
	FSlateBrush EvenRowBackgroundBrush;
	FSlateBrush OddRowBackgroundBrush;
	FSlateColor TextColor = FSlateColor::UseForeground();
	// Starts out following the foreground just as TextColor does, so selected text resolves to the
	// same colour until a style sets one of them.
	FSlateColor SelectedTextColor = FSlateColor::UseForeground();
};

struct SLATECORE_API FWindowStyle : public FSlateWidgetStyle
{
	SLATE_PRIVATE_WIDGET_STYLE_TYPE(FWindowStyle)

	FTextBlockStyle TitleTextStyle;
	FSlateBrush ActiveTitleBrush;
	FSlateBrush BackgroundBrush;
	FSlateBrush BorderBrush;
	// Converted to a specified colour, so unlike the text colours above it does not follow the
	// foreground.
	FSlateColor BackgroundColor = FLinearColor::White;
	FMargin WindowCornerRadius;
};
