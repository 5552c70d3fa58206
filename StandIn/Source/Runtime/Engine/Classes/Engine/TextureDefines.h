// The settings enums of textures: compression, mip generation, texture groups, filtering, addressing.
#pragma once

#include "CoreMinimal.h"
#include "TextureDefines.generated.h"

/** The group a texture belongs to; groups carry the LOD and filter settings of the device profiles. */
UENUM()
enum TextureGroup : int
{
	// Values are implicit and start at 0, so an entry's position is its number: inserting or
	// reordering shifts every later value, and a raw number held elsewhere would then name a
	// different group.
	TEXTUREGROUP_World UMETA(DisplayName = "ini:World"),
	TEXTUREGROUP_WorldNormalMap UMETA(DisplayName = "ini:WorldNormalMap"),
	TEXTUREGROUP_WorldSpecular UMETA(DisplayName = "ini:WorldSpecular"),
	TEXTUREGROUP_Character UMETA(DisplayName = "ini:Character"),
	TEXTUREGROUP_CharacterNormalMap UMETA(DisplayName = "ini:CharacterNormalMap"),
	TEXTUREGROUP_CharacterSpecular UMETA(DisplayName = "ini:CharacterSpecular"),
	TEXTUREGROUP_Weapon UMETA(DisplayName = "ini:Weapon"),
	TEXTUREGROUP_WeaponNormalMap UMETA(DisplayName = "ini:WeaponNormalMap"),
	TEXTUREGROUP_WeaponSpecular UMETA(DisplayName = "ini:WeaponSpecular"),
	TEXTUREGROUP_Vehicle UMETA(DisplayName = "ini:Vehicle"),
	TEXTUREGROUP_VehicleNormalMap UMETA(DisplayName = "ini:VehicleNormalMap"),
	TEXTUREGROUP_VehicleSpecular UMETA(DisplayName = "ini:VehicleSpecular"),
	TEXTUREGROUP_Cinematic UMETA(DisplayName = "ini:Cinematic"),
	TEXTUREGROUP_Effects UMETA(DisplayName = "ini:Effects"),
	TEXTUREGROUP_EffectsNotFiltered UMETA(DisplayName = "ini:EffectsNotFiltered"),
	TEXTUREGROUP_Skybox UMETA(DisplayName = "ini:Skybox"),
	TEXTUREGROUP_UI UMETA(DisplayName = "ini:UI"),
	TEXTUREGROUP_Lightmap UMETA(DisplayName = "ini:Lightmap"),
	TEXTUREGROUP_RenderTarget UMETA(DisplayName = "ini:RenderTarget"),
	TEXTUREGROUP_MobileFlattened UMETA(DisplayName = "ini:MobileFlattened"),
	TEXTUREGROUP_ProcBuilding_Face UMETA(DisplayName = "ini:ProcBuilding_Face"),
	TEXTUREGROUP_ProcBuilding_LightMap UMETA(DisplayName = "ini:ProcBuilding_LightMap"),
	TEXTUREGROUP_Shadowmap UMETA(DisplayName = "ini:Shadowmap"),
	TEXTUREGROUP_ColorLookupTable UMETA(DisplayName = "ini:ColorLookupTable"),
	TEXTUREGROUP_Terrain_Heightmap UMETA(DisplayName = "ini:Terrain_Heightmap"),
	TEXTUREGROUP_Terrain_Weightmap UMETA(DisplayName = "ini:Terrain_Weightmap"),
	TEXTUREGROUP_Bokeh UMETA(DisplayName = "ini:Bokeh"),
	TEXTUREGROUP_IESLightProfile UMETA(DisplayName = "ini:IES Light Profile"),
	TEXTUREGROUP_Pixels2D UMETA(DisplayName = "ini:2D Pixels (unfiltered)"),
	TEXTUREGROUP_HierarchicalLOD UMETA(DisplayName = "ini:Hierarchical LOD"),
	TEXTUREGROUP_Impostor UMETA(DisplayName = "ini:Impostor Color"),
	TEXTUREGROUP_ImpostorNormalDepth UMETA(DisplayName = "ini:Impostor Normal and Depth"),
	TEXTUREGROUP_8BitData UMETA(DisplayName = "ini:8 Bit Data"),
	TEXTUREGROUP_16BitData UMETA(DisplayName = "ini:16 Bit Data"),
	// Not a group but the count of those above, 34 with World as 0 and 16BitData as 33. It stays
	// last so that an array sized by it has a slot for each group.
	TEXTUREGROUP_MAX,
};

