// Copyright 青石鹤. All Rights Reserved.

#include "BatchHarvestInstances.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Editor/EditorEngine.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HAL/FileManager.h"
#include "Materials/MaterialInterface.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/SavePackage.h"

namespace
{
	/** The instances of one mesh shown with one list of slot materials. */
	struct FHarvestGroup
	{
		// Mesh and SlotMaterials together are the group's key; CollectGroups keeps one group per
		// distinct pair.
		UStaticMesh* Mesh = nullptr;
		TArray<UMaterialInterface*> SlotMaterials;
		TArray<FTransform> InstanceTransforms;
	};

	/** An asset mesh as it is; a mesh living inside a level or actor saved first as a new asset. */
	UStaticMesh* SaveEmbeddedMeshAsAsset(UStaticMesh* Mesh)
	{
		if (!Mesh)
		{
			return nullptr;
		}
		if (Mesh->HasAnyFlags(RF_Public | RF_Standalone))
		{
			return Mesh;
		}

		IFileManager::Get().MakeDirectory(*FPaths::Combine(FPaths::ProjectContentDir(), TEXT("HarvestedMeshes")), true);
		// The asset tools append a number (an int32, sign included at most 11 characters) to make the
		// name unique; the base is cut so that every such name stays below the engine's name limit.
		const int32 UniqueNumberRoom = 11;
		const FString BasePackageName = (FString(TEXT("/Game/HarvestedMeshes/")) + Mesh->GetName()).Left(NAME_SIZE - 1 - UniqueNumberRoom);
		FString PackageName;
		FString AssetName;
		FAssetToolsModule& AssetToolsModule = FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools"));
		AssetToolsModule.Get().CreateUniqueAssetName(BasePackageName, TEXT(""), PackageName, AssetName);

		UPackage* Package = CreatePackage(*PackageName);
		UStaticMesh* Copy = DuplicateObject<UStaticMesh>(Mesh, Package, FName(*AssetName));
		if (!Copy)
		{
			return nullptr;
		}
		Copy->SetFlags(RF_Public | RF_Standalone);
		Copy->MarkPackageDirty();
		FAssetRegistryModule::AssetCreated(Copy);

		const FString FileName = FPackageName::LongPackageNameToFilename(PackageName, FPackageName::GetAssetPackageExtension());
		FSavePackageArgs SaveArgs;
		SaveArgs.TopLevelFlags = RF_Public | RF_Standalone;
		SaveArgs.SaveFlags = SAVE_NoError;
		UPackage::SavePackage(Package, Copy, *FileName, SaveArgs);

		UE_LOG(LogTemp, Warning, TEXT("Saved embedded mesh as asset: %s"), *PackageName);
		return Copy;
	}

	/** Groups every static mesh component of the actors by mesh and slot materials, instances in world space. */
	TArray<FHarvestGroup> CollectGroups(const TArray<AActor*>& Actors)
	{
		TArray<FHarvestGroup> Groups;
		for (AActor* Actor : Actors)
		{
			if (!Actor)
			{
				continue;
			}
			TArray<UStaticMeshComponent*> Components;
			Actor->GetComponents<UStaticMeshComponent>(Components);
			for (UStaticMeshComponent* Component : Components)
			{
				if (!Component || !Component->GetStaticMesh())
				{
					continue;
				}
				UStaticMesh* Mesh = SaveEmbeddedMeshAsAsset(Component->GetStaticMesh());
				if (!Mesh)
				{
					continue;
				}

				TArray<UMaterialInterface*> SlotMaterials;
				for (int32 Slot = 0; Slot < Component->GetNumMaterials(); ++Slot)
				{
					SlotMaterials.Add(Component->GetMaterial(Slot));
				}

				// Materials are compared slot by slot, so the same mesh with A, B and with B, A
				// makes two groups. The pointer is looked up anew for each component, since adding
				// a group may move the array's elements.
				FHarvestGroup* Group = Groups.FindByPredicate(
					[&](const FHarvestGroup& Candidate) { return Candidate.Mesh == Mesh && Candidate.SlotMaterials == SlotMaterials; });
				if (!Group)
				{
					Group = &Groups.AddDefaulted_GetRef();
				}
				Group->Mesh = Mesh;
				Group->SlotMaterials = SlotMaterials;

				// Hierarchical instanced components derive from this class and take this branch
				// too. One with no instances still leaves a group, with an empty transform list,
				// which the caller skips.
				if (const UInstancedStaticMeshComponent* Instanced = Cast<UInstancedStaticMeshComponent>(Component))
				{
					const int32 InstanceCount = Instanced->GetInstanceCount();
					Group->InstanceTransforms.Reserve(Group->InstanceTransforms.Num() + InstanceCount);
					for (int32 Index = 0; Index < InstanceCount; ++Index)
					{
						FTransform InstanceTransform = FTransform::Identity;
						if (Instanced->GetInstanceTransform(Index, InstanceTransform, /*bWorldSpace*/ true))
						{
							Group->InstanceTransforms.Add(InstanceTransform);
						}
					}
				}
				else
				{
					Group->InstanceTransforms.Add(Component->GetComponentTransform());
				}
			}
		}
		return Groups;
	}
}

