/*
 * Creates, clears, draws to, copies and exports render targets. Drawing is a bracket:
 * BeginDrawCanvasToRenderTarget binds a new canvas to the target and fills a context, the caller
 * draws through the canvas, and EndDrawCanvasToRenderTarget takes that context and unbinds the
 * canvas. Failures are reported through the log or a null result.
 */
#include "Kismet/KismetRenderingLibrary.h"

#include "Engine/Canvas.h"
#include "Engine/Texture2D.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "../Texture/TexturePixels.h"

#include <stb/stb_image_write.h>

#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogRenderingLibrary, Log, All);

UTextureRenderTarget2D* UKismetRenderingLibrary::CreateRenderTarget2D(UObject* WorldContextObject, int32 Width, int32 Height, TEnumAsByte<ETextureRenderTargetFormat> Format, FLinearColor ClearColor, bool bAutoGenerateMipMaps, bool bSupportUAVs)
{
	// Sizes are checked while still signed, because the uint32 casts below would turn -1 into
	// 4294967295.
	if (Width <= 0 || Height <= 0 || !WorldContextObject)
	{
		return nullptr;
	}
	UTextureRenderTarget2D* RenderTarget = NewObject<UTextureRenderTarget2D>(WorldContextObject);
	RenderTarget->RenderTargetFormat = Format;
	RenderTarget->ClearColor = ClearColor;
	RenderTarget->bAutoGenerateMips = bAutoGenerateMipMaps;
	RenderTarget->bCanCreateUAV = bSupportUAVs;
	// Runs last so that the colour, mip and UAV settings are already in place when the target is
	// initialised.
	RenderTarget->InitCustomFormat(uint32(Width), uint32(Height), Format.GetValue());
	return RenderTarget;
}

void UKismetRenderingLibrary::ClearRenderTarget2D(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, FLinearColor ClearColor)
{
	if (TextureRenderTarget)
	{
		// ClearToColor takes no argument, so the colour is stored on the target first and stays
		// there as its clear colour.
		TextureRenderTarget->ClearColor = ClearColor;
		TextureRenderTarget->ClearToColor();
	}
}

void UKismetRenderingLibrary::BeginDrawCanvasToRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, UCanvas*& Canvas, FVector2D& Size, FDrawToRenderTargetContext& Context)
{
	// The outputs are reset before the check, so a missing target leaves a null canvas, a zero
	// size and an empty context that EndDrawCanvasToRenderTarget ignores.
	Canvas = nullptr;
	Size = FVector2D(0, 0);
	Context = FDrawToRenderTargetContext();
	if (!TextureRenderTarget)
	{
		UE_LOG(LogRenderingLibrary, Warning, TEXT("BeginDrawCanvasToRenderTarget: no TextureRenderTarget"));
		return;
	}
	// The transient package is the outer, so the canvas does not become part of a saved asset.
	Canvas = NewObject<UCanvas>(static_cast<UObject*>(GetTransientPackage()));
	Canvas->Init(TextureRenderTarget);
	Size = FVector2D(TextureRenderTarget->SizeX, TextureRenderTarget->SizeY);
	Context.RenderTarget = TextureRenderTarget;
	Context.Canvas = Canvas;
}

void UKismetRenderingLibrary::EndDrawCanvasToRenderTarget(UObject* WorldContextObject, const FDrawToRenderTargetContext& Context)
{
	if (Context.Canvas)
	{
		// Unbinding makes later draws on a kept canvas return early. There is nothing to flush
		// here, since UCanvas::K2_DrawTexture writes its pixels back on each call.
		Context.Canvas->Init(nullptr);
	}
}

void UKismetRenderingLibrary::ConvertRenderTargetToTexture2DEditorOnly(UObject* WorldContextObject, UTextureRenderTarget2D* RenderTarget, UTexture2D* Texture)
{
	if (!RenderTarget)
	{
		UE_LOG(LogRenderingLibrary, Error, TEXT("ConvertRenderTargetToTexture2D: RenderTarget must be non-null."));
		return;
	}
	if (!Texture)
	{
		UE_LOG(LogRenderingLibrary, Error, TEXT("ConvertRenderTargetToTexture2D: Texture must be non-null."));
		return;
	}
	if (!RenderTarget->UpdateTexture(Texture))
	{
		UE_LOG(LogRenderingLibrary, Error, TEXT("ConvertRenderTargetToTexture2D: the render target's format cannot be copied into a texture."));
	}
}

// Writes the target to disk as PNG when its source format is TSF_BGRA8 or TSF_G8, and as Radiance
// HDR otherwise. The file name is used as given: the format does not depend on its extension and
// none is added.
void UKismetRenderingLibrary::ExportRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, const FString& FilePath, const FString& FileName)
{
	if (!TextureRenderTarget || FilePath.IsEmpty() || FileName.IsEmpty())
	{
		UE_LOG(LogRenderingLibrary, Warning, TEXT("ExportRenderTarget: FileName, FilePath or the render target are empty"));
		return;
	}
	const FString Full = FPaths::ConvertRelativePathToFull(FPaths::Combine(FilePath, FileName));
	IFileManager::Get().MakeDirectory(*FPaths::GetPath(Full), true);
	// Copied into a std::string because the buffer behind TCHAR_TO_UTF8 lasts only until the end
	// of the statement.
	const std::string Utf8 = TCHAR_TO_UTF8(*Full);
	const int32 Width = TextureRenderTarget->SizeX;
	const int32 Height = TextureRenderTarget->SizeY;
	const ETextureRenderTargetFormat Format = TextureRenderTarget->RenderTargetFormat;
	const ETextureSourceFormat SourceFormat = UE::TexturePixels::SourceFormatForTarget(Format);
	bool bWritten = false;
	if (SourceFormat == TSF_BGRA8 || SourceFormat == TSF_G8)
	{
		TArray<uint8> Rgba;
		Rgba.SetNumUninitialized(Width * Height * 4);
		// TSF_G8 targets are encoded as BGRA8 too, so both cases share the four-channel path
		// below.
		const TArray<uint8> Bgra = UE::TexturePixels::EncodeForSource(TextureRenderTarget->GetPixels(), TSF_BGRA8, TextureRenderTarget->IsSRGB());
		for (int32 Index = 0; Index < Width * Height; ++Index)
		{
			// PNG data is expected as RGBA, so bytes 0 and 2 of each BGRA pixel trade places.
			Rgba[Index * 4 + 0] = Bgra[Index * 4 + 2];
			Rgba[Index * 4 + 1] = Bgra[Index * 4 + 1];
			Rgba[Index * 4 + 2] = Bgra[Index * 4 + 0];
			Rgba[Index * 4 + 3] = Bgra[Index * 4 + 3];
		}
		// The last argument is the row stride in bytes: 1024 for a width of 256.
		bWritten = stbi_write_png(Utf8.c_str(), Width, Height, 4, Rgba.GetData(), Width * 4) != 0;
	}
	else
	{
		// Passes the linear floats straight through, four per pixel. The HDR format stores no
		// alpha.
		bWritten = stbi_write_hdr(Utf8.c_str(), Width, Height, 4, &TextureRenderTarget->GetPixels()[0].R) != 0;
	}
	if (!bWritten)
	{
		UE_LOG(LogRenderingLibrary, Warning, TEXT("ExportRenderTarget: '%s' could not be written"), *Full);
	}
}
