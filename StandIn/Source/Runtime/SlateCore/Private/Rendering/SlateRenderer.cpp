/*
 * Remembers what was last drawn for each window, so that GetDrawnElements can hand back a window's
 * element list after the frame that produced it. DrawWindows merges every new draw buffer into
 * that memory.
 */
#include "Rendering/SlateRenderer.h"

#include "Rendering/DrawElements.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateStyleRegistry.h"

FSlateRenderer::FSlateRenderer()
	: FontMeasure(FSlateFontMeasure::Create())
{
}

FSlateRenderer::~FSlateRenderer() = default;

// A buffer may hold only some of the windows, so lists from earlier frames are carried over for
// windows it leaves out.
void FSlateRenderer::DrawWindows(FSlateDrawBuffer& InWindowDrawBuffer)
{
	TArray<TSharedRef<FSlateWindowElementList>> Kept;
	for (const TSharedRef<FSlateWindowElementList>& Previous : DrawnElementLists)
	{
		const TSharedPtr<SWindow> Window = Previous->GetPaintWindow();
		const bool bRedrawn = InWindowDrawBuffer.GetWindowElementLists().ContainsByPredicate([&Window](const TSharedRef<FSlateWindowElementList>& List)
		{
			return List->GetPaintWindow() == Window;
		});
		// A list is dropped when its window is gone or when the buffer brings a newer one. With A
		// and B remembered and only B redrawn, the result is the old A followed by the new B.
		if (Window.IsValid() && !bRedrawn)
		{
			Kept.Add(Previous);
		}
	}
	Kept.Append(InWindowDrawBuffer.GetWindowElementLists());
	DrawnElementLists = MoveTemp(Kept);
	++NumFramesDrawn;
}

// Windows are matched by address. The result is null for a window that has not been drawn.
TSharedPtr<const FSlateWindowElementList> FSlateRenderer::GetDrawnElements(const SWindow& InWindow) const
{
	for (const TSharedRef<FSlateWindowElementList>& List : DrawnElementLists)
	{
		if (List->GetPaintWindow().Get() == &InWindow)
		{
			return List;
		}
	}
	return nullptr;
}

void FSlateRenderer::LoadStyleResources(const ISlateStyle& Style)
{
}

void FSlateRenderer::ReloadTextureResources()
{
	TArray<const FSlateBrush*> Brushes;
	FSlateStyleRegistry::GetAllResources(Brushes);
	NumBrushesLastReloaded = Brushes.Num();
	++NumTextureReloads;
}
