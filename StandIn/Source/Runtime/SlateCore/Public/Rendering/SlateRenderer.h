// The renderer: draws windows and keeps the textures of the registered style sets' brushes.
#pragma once

#include "CoreMinimal.h"

class ISlateStyle;

class SLATECORE_API FSlateRenderer
{
public:
	FSlateRenderer() = default;
	virtual ~FSlateRenderer() = default;

	virtual bool Initialize() { return true; }
	virtual void Destroy() {}

	/** Loads the brushes of a style set (called when a set is registered while the renderer exists). */
	virtual void LoadStyleResources(const ISlateStyle& Style);

	/** Reloads every texture of every style set from disk (after icons were changed). */
	virtual void ReloadTextureResources();

	/** How often ReloadTextureResources ran (observable by tests). */
	int32 GetNumTextureReloads() const { return NumTextureReloads; }
	/** How many brushes the last reload went through. */
	int32 GetNumBrushesLastReloaded() const { return NumBrushesLastReloaded; }

private:
	int32 NumTextureReloads = 0;
	int32 NumBrushesLastReloaded = 0;
};
