/*
 * Forwards level actor and world requests to the editor subsystems that carry them out. The
 * subsystem is looked up again on each call and no pointer is kept, so there is no setup order to
 * respect. When the editor or subsystem is unavailable, queries give an empty array or null,
 * destroying gives false, and setting the selection does nothing.
 */
#include "EditorLevelLibrary.h"

#include "Editor.h"
#include "GameFramework/Actor.h"
#include "Subsystems/EditorActorSubsystem.h"
#include "Subsystems/UnrealEditorSubsystem.h"

namespace
{
	UEditorActorSubsystem* ActorSubsystem()
	{
		// GEditor is null when the engine runs without the editor, so callers must handle a null
		// result.
		return GEditor ? GEditor->GetEditorSubsystem<UEditorActorSubsystem>() : nullptr;
	}
}

TArray<AActor*> UEditorLevelLibrary::GetAllLevelActors()
{
	UEditorActorSubsystem* Subsystem = ActorSubsystem();
	return Subsystem ? Subsystem->GetAllLevelActors() : TArray<AActor*>();
}

TArray<AActor*> UEditorLevelLibrary::GetSelectedLevelActors()
{
	UEditorActorSubsystem* Subsystem = ActorSubsystem();
	return Subsystem ? Subsystem->GetSelectedLevelActors() : TArray<AActor*>();
}

void UEditorLevelLibrary::SetSelectedLevelActors(const TArray<AActor*>& ActorsToSelect)
{
	if (UEditorActorSubsystem* Subsystem = ActorSubsystem())
	{
		Subsystem->SetSelectedLevelActors(ActorsToSelect);
	}
}

AActor* UEditorLevelLibrary::SpawnActorFromClass(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation, bool bTransient)
{
	UEditorActorSubsystem* Subsystem = ActorSubsystem();
	return Subsystem ? Subsystem->SpawnActorFromClass(ActorClass, Location, Rotation, bTransient) : nullptr;
}

bool UEditorLevelLibrary::DestroyActor(AActor* ActorToDestroy)
{
	UEditorActorSubsystem* Subsystem = ActorSubsystem();
	// False can mean a missing subsystem as well as a failed destroy.
	return Subsystem && Subsystem->DestroyActor(ActorToDestroy);
}

UWorld* UEditorLevelLibrary::GetEditorWorld()
{
	UUnrealEditorSubsystem* Subsystem = GEditor ? GEditor->GetEditorSubsystem<UUnrealEditorSubsystem>() : nullptr;
	return Subsystem ? Subsystem->GetEditorWorld() : nullptr;
}
