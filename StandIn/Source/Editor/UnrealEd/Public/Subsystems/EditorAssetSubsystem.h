// Scripting access to assets in the editor. So far only the subsystem itself.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "EditorAssetSubsystem.generated.h"

UCLASS(MinimalAPI)
class UEditorAssetSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()
};
