// The options of the FBX exporters.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "FbxExportOption.generated.h"

UENUM(BlueprintType)
enum class EFbxExportCompatibility : uint8
{
	FBX_2011,
	FBX_2012,
	FBX_2013,
	FBX_2014,
	FBX_2016,
	FBX_2018,
	FBX_2019,
	FBX_2020,
};

UCLASS(Config = EditorPerProjectUserSettings, MinimalAPI, BlueprintType)
class UFbxExportOption : public UObject
{
	GENERATED_BODY()

public:
	/** This will set the fbx sdk compatibility when exporting to fbx file. The default value is 2013 */
	UPROPERTY(EditAnywhere, Config, Category = Exporter)
	EFbxExportCompatibility FbxExportCompatibility = EFbxExportCompatibility::FBX_2013;

	/** If enabled, save as ascii instead of binary */
	UPROPERTY(EditAnywhere, Config, Category = Exporter, meta = (DisplayName = "ASCII"))
	bool bASCII = false;

	/** If enabled, export with X axis as the front axis instead of default -Y */
	UPROPERTY(EditAnywhere, Config, Category = Exporter, meta = (DisplayName = "Force Front XAxis"))
	bool bForceFrontXAxis = false;

	/** If enabled, export vertex color */
	UPROPERTY(EditAnywhere, Config, Category = Mesh)
	bool VertexColor = true;

	/** If enabled, export the level of detail */
	UPROPERTY(EditAnywhere, Config, Category = StaticMesh)
	bool LevelOfDetail = true;

	/** If enabled, export collision */
	UPROPERTY(EditAnywhere, Config, Category = StaticMesh)
	bool Collision = true;

	/**
	 * If enabled, export the highest LOD source data instead of the render data.
	 * Note: no LOD and no collision will be exported for static meshes.
	 */
	UPROPERTY(EditAnywhere, Config, Category = StaticMesh)
	bool bExportSourceMesh = false;

	/** If enabled, export the morph targets */
	UPROPERTY(EditAnywhere, Config, Category = SkeletalMesh)
	bool bExportMorphTargets = true;

	/** If enable, the preview mesh link to the exported animations will be also exported. */
	UPROPERTY(EditAnywhere, Config, Category = Animation)
	bool bExportPreviewMesh = false;

	/** If enable, Map skeletal actor motion to the root bone of the skeleton. */
	UPROPERTY(EditAnywhere, Config, Category = Animation, meta = (DisplayName = "Map Skeletal Motion to Root"))
	bool MapSkeletalMotionToRoot = false;

	/** If enabled, export sequencer animation in its local time, relative to its sequence. */
	UPROPERTY(EditAnywhere, Config, Category = Animation)
	bool bExportLocalTime = true;
};
