/*
 * Exports one static mesh asset as a scene with a single node. The node sits at the identity
 * transform because an asset has no placement, and LODs or source geometry follow the options. An
 * object of another type makes the export fail.
 */
#include "Exporters/StaticMeshExporterFBX.h"

#include "Engine/StaticMesh.h"
#include "Fbx/FbxMeshScene.h"

UStaticMeshExporterFBX::UStaticMeshExporterFBX()
{
	SupportedClass = UStaticMesh::StaticClass();
	FormatExtension.Add(TEXT("FBX"));
	FormatDescription.Add(TEXT("FBX File"));
}

bool UStaticMeshExporterFBX::ExportBinary(UObject* Object, const TCHAR* /*Type*/, FFeedbackContext* /*Warn*/)
{
	const UStaticMesh* Mesh = Cast<UStaticMesh>(Object);
	if (!Mesh)
	{
		return false;
	}
	const UFbxExportOption& Options = UnFbx::ExportOptionsOf(*this);
	UnFbx::FFbxScene Scene = UnFbx::MakeScene(Options);
	Scene.Nodes.Add(UnFbx::MeshNode(Mesh->GetName(), FTransform::Identity, *Mesh, Options));
	return UnFbx::WriteExportFile(Scene, *this);
}
