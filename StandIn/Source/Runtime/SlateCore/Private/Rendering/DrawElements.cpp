/*
 * Records boxes, text and lines as elements of a window's list instead of drawing them. Each Make
 * method drops input that would show nothing, has AddElement append an element with the common
 * fields, and then fills in its own.
 */
#include "Rendering/DrawElements.h"

#include "Widgets/SWindow.h"

FSlateDrawElement& FSlateDrawElement::AddElement(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// Callers finish filling in the returned element before adding another, since a growing list
	// may move its elements.
	FSlateDrawElement& Element = ElementList.AddUninitialized();
	Element.ElementType = InType;
	Element.Layer = InLayer;
	Element.PaintGeometry = PaintGeometry;
	Element.DrawEffects = InDrawEffects;
	Element.Tint = InTint;
	return Element;
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// Null is tested first, because the draw type is read through the pointer.
	if (!InBrush || InBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	FSlateDrawElement& Element = AddElement(ElementList, EElementType::ET_Box, InLayer, PaintGeometry, InDrawEffects, InTint);
	// Copies the brush, so the caller may change or destroy its own afterwards.
	Element.Brush = *InBrush;
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// Only empty text is skipped; text made of spaces is still recorded.
	if (InText.IsEmpty())
	{
		return;
	}
	FSlateDrawElement& Element = AddElement(ElementList, EElementType::ET_Text, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Text = InText;
	Element.FontInfo = InFontInfo;
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool bAntialias, float Thickness)
{
	// A line needs two points; three points give two joined segments.
	if (Points.Num() < 2)
	{
		return;
	}
	FSlateDrawElement& Element = AddElement(ElementList, EElementType::ET_Lines, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Points = Points;
	Element.Thickness = Thickness;
}

FSlateWindowElementList::FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow)
	: PaintWindow(InPaintWindow)
{
}

FSlateWindowElementList& FSlateDrawBuffer::AddWindowElementList(TSharedRef<SWindow> ForWindow)
{
	// Each call makes a new list, even for a window that already has one.
	const TSharedRef<FSlateWindowElementList> List = MakeShared<FSlateWindowElementList>(ForWindow);
	WindowElementLists.Add(List);
	// The array holds shared pointers, so the returned reference survives later additions and
	// lasts as long as the buffer keeps the list.
	return List.Get();
}
