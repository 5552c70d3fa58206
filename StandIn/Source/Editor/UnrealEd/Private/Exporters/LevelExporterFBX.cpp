/*
 * Exports a world's actors as one FBX scene, with a node per actor that has a static mesh. The
 * export task chooses the options and whether only selected actors count; the UnFbx helpers build
 * the nodes and write the file.
 */
#include "Exporters/LevelExporterFBX.h"

#include "AssetExportTask.h"
#include "Editor/EditorEngine.h"
#include "Engine/World.h"
#include "Exporters/FbxExportOption.h"
#include "Fbx/FbxMeshScene.h"
#include "GameFramework/Actor.h"
#include "Selection.h"

ULevelExporterFBX::ULevelExporterFBX()
{
	SupportedClass = UWorld::StaticClass();
	FormatExtension.Add(TEXT("FBX"));
	FormatDescription.Add(TEXT("FBX File"));
}

bool ULevelExporterFBX::ExportBinary(UObject* Object, const TCHAR* /*Type*/, FFeedbackContext* /*Warn*/)
{
	UWorld* World = Cast<UWorld>(Object);
	if (!World)
	{
		return false;
	}
	const UFbxExportOption& Options = UnFbx::ExportOptionsOf(*this);
	const bool bSelectedOnly = ExportTask && ExportTask->bSelected;
	const USelection* Selection = GEditor ? GEditor->GetSelectedActors() : nullptr;
	UnFbx::FFbxScene Scene = UnFbx::MakeScene(Options);
	for (AActor* Actor : World->GetActors())
	{
		// When only the selection is wanted and no selection object exists, every actor is skipped
		// and the scene is written without nodes.
		if (!Actor || (bSelectedOnly && !(Selection && Selection->IsSelected(Actor))))
		{
			continue;
		}
		UnFbx::FFbxNode Node;
		if (UnFbx::ActorNode(*Actor, Options, Node))
		{
			Scene.Nodes.Add(MoveTemp(Node));
		}
	}
	return UnFbx::WriteExportFile(Scene, *this);
}
