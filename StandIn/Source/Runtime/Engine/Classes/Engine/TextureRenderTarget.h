// UTextureRenderTarget: the base of textures that are drawn into rather than imported.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "TextureRenderTarget.generated.h"

UCLASS(Abstract, MinimalAPI)
class UTextureRenderTarget : public UTexture
{
	GENERATED_BODY()

public:
	/** Will override FTextureRenderTarget2DResource::GetDisplayGamma if > 0. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = RenderTarget, AdvancedDisplay)
	float TargetGamma = 0.0f;
};
