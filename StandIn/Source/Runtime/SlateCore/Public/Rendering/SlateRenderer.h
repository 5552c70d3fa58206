// The renderer: draws windows and keeps the textures of the registered style sets' brushes.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"

class FSlateDrawBuffer;
class FSlateWindowElementList;
class ISlateStyle;
class SWindow;

class SLATECORE_API FSlateRenderer
{
public:
	FSlateRenderer();
	virtual ~FSlateRenderer();

	virtual bool Initialize() { return true; }
	virtual void Destroy() {}

	/** Loads the brushes of a style set (called when a set is registered while the renderer exists). */
	virtual void LoadStyleResources(const ISlateStyle& Style);

	/** Reloads every texture of every style set from disk (after icons were changed). */
	virtual void ReloadTextureResources();

	/** Measures text (see Fonts/FontMeasure.h for the metric). */
	TSharedRef<FSlateFontMeasure> GetFontMeasureService() const { return FontMeasure; }

	/** Draws the windows painted into the buffer; the stand-in keeps each window's elements until its next draw. */
	virtual void DrawWindows(FSlateDrawBuffer& InWindowDrawBuffer);
	/** The elements last drawn for the window; null when it has not been drawn. */
	TSharedPtr<const FSlateWindowElementList> GetDrawnElements(const SWindow& InWindow) const;
	/** How often DrawWindows ran. */
	int32 GetNumFramesDrawn() const { return NumFramesDrawn; }

	/** How often ReloadTextureResources ran (observable by tests). */
	int32 GetNumTextureReloads() const { return NumTextureReloads; }
	/** How many brushes the last reload went through. */
	int32 GetNumBrushesLastReloaded() const { return NumBrushesLastReloaded; }

private:
	TSharedRef<FSlateFontMeasure> FontMeasure;
	TArray<TSharedRef<FSlateWindowElementList>> DrawnElementLists;
	int32 NumFramesDrawn = 0;
	int32 NumTextureReloads = 0;
	int32 NumBrushesLastReloaded = 0;
};
