// Render-target functions for scripts: create, clear, draw with a canvas, copy into a texture.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetRenderingLibrary.generated.h"

class UCanvas;
class UTexture2D;

/** What BeginDrawCanvasToRenderTarget hands out and EndDrawCanvasToRenderTarget takes back. */
USTRUCT(BlueprintType)
struct FDrawToRenderTargetContext
{
	GENERATED_BODY()

	UTextureRenderTarget2D* RenderTarget = nullptr;
	UCanvas* Canvas = nullptr;
};

UCLASS(MinimalAPI, meta = (ScriptName = "RenderingLibrary"))
class UKismetRenderingLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Creates a new render target and initializes it to the specified dimensions. */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static ENGINE_API UTextureRenderTarget2D* CreateRenderTarget2D(UObject* WorldContextObject, int32 Width = 256, int32 Height = 256, TEnumAsByte<ETextureRenderTargetFormat> Format = RTF_RGBA16f, FLinearColor ClearColor = FLinearColor::Black, bool bAutoGenerateMipMaps = false, bool bSupportUAVs = false);

	/** Clears the specified render target with the given ClearColor. */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static ENGINE_API void ClearRenderTarget2D(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, FLinearColor ClearColor = FLinearColor::Black);

	/**
	 * Returns a Canvas object that can be used to draw to the specified render target. Canvas has
	 * functions like DrawMaterial with size parameters that can be used to draw to a specific area
	 * of a render target. Be sure to call EndDrawCanvasToRenderTarget to complete the rendering!
	 */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static ENGINE_API void BeginDrawCanvasToRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, UCanvas*& Canvas, FVector2D& Size, FDrawToRenderTargetContext& Context);

	/** Must be paired with a BeginDrawCanvasToRenderTarget to complete rendering to a render target. */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static ENGINE_API void EndDrawCanvasToRenderTarget(UObject* WorldContextObject, const FDrawToRenderTargetContext& Context);

	/** Copies the contents of a render target to a UTexture2D. Only works in the editor. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Rendering", meta = (WorldContext = "WorldContextObject", DisplayName = "Convert Render Target to Texture 2D (Editor Only)"))
	static ENGINE_API void ConvertRenderTargetToTexture2DEditorOnly(UObject* WorldContextObject, UTextureRenderTarget2D* RenderTarget, UTexture2D* Texture);

	/** Exports a render target as a HDR or PNG image onto the disk (depending on the format of the render target). */
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static ENGINE_API void ExportRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, const FString& FilePath, const FString& FileName);
};
