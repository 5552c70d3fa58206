/*
 * Holds texture source pixels as base64 text, works out the sizes a texture reports, and resolves
 * the files it was imported from. CalcMipSize ties the source code together: it sets how many
 * bytes Init stores and how many GetMipData accepts back. The reported dimensions start from the
 * imported size and shrink by the texture's limits.
 */
#include "Engine/Texture.h"

#include "EditorFramework/AssetImportData.h"
#include "Engine/Texture2D.h"
#include "HAL/FileManager.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "TexturePixels.h"
#include "UObject/Package.h"

#include <cstring>

void FTextureSource::Init(int32 NewSizeX, int32 NewSizeY, int32 NewNumSlices, int32 NewNumMips, ETextureSourceFormat NewFormat, const uint8* NewData)
{
	SizeX = NewSizeX;
	SizeY = NewSizeY;
	NumSlices = NewNumSlices;
	NumMips = NewNumMips;
	Format = NewFormat;
	TArray<uint8> Bytes;
	Bytes.SetNumZeroed(int32(CalcMipSize()));
	if (NewData && Bytes.Num() > 0)
	{
		// NewData must hold at least CalcMipSize() bytes, 32 for a 4x2 BGRA8 image with one slice;
		// with null the pixels stay zero.
		std::memcpy(Bytes.GetData(), NewData, size_t(Bytes.Num()));
	}
	BulkData = UE::TexturePixels::EncodeBase64(Bytes);
}

TArray<uint8> FTextureSource::GetMipData() const
{
	TArray<uint8> Bytes;
	// Text that doesn't decode, or whose length disagrees with the current size and format, gives
	// an empty array rather than partial pixels.
	if (!UE::TexturePixels::DecodeBase64(BulkData, Bytes) || Bytes.Num() != CalcMipSize())
	{
		Bytes.Reset();
	}
	return Bytes;
}

bool FTextureSource::IsValid() const
{
	return SizeX > 0 && SizeY > 0 && NumSlices > 0 && NumMips > 0 && Format != TSF_Invalid;
}

int32 FTextureSource::GetBytesPerPixel(ETextureSourceFormat InFormat)
{
	switch (InFormat)
	{
	case TSF_G8: return 1;
	case TSF_G16:
	case TSF_R16F: return 2;
	case TSF_BGRA8:
	case TSF_BGRE8:
	case TSF_RGBA8_DEPRECATED:
	case TSF_RGBE8_DEPRECATED:
	case TSF_R32F: return 4;
	case TSF_RGBA16:
	case TSF_RGBA16F: return 8;
	case TSF_RGBA32F: return 16;
	default: return 0;
	}
}

int64 FTextureSource::CalcMipSize() const
{
	// Widening SizeX first keeps the whole product in 64 bits. An unknown format counts 0 bytes
	// per pixel, so the size becomes 0.
	return int64(SizeX) * SizeY * FMath::Max(NumSlices, 1) * GetBytesPerPixel(Format);
}

UTexture::UTexture() = default;

void UTexture::PostInitProperties()
{
	Super::PostInitProperties();
	// Class defaults and archetypes are templates, so they get no import data of their own.
	if (!HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		AssetImportData = NewObject<UAssetImportData>(this, TEXT("AssetImportData"));
	}
}

void UTexture::Blueprint_GetTextureSourceDiskAndMemorySize(int64& OutDiskSize, int64& OutMemorySize) const
{
	OutMemorySize = Source.IsValid() ? Source.CalcMipSize() : 0;
	OutDiskSize = 0;
	FString Filename;
	if (FPackageName::TryConvertLongPackageNameToFilename(GetOutermost()->GetName(), Filename, FPackageName::GetAssetPackageExtension()))
	{
		const int64 Size = IFileManager::Get().FileSize(*Filename);
		// A missing file reports a negative size, which counts as 0 here.
		OutDiskSize = Size > 0 ? Size : 0;
	}
}

// The size limit applies before the bias: 2048x512 with a limit of 1024 and a bias of 1 becomes
// 1024x256, then 512x128.
FIntPoint UTexture2D::GetBuiltSize() const
{
	FIntPoint Size = GetImportedSize();
	auto DropMip = [&Size] { Size = FIntPoint(FMath::Max(Size.X >> 1, 1), FMath::Max(Size.Y >> 1, 1)); };
	if (MaxTextureSize > 0)
	{
		// Ends for every positive limit, since halving stops at 1.
		while (FMath::Max(Size.X, Size.Y) > MaxTextureSize)
		{
			DropMip();
		}
	}
	for (int32 Mip = 0; Mip < LODBias && (Size.X > 1 || Size.Y > 1); ++Mip)
	{
		DropMip();
	}
	return Size;
}

int32 UTexture2D::GetSizeX() const
{
	return Source.IsValid() ? GetBuiltSize().X : 0;
}

int32 UTexture2D::GetSizeY() const
{
	return Source.IsValid() ? GetBuiltSize().Y : 0;
}

void UTexture2D::GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const
{
	Super::GetAssetRegistryTags(OutTags);
	const FIntPoint Imported = GetImportedSize();
	// Records the imported size, which can be larger than what GetSizeX and GetSizeY return.
	OutTags.Add(FAssetRegistryTag(TEXT("Dimensions"), FString::Printf(TEXT("%dx%d"), Imported.X, Imported.Y), FAssetRegistryTag::TT_Dimensional));
}

int32 UTexture2D::Blueprint_GetSizeX() const
{
	return GetSizeX();
}

int32 UTexture2D::Blueprint_GetSizeY() const
{
	return GetSizeY();
}

void UAssetImportData::UpdateFilenameOnly(const TArray<FString>& InFilenames)
{
	// The new list replaces the old one entirely, and names are stored as given; resolving waits
	// until they are read.
	SourceData.SourceFiles.Reset();
	for (const FString& Filename : InFilenames)
	{
		FAssetImportSourceFile& File = SourceData.SourceFiles.AddDefaulted_GetRef();
		File.RelativeFilename = Filename;
	}
}

FString UAssetImportData::ResolveImportFilename(const FString& InRelativePath) const
{
	if (InRelativePath.IsEmpty() || !FPaths::IsRelative(InRelativePath))
	{
		return InRelativePath;
	}
	FString PackageFilename;
	if (FPackageName::TryConvertLongPackageNameToFilename(GetOutermost()->GetName(), PackageFilename))
	{
		// Relative names count from the folder of the package's own file; if the package name has
		// no file form, the name is returned unresolved.
		return FPaths::ConvertRelativePathToFull(FPaths::GetPath(PackageFilename), InRelativePath);
	}
	return InRelativePath;
}

TArray<FString> UAssetImportData::ExtractFilenames() const
{
	TArray<FString> Filenames;
	for (const FAssetImportSourceFile& File : SourceData.SourceFiles)
	{
		Filenames.Add(ResolveImportFilename(File.RelativeFilename));
	}
	return Filenames;
}

TArray<FString> UAssetImportData::K2_ExtractFilenames() const
{
	return ExtractFilenames();
}
