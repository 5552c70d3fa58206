// Asset and content-folder functions for editor scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorAssetLibrary.generated.h"

/**
 * Loads, finds and saves assets and makes content folders. Paths are content paths such as
 * "/Game/Folder/Asset" or object paths such as "/Game/Folder/Asset.Asset".
 */
UCLASS()
class EDITORSCRIPTINGUTILITIES_API UEditorAssetLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Loads the asset at a path (or finds it when it is loaded already).
	 * @param AssetPath "/Game/Folder/Asset" or "/Game/Folder/Asset.Asset".
	 * @return The asset, or None when there is none at that path.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static UObject* LoadAsset(const FString& AssetPath);

	/**
	 * Whether an asset exists at a path, on disk or in memory.
	 * @param AssetPath "/Game/Folder/Asset" or "/Game/Folder/Asset.Asset".
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesAssetExist(const FString& AssetPath);

	/**
	 * Whether a content folder exists.
	 * @param DirectoryPath "/Game/Folder", with or without a trailing "/".
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesDirectoryExist(const FString& DirectoryPath);

	/**
	 * Creates a content folder and the folders above it that are missing.
	 * @param DirectoryPath "/Game/Folder/Sub", with or without a trailing "/".
	 * @return Whether the folder exists afterwards.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool MakeDirectory(const FString& DirectoryPath);

	/**
	 * The assets of a content folder, as object paths ("/Game/Folder/Asset.Asset"), sorted.
	 * @param DirectoryPath The folder.
	 * @param bRecursive Whether the assets of the folders inside it are listed too.
	 * @param bIncludeFolder Whether the folders are listed as well ("/Game/Folder/Sub/").
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static TArray<FString> ListAssets(const FString& DirectoryPath, bool bRecursive = true, bool bIncludeFolder = false);

	/**
	 * Saves the package of the asset at a path.
	 * @param AssetToSave "/Game/Folder/Asset" or "/Game/Folder/Asset.Asset".
	 * @param bOnlyIfIsDirty Save only when the package holds unsaved changes.
	 * @return Whether the package is saved (or needed no saving).
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty = true);

	/**
	 * Saves the package of a loaded asset.
	 * @param AssetToSave The asset.
	 * @param bOnlyIfIsDirty Save only when the package holds unsaved changes.
	 * @return Whether the package is saved (or needed no saving).
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty = true);

	/**
	 * Selects the assets in the Content Browser and shows the folder of the first one.
	 * @param AssetPaths "/Game/Folder/Asset" or "/Game/Folder/Asset.Asset" for each asset.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Content Browser")
	static void SyncBrowserToObjects(const TArray<FString>& AssetPaths);

	/** The object path of a loaded asset ("/Game/Folder/Asset.Asset"); "" for an object that is not an asset. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static FString GetPathNameForLoadedAsset(UObject* LoadedAsset);
};
