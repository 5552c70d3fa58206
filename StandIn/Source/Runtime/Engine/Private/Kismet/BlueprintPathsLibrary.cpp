/*
 * Exposes path queries as static functions that forward to FPaths and keep no state of their own.
 * Two functions add logic: ConvertRelativePathToFull picks an overload by whether a base path was
 * given, and Combine folds an array into one path.
 */
#include "Kismet/BlueprintPathsLibrary.h"

#include "Misc/Paths.h"

FString UBlueprintPathsLibrary::EngineDir() { return FPaths::EngineDir(); }
FString UBlueprintPathsLibrary::EngineContentDir() { return FPaths::EngineContentDir(); }
FString UBlueprintPathsLibrary::ProjectDir() { return FPaths::ProjectDir(); }
FString UBlueprintPathsLibrary::ProjectContentDir() { return FPaths::ProjectContentDir(); }
FString UBlueprintPathsLibrary::ProjectSavedDir() { return FPaths::ProjectSavedDir(); }
FString UBlueprintPathsLibrary::ProjectIntermediateDir() { return FPaths::ProjectIntermediateDir(); }
FString UBlueprintPathsLibrary::ProjectPluginsDir() { return FPaths::ProjectPluginsDir(); }
FString UBlueprintPathsLibrary::ProjectLogDir() { return FPaths::ProjectLogDir(); }
FString UBlueprintPathsLibrary::GetProjectFilePath() { return FPaths::GetProjectFilePath(); }

FString UBlueprintPathsLibrary::ConvertRelativePathToFull(const FString& InPath, const FString& InBasePath)
{
	// FPaths takes the base first, the reverse of this function's parameter order. An empty base
	// selects the one-argument overload, which uses the default base directory.
	return InBasePath.IsEmpty() ? FPaths::ConvertRelativePathToFull(InPath) : FPaths::ConvertRelativePathToFull(InBasePath, InPath);
}

// For "Content/Maps/Arena.umap" this gives "Arena.umap", while GetBaseFilename gives "Arena",
// GetExtension "umap" and GetPath "Content/Maps".
FString UBlueprintPathsLibrary::GetCleanFilename(const FString& InPath) { return FPaths::GetCleanFilename(InPath); }
FString UBlueprintPathsLibrary::GetBaseFilename(const FString& InPath, bool bRemovePath) { return FPaths::GetBaseFilename(InPath, bRemovePath); }
FString UBlueprintPathsLibrary::GetExtension(const FString& InPath, bool bIncludeDot) { return FPaths::GetExtension(InPath, bIncludeDot); }
FString UBlueprintPathsLibrary::GetPath(const FString& InPath) { return FPaths::GetPath(InPath); }
bool UBlueprintPathsLibrary::FileExists(const FString& InPath) { return FPaths::FileExists(InPath); }
bool UBlueprintPathsLibrary::DirectoryExists(const FString& InPath) { return FPaths::DirectoryExists(InPath); }

FString UBlueprintPathsLibrary::Combine(const TArray<FString>& InPaths)
{
	FString Result;
	for (const FString& Part : InPaths)
	{
		// Taking the part alone while Result is empty skips leading empty parts, so {"",
		// "Content", "Maps"} gives "Content/Maps". An empty array gives an empty string.
		Result = Result.IsEmpty() ? Part : FPaths::Combine(Result, Part);
	}
	return Result;
}
