// A layer of a level: a named group of actors that can be shown or hidden together.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Layer.generated.h"

UCLASS(MinimalAPI)
class ULayer : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API void SetLayerName(FName InName) { LayerName = InName; }
	ENGINE_API FName GetLayerName() const { return LayerName; }
	ENGINE_API void SetVisible(bool bInIsVisible) { bIsVisible = bInIsVisible; }
	ENGINE_API bool IsVisible() const { return bIsVisible; }

private:
	/** The layer's name, unique in its level. */
	UPROPERTY()
	FName LayerName;

	/** Whether the layer's actors are shown. */
	UPROPERTY()
	bool bIsVisible = true;
};
