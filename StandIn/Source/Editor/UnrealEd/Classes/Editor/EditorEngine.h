// The editor engine (GEditor): the editor world, the selections, the transaction buffer and the
// editor subsystems.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EditorEngine.generated.h"

class AActor;
class UEditorSubsystem;
class USelection;
class UTransactor;
class UWorld;

/** The world the editor shows, with its kind. */
struct FWorldContext
{
	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* InWorld) { ThisCurrentWorld = InWorld; }

private:
	UWorld* ThisCurrentWorld = nullptr;
};

UCLASS(MinimalAPI, Transient)
class UEditorEngine : public UObject
{
	GENERATED_BODY()

public:
	/** Makes the transaction buffer, the selections and an empty editor world. */
	UNREALED_API void InitEditor();

	UNREALED_API FWorldContext& GetEditorWorldContext() { return EditorWorldContext; }
	/** Replaces the editor world (GWorld follows). */
	UNREALED_API void SetEditorWorld(UWorld* InWorld);

	UNREALED_API USelection* GetSelectedActors() const { return SelectedActors; }
	UNREALED_API void SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden = false, bool bForceRefresh = false);
	UNREALED_API void SelectNone(bool bNoteSelectionChange, bool bDeselectBSPSurfs, bool WarnAboutManyActors = true);

	/** The undo history. */
	UPROPERTY()
	TObjectPtr<UTransactor> Trans;

	UNREALED_API int32 BeginTransaction(const TCHAR* TransactionContext, const FText& Description, UObject* PrimaryObject);
	UNREALED_API int32 BeginTransaction(const FText& Description) { return BeginTransaction(nullptr, Description, nullptr); }
	UNREALED_API int32 EndTransaction();
	UNREALED_API void CancelTransaction(int32 Index);
	UNREALED_API bool UndoTransaction(bool bCanRedo = true);
	UNREALED_API bool RedoTransaction();
	UNREALED_API void ResetTransaction(const FText& Reason);

	/** The editor subsystem of a class, made the first time it is asked for; null for an abstract class. */
	UNREALED_API UEditorSubsystem* GetEditorSubsystemBase(UClass* SubsystemClass);
	template<class T>
	T* GetEditorSubsystem()
	{
		return Cast<T>(GetEditorSubsystemBase(T::StaticClass()));
	}

private:
	FWorldContext EditorWorldContext;

	UPROPERTY()
	TObjectPtr<USelection> SelectedActors;

	UPROPERTY()
	TArray<TObjectPtr<UEditorSubsystem>> Subsystems;
};

/** The editor engine; null before the editor starts. */
extern UNREALED_API UEditorEngine* GEditor;

/** A cache of actor labels. */
struct FCachedActorLabels
{
	/** Default constructor - does not populate the array. */
	UNREALED_API FCachedActorLabels();

	/** Constructor that populates the set of actor names. */
	UNREALED_API explicit FCachedActorLabels(UWorld* World, const TSet<AActor*>& IgnoredActors = TSet<AActor*>());

	/** Populate the set of actor names: the labels of the world's actors but the ignored ones. */
	UNREALED_API void Populate(UWorld* World, const TSet<AActor*>& IgnoredActors = TSet<AActor*>());

	/** Add a new label to this set. */
	void Add(const FString& InLabel) { ActorLabels.Add(InLabel); }

	/** Remove a label from this set. */
	void Remove(const FString& InLabel) { ActorLabels.Remove(InLabel); }

	/** Check if the specified label exists. */
	bool Contains(const FString& InLabel) const { return ActorLabels.Contains(InLabel); }

protected:
	TSet<FString> ActorLabels;
};

struct FActorLabelUtilities
{
	/**
	 * Given a label, attempts to split this into its alpha/numeric parts ("Rock12" gives "Rock" and 12,
	 * "Rock_7" gives "Rock_" and 7); false when the label does not end in a number.
	 */
	static UNREALED_API bool SplitActorLabel(FString& InOutLabel, int32& OutIdx);

	/**
	 * Assigns a new label to an actor. If the name exists it will be appended with a number to make it unique.
	 * @param InExistingActorLabels (optional) Pointer to a set of actor labels that are currently in use;
	 *                              without it, the labels of the other actors of the actor's level.
	 */
	static UNREALED_API void SetActorLabelUnique(AActor* Actor, const FString& NewActorLabel, const FCachedActorLabels* InExistingActorLabels = nullptr);
};
