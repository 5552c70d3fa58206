// Turns static meshes and actors into the FBX scene the exporters write, as the options ask.
#pragma once

#include "CoreMinimal.h"
#include "Fbx/FbxSceneWriter.h"

class AActor;
class UExporter;
class UFbxExportOption;
class UStaticMesh;

namespace UnFbx
{
	/** The options of the task being run, or the class defaults when it carries none. */
	const UFbxExportOption& ExportOptionsOf(const UExporter& Exporter);

	/** An empty scene in the options' file format and axis system. */
	FFbxScene MakeScene(const UFbxExportOption& Options);

	/**
	 * A node named Name at Transform holding Mesh: its source geometry, or its render LODs (one
	 * child node per LOD when LODs are exported and there is more than one).
	 */
	FFbxNode MeshNode(const FString& Name, const FTransform& Transform, const UStaticMesh& Mesh, const UFbxExportOption& Options);

	/** A node for an actor with static meshes, named after its label; false for an actor without any. */
	bool ActorNode(const AActor& Actor, const UFbxExportOption& Options, FFbxNode& OutNode);

	/** Writes the scene to the file being exported; a failure is logged and added to the task's errors. */
	bool WriteExportFile(const FFbxScene& Scene, const UExporter& Exporter);
}
