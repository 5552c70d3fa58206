// UTextureCube: a cube-map texture asset (six square faces).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "TextureCube.generated.h"

UCLASS(HideCategories = Object, MinimalAPI, BlueprintType)
class UTextureCube : public UTexture
{
	GENERATED_BODY()
};
