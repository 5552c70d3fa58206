// Editor functions for scripts: the Content Browser's selection and folder, the level's selection.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorUtilityLibrary.generated.h"

class AActor;

UCLASS(MinimalAPI)
class UEditorUtilityLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The assets selected in the Content Browser, loaded, in selection order. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API TArray<UObject*> GetSelectedAssets();

	/** The actors selected in the level. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API TArray<AActor*> GetSelectionSet();

	/** Shows the folders in the Content Browser. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API void SyncBrowserToFolders(const TArray<FString>& FolderList);

	/**
	 * Gets the current content browser path if one is open, whether it is internal or virtual.
	 * @return The content path of the folder the Content Browser shows.
	 */
	UFUNCTION(BlueprintPure, Category = "Development|Editor")
	static BLUTILITY_API bool GetCurrentContentBrowserPath(FString& OutPath);
};
