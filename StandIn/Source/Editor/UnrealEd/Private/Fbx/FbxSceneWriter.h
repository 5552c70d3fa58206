// The FBX exporters' scene: nodes with names, transforms and triangle meshes in the engine's
// space, written to an FBX file in the engine's axis system.
#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

namespace UnFbx
{
	/** The triangles of one material slot of a mesh. */
	struct FFbxMeshSection
	{
		/** The mesh the section belongs to; names the geometry in the file. */
		FString MeshName;
		/** The slot's material name. */
		FString MaterialName;
		TArray<FVector> Positions;
		/** One colour per position, or none. */
		TArray<FColor> Colors;
		/** Three position indices per triangle. */
		TArray<int32> Indices;
	};

	struct FFbxNode
	{
		FString Name;
		/** Relative to the parent node (world space for a top-level node). */
		FTransform Transform;
		TArray<FFbxMeshSection> Sections;
		TArray<FFbxNode> Children;
	};

	struct FFbxScene
	{
		TArray<FFbxNode> Nodes;
		/** Binary unless set. */
		bool bASCII = false;
		/** The file declares +X as the front axis instead of -Y. */
		bool bForceFrontXAxis = false;
	};

	/** Writes Scene to Filename; on failure returns false with the reason in OutError. */
	bool WriteFbxScene(const FFbxScene& Scene, const FString& Filename, FString& OutError);
}
