// The world: the level being edited. So far it holds the level's layers.
#pragma once

#include "CoreMinimal.h"
#include "Layers/Layer.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "World.generated.h"

UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	/** The layers of the level, in the order they were made. */
	UPROPERTY()
	TArray<TObjectPtr<ULayer>> Layers;
};

/** The world the editor works on (GWorld); null until one is made. */
class ENGINE_API UWorldProxy
{
public:
	UWorld* operator->() const { return World; }
	UWorld& operator*() const { return *World; }
	operator UWorld*() const { return World; }
	UWorldProxy& operator=(UWorld* InWorld)
	{
		World = InWorld;
		return *this;
	}
	UWorld* GetReference() const { return World; }

private:
	UWorld* World = nullptr;
};

extern ENGINE_API UWorldProxy GWorld;
