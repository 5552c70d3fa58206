// UCanvas: draws textures into the render target it is given by the rendering library.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "Canvas.generated.h"

class UTexture;
class UTextureRenderTarget2D;

UCLASS(Transient, BlueprintType, MinimalAPI)
class UCanvas : public UObject
{
	GENERATED_BODY()

public:
	/** The size of the area being drawn, in pixels. */
	UPROPERTY(BlueprintReadOnly, Category = Canvas)
	int32 SizeX = 0;

	UPROPERTY(BlueprintReadOnly, Category = Canvas)
	int32 SizeY = 0;

	/**
	 * Draws a texture.
	 * @param RenderTexture The texture to draw.
	 * @param ScreenPosition Top left of the drawn area, in pixels.
	 * @param ScreenSize Size of the drawn area, in pixels.
	 * @param CoordinatePosition Top left of the texture area drawn, in texture coordinates.
	 * @param CoordinateSize Size of the texture area drawn, in texture coordinates.
	 * @param RenderColor Multiplied with the texture's colour.
	 * @param BlendMode How the texture's colour is combined with the pixels underneath.
	 * @param Rotation Rotation in degrees about the pivot point.
	 * @param PivotPoint Point the rotation turns about, relative to the drawn area (0.5, 0.5 is its centre).
	 */
	UFUNCTION(BlueprintCallable, Category = Canvas, meta = (DisplayName = "Draw Texture", ScriptName = "DrawTexture"))
	ENGINE_API void K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize = FVector2D::UnitVector, FLinearColor RenderColor = FLinearColor::White, TEnumAsByte<EBlendMode> BlendMode = BLEND_Translucent, float Rotation = 0.f, FVector2D PivotPoint = FVector2D(0.5f, 0.5f));

	/** Points the canvas at a render target (or at nothing). */
	ENGINE_API void Init(UTextureRenderTarget2D* InRenderTarget);
	UTextureRenderTarget2D* GetRenderTarget() const { return RenderTarget; }

private:
	UTextureRenderTarget2D* RenderTarget = nullptr;
};
