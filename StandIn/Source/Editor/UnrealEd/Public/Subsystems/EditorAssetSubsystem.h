// Asset functions for scripts as an editor subsystem. Scripts here reach only the class itself;
// the asset functions they call are those of the editor asset library.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "EditorAssetSubsystem.generated.h"

UCLASS(MinimalAPI)
class UEditorAssetSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()
};
