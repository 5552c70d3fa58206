// The editor subsystem for asset scripting. The stand-in has only the class: scripts here reach
// assets through EditorAssetLibrary.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "EditorAssetSubsystem.generated.h"

/** Asset utilities for editor scripts. */
UCLASS(MinimalAPI)
class UEditorAssetSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()
};
