// Draw elements: what painting a window produces (boxes, texts, lines), in layer order, for the renderer.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/PaintGeometry.h"
#include "Rendering/RenderingCommon.h"
#include "Styling/SlateBrush.h"

class SWindow;
class FSlateWindowElementList;

enum class EElementType : uint8
{
	ET_Box,
	ET_Text,
	ET_Lines,
};

class SLATECORE_API FSlateDrawElement
{
public:
	/** A brush drawn over the geometry (a box, a border or an image, as the brush says). */
	static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	/** One line of text (or several separated by '\n') with its top-left corner at the geometry's position. */
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	/** A polyline; the points are in the geometry's local space. */
	static void MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true, float Thickness = 1.0f);

	EElementType GetElementType() const { return ElementType; }
	uint32 GetLayer() const { return Layer; }
	const FPaintGeometry& GetPaintGeometry() const { return PaintGeometry; }
	ESlateDrawEffect GetDrawEffects() const { return DrawEffects; }
	const FLinearColor& GetTint() const { return Tint; }
	/** Box elements: a copy of the brush drawn. */
	const FSlateBrush& GetBrush() const { return Brush; }
	/** Text elements. */
	const FString& GetText() const { return Text; }
	const FSlateFontInfo& GetFontInfo() const { return FontInfo; }
	/** Line elements. */
	const TArray<FVector2D>& GetPoints() const { return Points; }
	float GetThickness() const { return Thickness; }

private:
	static FSlateDrawElement& AddElement(FSlateWindowElementList& ElementList, EElementType InType, uint32 InLayer, const FPaintGeometry& PaintGeometry,
		ESlateDrawEffect InDrawEffects, const FLinearColor& InTint);

	EElementType ElementType = EElementType::ET_Box;
	uint32 Layer = 0;
	FPaintGeometry PaintGeometry;
	ESlateDrawEffect DrawEffects = ESlateDrawEffect::None;
	FLinearColor Tint = FLinearColor::White;
	FSlateBrush Brush;
	FString Text;
	FSlateFontInfo FontInfo;
	TArray<FVector2D> Points;
	float Thickness = 1.0f;
};

/** The draw elements of one window, in the order they were made. */
class SLATECORE_API FSlateWindowElementList
{
public:
	explicit FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow);

	TSharedPtr<SWindow> GetPaintWindow() const { return PaintWindow.Pin(); }
	/** The window's size when it was painted. */
	const FVector2D& GetWindowSize() const { return WindowSize; }
	void SetWindowSize(const FVector2D& InWindowSize) { WindowSize = InWindowSize; }

	FSlateDrawElement& AddUninitialized() { return Elements.AddDefaulted_GetRef(); }
	const TArray<FSlateDrawElement>& GetDrawElements() const { return Elements; }
	void ResetElementList() { Elements.Reset(); }

private:
	TWeakPtr<SWindow> PaintWindow;
	FVector2D WindowSize = FVector2D(0.0, 0.0);
	TArray<FSlateDrawElement> Elements;
};

/** The element lists of every window drawn in one frame. */
class SLATECORE_API FSlateDrawBuffer
{
public:
	FSlateWindowElementList& AddWindowElementList(TSharedRef<SWindow> ForWindow);
	const TArray<TSharedRef<FSlateWindowElementList>>& GetWindowElementLists() const { return WindowElementLists; }
	void ClearBuffer() { WindowElementLists.Reset(); }

private:
	TArray<TSharedRef<FSlateWindowElementList>> WindowElementLists;
};
