// The engine's and project's folders and path helpers (FPaths) for scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "BlueprintPathsLibrary.generated.h"

UCLASS(meta = (ScriptName = "Paths"))
class ENGINE_API UBlueprintPathsLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The engine's root folder, with a trailing "/", relative to the base directory as the engine gives it (e.g. "../../../Engine/"). */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString EngineDir();

	/** The engine's Content folder, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString EngineContentDir();

	/** The folder of the project file, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectDir();

	/** The project's Content folder, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectContentDir();

	/** The project's Saved folder, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectSavedDir();

	/** The project's Intermediate folder, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectIntermediateDir();

	/** The project's Plugins folder, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectPluginsDir();

	/** The folder the log files are written to, with a trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ProjectLogDir();

	/** The project file (.uproject) the editor runs. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetProjectFilePath();

	/** The absolute form of a path; a relative one is taken from InBasePath, or from the base directory when that is empty. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString ConvertRelativePathToFull(const FString& InPath, const FString& InBasePath = TEXT(""));

	/** The file name with its extension and without its folder. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetCleanFilename(const FString& InPath);

	/** The file name without its extension (and without its folder when bRemovePath). */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);

	/** The extension of the file name, with the dot when bIncludeDot. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);

	/** The folder part of the path, without the trailing "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetPath(const FString& InPath);

	/** Whether a file exists at the path. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static bool FileExists(const FString& InPath);

	/** Whether a folder exists at the path. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static bool DirectoryExists(const FString& InPath);

	/** Joins path parts with "/". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString Combine(const TArray<FString>& InPaths);
};
