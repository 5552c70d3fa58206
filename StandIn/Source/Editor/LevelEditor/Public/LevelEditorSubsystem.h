// Scripting access to the level editor.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "LevelEditorSubsystem.generated.h"

/** The level editor's functions for scripts. */
UCLASS()
class LEVELEDITOR_API ULevelEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Invalidates the level editor's viewports and their hit proxies, so they draw again. */
	UFUNCTION(BlueprintCallable, Category = "Level Utility")
	void EditorInvalidateViewports();

	/** How many times the level viewports were asked to draw again in this session. */
	static int32& GetViewportInvalidationCount();
};