/** How the mip levels of a texture are made. */
UENUM()
enum TextureMipGenSettings : int
{
	// Value 0, so a zeroed setting defers to the texture's group instead of naming a method
	// itself.
	TMGS_FromTextureGroup UMETA(DisplayName = "FromTextureGroup"),
	TMGS_SimpleAverage UMETA(DisplayName = "SimpleAverage"),
	// The number in the name is not the enum value: SharpenN has the value N + 2, so Sharpen0 is 2
	// and Sharpen10 is 12. The run must stay unbroken for that arithmetic to hold.
	TMGS_Sharpen0 UMETA(DisplayName = "Sharpen0"),
	TMGS_Sharpen1 UMETA(DisplayName = "Sharpen1"),
	TMGS_Sharpen2 UMETA(DisplayName = "Sharpen2"),
	TMGS_Sharpen3 UMETA(DisplayName = "Sharpen3"),
	TMGS_Sharpen4 UMETA(DisplayName = "Sharpen4"),
	TMGS_Sharpen5 UMETA(DisplayName = "Sharpen5"),
	TMGS_Sharpen6 UMETA(DisplayName = "Sharpen6"),
	TMGS_Sharpen7 UMETA(DisplayName = "Sharpen7"),
	TMGS_Sharpen8 UMETA(DisplayName = "Sharpen8"),
	TMGS_Sharpen9 UMETA(DisplayName = "Sharpen9"),
	TMGS_Sharpen10 UMETA(DisplayName = "Sharpen10"),
	TMGS_NoMipmaps UMETA(DisplayName = "NoMipmaps"),
	TMGS_LeaveExistingMips UMETA(DisplayName = "LeaveExistingMips"),
	// BlurN has the value N + 14, so Blur1 is 15 and Blur5 is 19.
	TMGS_Blur1 UMETA(DisplayName = "Blur1"),
	TMGS_Blur2 UMETA(DisplayName = "Blur2"),
	TMGS_Blur3 UMETA(DisplayName = "Blur3"),
	TMGS_Blur4 UMETA(DisplayName = "Blur4"),
	TMGS_Blur5 UMETA(DisplayName = "Blur5"),
	// Hidden keeps the entry out of the editor's list, but it still takes the value 20, leaving
	// Angular at 21.
	TMGS_Unfiltered UMETA(Hidden),
	TMGS_Angular UMETA(DisplayName = "Angular"),
	TMGS_MAX,
};

/** How a texture is compressed for the GPU. */
UENUM()
enum TextureCompressionSettings : int
{
	TC_Default UMETA(DisplayName = "Default (DXT1/5, BC1/3 on DX11)"),
	// BC5 stores two channels only, so a shader rebuilds the third from unit length: x = 0.6 and y
	// = 0 give z = sqrt(1 - 0.36) = 0.8.
	TC_Normalmap UMETA(DisplayName = "Normalmap (DXT5, BC5 on DX11)"),
	TC_Masks UMETA(DisplayName = "Masks (no sRGB)"),
	TC_Grayscale UMETA(DisplayName = "Grayscale (G8/16, RGB8 sRGB)"),
	TC_Displacementmap UMETA(DisplayName = "Displacementmap (G8/16)"),
	TC_VectorDisplacementmap UMETA(DisplayName = "VectorDisplacementmap (RGBA8)"),
	// Four 16-bit floats take 8 bytes a texel, so a 1024 x 1024 top mip needs 8 MiB.
	TC_HDR UMETA(DisplayName = "HDR (RGBA16F, no sRGB)"),
	TC_EditorIcon UMETA(DisplayName = "UserInterface2D (RGBA)"),
	TC_Alpha UMETA(DisplayName = "Alpha (no sRGB, BC4 on DX11)"),
	TC_DistanceFieldFont UMETA(DisplayName = "DistanceFieldFont (G8)"),
	// BC6H has no alpha channel, so a texture that needs alpha can't keep it in this format.
	TC_HDR_Compressed UMETA(DisplayName = "HDR Compressed (RGB, BC6H, DX11)"),
	TC_BC7 UMETA(DisplayName = "BC7 (DX11, optional A)"),
	TC_HalfFloat UMETA(DisplayName = "Half Float (R16F)"),
	// This entry and the next can't be picked in the editor, yet they hold the values 13 and 14.
	TC_LQ UMETA(Hidden),
	TC_EncodedReflectionCapture UMETA(Hidden),
	TC_SingleFloat UMETA(DisplayName = "Single Float (R32F)"),
	// At 16 bytes a texel this doubles the memory of TC_HDR.
	TC_HDR_F32 UMETA(DisplayName = "HDR High Precision (RGBA32F)"),
	TC_MAX,
};

/** How a texture is sampled between its texels. */
UENUM()
enum TextureFilter : int
{
	// Value 0, so a zeroed filter means nearest sampling, not the group's choice; that is
	// TF_Default, whose value is 3.
	TF_Nearest UMETA(DisplayName = "Nearest"),
	TF_Bilinear UMETA(DisplayName = "Bi-linear"),
	// Also blends between two mip levels: at level 2.25 the result is 75% of mip 2 and 25% of mip
	// 3.
	TF_Trilinear UMETA(DisplayName = "Tri-linear"),
	TF_Default UMETA(DisplayName = "Default (from Texture Group)"),
	TF_MAX,
};

/** How texture coordinates outside 0..1 are mapped. */
UENUM()
enum TextureAddress : int
{
	// Keeps the fractional part, so 1.25 samples at 0.25 and -0.25 at 0.75. UTexture2D and
	// UTextureRenderTarget2D start with this mode on both axes.
	TA_Wrap UMETA(DisplayName = "Wrap"),
	// Holds the edge: 1.25 samples at 1 and -0.25 at 0.
	TA_Clamp UMETA(DisplayName = "Clamp"),
	// Flips every other repeat, so 1.25 samples at 0.75 and neighbouring tiles meet without a
	// jump.
	TA_Mirror UMETA(DisplayName = "Mirror"),
	TA_MAX,
};

/** Which channel of a texture receives the roughness of its composite normal map. */
UENUM()
enum ECompositeTextureMode : int
{
	CTM_Disabled UMETA(DisplayName = "Disabled"),
	// From here the value less one is the channel's index in RGBA order: red is 1 - 1 = 0 and
	// alpha 4 - 1 = 3. Disabled, at 0, has no channel and must be ruled out first.
	CTM_NormalRoughnessToRed UMETA(DisplayName = "Add Normal Roughness To Red"),
	CTM_NormalRoughnessToGreen UMETA(DisplayName = "Add Normal Roughness To Green"),
	CTM_NormalRoughnessToBlue UMETA(DisplayName = "Add Normal Roughness To Blue"),
	CTM_NormalRoughnessToAlpha UMETA(DisplayName = "Add Normal Roughness To Alpha"),
	CTM_MAX,
};
