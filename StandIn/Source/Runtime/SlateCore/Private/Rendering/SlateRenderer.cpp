#include "Rendering/SlateRenderer.h"

#include "Styling/SlateBrush.h"
#include "Styling/SlateStyleRegistry.h"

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
