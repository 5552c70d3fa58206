/*
 * Sets up and serves the editor's shared state: the world, the actor selection, the undo buffer
 * and the subsystems. InitEditor has to run before selection and transactions take effect; until
 * then those calls do nothing or return INDEX_NONE or false. Transaction calls are passed on to
 * Trans, which keeps the nesting count and the history.
 */
#include "Editor/EditorEngine.h"

#include "EditorSubsystem.h"
#include "Editor/TransBuffer.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Selection.h"
#include "UObject/Package.h"

UEditorEngine* GEditor = nullptr;

void UEditorEngine::InitEditor()
{
	// Each part is made only if it is absent, so calling InitEditor again keeps the existing
	// history, selection and world.
	if (!Trans)
	{
		Trans = NewObject<UTransBuffer>(this, TEXT("TransBuffer"));
	}
	if (!SelectedActors)
	{
		SelectedActors = NewObject<USelection>(this, TEXT("SelectedActors"));
	}
	if (!EditorWorldContext.World())
	{
		UWorld* World = NewObject<UWorld>(GetTransientPackage(), TEXT("Untitled"), RF_Transactional);
		// The world context holds a plain pointer that the garbage collector doesn't see, so the
		// root set is what keeps this world alive.
		World->AddToRoot();
		World->InitializeNewWorld();
		SetEditorWorld(World);
	}
}

void UEditorEngine::SetEditorWorld(UWorld* InWorld)
{
	// The context and GWorld change together so that code reading either one sees the same world.
	EditorWorldContext.SetCurrentWorld(InWorld);
	GWorld = InWorld;
}

void UEditorEngine::SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden, bool bForceRefresh)
{
	if (!Actor || !SelectedActors)
	{
		return;
	}
	if (bInSelected)
	{
		SelectedActors->Select(Actor);
	}
	else
	{
		SelectedActors->Deselect(Actor);
	}
}

void UEditorEngine::SelectNone(bool bNoteSelectionChange, bool bDeselectBSPSurfs, bool WarnAboutManyActors)
{
	if (SelectedActors)
	{
		SelectedActors->DeselectAll();
	}
}

int32 UEditorEngine::BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject)
{
	return Trans ? Trans->Begin(TransactionContext, Description) : INDEX_NONE;
}

int32 UEditorEngine::EndTransaction()
{
	return Trans ? Trans->End() : INDEX_NONE;
}

void UEditorEngine::CancelTransaction(int32 Index)
{
	if (Trans)
	{
		Trans->Cancel(Index);
	}
}

bool UEditorEngine::UndoTransaction(bool bCanRedo)
{
	return Trans && Trans->Undo();
}

bool UEditorEngine::RedoTransaction()
{
	return Trans && Trans->Redo();
}

void UEditorEngine::ResetTransaction(const FText& Reason)
{
	if (Trans)
	{
		Trans->Reset(Reason);
	}
}

UEditorSubsystem* UEditorEngine::GetEditorSubsystemBase(UClass* SubsystemClass)
{
	if (!SubsystemClass || !SubsystemClass->IsChildOf(UEditorSubsystem::StaticClass()) || SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	for (UEditorSubsystem* Subsystem : Subsystems)
	{
		// The match is on the exact class: an existing instance of a derived class doesn't answer
		// a request for its base.
		if (Subsystem && Subsystem->GetClass() == SubsystemClass)
		{
			return Subsystem;
		}
	}
	UEditorSubsystem* Subsystem = NewObject<UEditorSubsystem>(this, SubsystemClass);
	Subsystems.Add(Subsystem);
	return Subsystem;
}
