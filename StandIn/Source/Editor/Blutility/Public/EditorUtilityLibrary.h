// Editor functions for scripts: the Content Browser's selection and folder.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorUtilityLibrary.generated.h"

UCLASS(MinimalAPI)
class UEditorUtilityLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The assets selected in the Content Browser, loaded. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API TArray<UObject*> GetSelectedAssets();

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