// Collects the groups, finds a pivot from their bounds, spawns one actor with an instanced
// component per group, and destroys the listed actors last. Each return of false comes before that
// step, so the source actors are still there, though embedded meshes may already have been saved
// as assets.
bool UBatchHarvestInstances::BatchHarvestInstances(const TArray<AActor*>& Actors)
{
	// The world is the first listed actor's; null entries ahead of it are passed over.
	AActor* const* FirstActor = Actors.FindByPredicate([](const AActor* Actor) { return Actor != nullptr; });
	UWorld* World = FirstActor ? (*FirstActor)->GetWorld() : nullptr;
	if (!World)
	{
		return false;
	}

	const TArray<FHarvestGroup> Groups = CollectGroups(Actors);

	// The box starts out invalid, so the first box added replaces it and the world origin is not
	// drawn into the bounds.
	FBox Combined(ForceInit);
	int64 InstanceCount = 0;
	for (const FHarvestGroup& Group : Groups)
	{
		if (!Group.Mesh)
		{
			continue;
		}
		const FBoxSphereBounds Bounds = Group.Mesh->GetBounds();
		const FBox MeshBox(Bounds.Origin - Bounds.BoxExtent, Bounds.Origin + Bounds.BoxExtent);
		for (const FTransform& Transform : Group.InstanceTransforms)
		{
			++InstanceCount;
			// The mesh's local box is carried into world space for each instance and comes back as
			// the axis-aligned box around the result.
			const FBox Placed = MeshBox.TransformBy(Transform);
			if (Placed.IsValid)
			{
				Combined += Placed;
			}
		}
	}
	if (InstanceCount == 0)
	{
		return false;
	}

	// The pivot is the middle of the footprint at the lowest height: bounds from (0, 0, 10) to
	// (200, 100, 60) give (100, 50, 10).
	const FVector BottomCentre((Combined.Min.X + Combined.Max.X) * 0.5, (Combined.Min.Y + Combined.Max.Y) * 0.5, Combined.Min.Z);
	const FTransform SpawnTransform(FRotator::ZeroRotator, BottomCentre, FVector::OneVector);
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AActor* Harvested = World->SpawnActor<AActor>(AActor::StaticClass(), SpawnTransform, SpawnParameters);
	if (!Harvested)
	{
		return false;
	}
	FActorLabelUtilities::SetActorLabelUnique(Harvested, TEXT("HarvestedInstances"));

	// Points into Groups, which is const from here on, so the addresses stay valid until the
	// instances are added.
	TArray<TPair<const FHarvestGroup*, UHierarchicalInstancedStaticMeshComponent*>> Created;
	for (const FHarvestGroup& Group : Groups)
	{
		if (!Group.Mesh || Group.InstanceTransforms.IsEmpty())
		{
			continue;
		}
		// Two groups can share a mesh and differ only in materials, so the mesh's name alone would
		// clash inside the actor.
		const FName Name = MakeUniqueObjectName(Harvested, UHierarchicalInstancedStaticMeshComponent::StaticClass(), Group.Mesh->GetFName());
		UHierarchicalInstancedStaticMeshComponent* Component = NewObject<UHierarchicalInstancedStaticMeshComponent>(Harvested, Name, RF_NoFlags);
		Component->SetFlags(RF_Transactional);
		Component->SetStaticMesh(Group.Mesh);
		Component->SetMobility(EComponentMobility::Movable);
		for (int32 Slot = 0; Slot < Group.SlotMaterials.Num(); ++Slot)
		{
			Component->SetMaterial(Slot, Group.SlotMaterials[Slot]);
		}
		// A plain AActor has no root component, so the first one created becomes the root and the
		// later ones attach to it. Attachment is set up before RegisterComponent, as
		// SetupAttachment requires.
		if (Created.IsEmpty())
		{
			Harvested->SetRootComponent(Component);
		}
		else
		{
			Component->SetupAttachment(Harvested->GetRootComponent());
		}
		// Listing it as an instance component makes the actor keep it when the level is saved and
		// show it in the Details panel.
		Harvested->AddInstanceComponent(Component);
		Component->OnComponentCreated();
		Component->RegisterComponent();
		Created.Emplace(&Group, Component);
	}

	for (const TPair<const FHarvestGroup*, UHierarchicalInstancedStaticMeshComponent*>& Pair : Created)
	{
		TArray<FTransform> Relative;
		Relative.Reserve(Pair.Key->InstanceTransforms.Num());
		for (const FTransform& Transform : Pair.Key->InstanceTransforms)
		{
			// The pivot has no rotation and unit scale, so this only subtracts its location: an
			// instance at (150, 50, 10) with pivot (100, 50, 10) becomes (50, 0, 0).
			Relative.Add(Transform.GetRelativeTransform(SpawnTransform));
		}
		// The components still sit at the world origin, so world space and component space agree
		// and the relative transforms are stored unchanged.
		Pair.Value->AddInstances(Relative, /*bShouldReturnIndices*/ false, /*bWorldSpace*/ true, /*bUpdateNavigation*/ true);
	}

	// Must follow AddInstances: the move carries (50, 0, 0) back to (150, 50, 10). Moving first
	// would make the world-space conversion above subtract the pivot a second time.
	Harvested->SetActorLocation(BottomCentre);

	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			// Modify records the actor for undo before it is destroyed. Every non-null actor in
			// the list is removed, including one that contributed no mesh.
			Actor->Modify();
			Actor->Destroy(/*bNetForce*/ false, /*bShouldModifyLevel*/ true);
		}
	}
	return true;
}
