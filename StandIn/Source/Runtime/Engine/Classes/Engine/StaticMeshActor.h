// An actor that shows one static mesh: its root is a static mesh component.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

UCLASS(BlueprintType, MinimalAPI)
class AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	ENGINE_API AStaticMeshActor();

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(Category = "StaticMeshActor", VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
};
