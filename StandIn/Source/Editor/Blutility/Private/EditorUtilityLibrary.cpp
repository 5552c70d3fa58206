#include "EditorUtilityLibrary.h"

#include "Editor.h"
#include "GameFramework/Actor.h"
#include "Selection.h"
#include "Subsystems/EditorActorSubsystem.h"

TArray<UObject*> UEditorUtilityLibrary::GetSelectedAssets()
{
	TArray<UObject*> Assets;
	if (GEditor && GEditor->GetSelectedObjects())
	{
		GEditor->GetSelectedObjects()->GetSelectedObjects(Assets);
	}
	return Assets;
}

TArray<AActor*> UEditorUtilityLibrary::GetSelectionSet()
{
	UEditorActorSubsystem* Actors = GEditor ? GEditor->GetEditorSubsystem<UEditorActorSubsystem>() : nullptr;
	return Actors ? Actors->GetSelectedLevelActors() : TArray<AActor*>();
}
