// Path manipulation and the engine's and project's well-known folders.
#pragma once

#include "CoreMinimal.h"

class CORE_API FPaths
{
public:
	/** The engine's root folder, with a trailing '/'. */
	static FString EngineDir();
	static FString EngineContentDir();
	static FString EngineConfigDir();
	static FString EnginePluginsDir();
	static FString EngineSavedDir();
	static FString EngineIntermediateDir();

	/** The folder of the project file, with a trailing '/'; the engine folder when no project is set. */
	static FString ProjectDir();
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();
	static FString ProjectIntermediateDir();
	static FString ProjectPluginsDir();
	static FString ProjectLogDir();

	static bool IsProjectFilePathSet();
	static const FString& GetProjectFilePath();
	static void SetProjectFilePath(const FString& NewGameProjectFilePath);

	/** Text after the last '.' of the file name; empty when there is none. */
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	/** The part after the last path separator. */
	static FString GetCleanFilename(const FString& InPath);
	/** The file name without its extension (and without its folder when bRemovePath). */
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	/** The part before the last path separator, without the separator. */
	static FString GetPath(const FString& InPath);
	/** The last path component, ignoring a trailing separator. */
	static FString GetPathLeaf(const FString& InPath);
	/** Replaces an existing extension; a path without one is returned unchanged. */
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	/** Replaces the extension, adding it when there is none. */
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);
	static void Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);

	/** Whether the path is not rooted ("/...", "\\...", "X:..."). */
	static bool IsRelative(const FString& InPath);

	/** Turns '\' into '/'. */
	static void NormalizeFilename(FString& InPath);
	/** Turns '\' into '/' and drops a trailing '/' (except from a root). */
	static void NormalizeDirectoryName(FString& InPath);
	/** Removes "." components and "Folder/.." pairs; false (path unchanged) when ".." climbs above the start. */
	static bool CollapseRelativeDirectories(FString& InPath);
	static void RemoveDuplicateSlashes(FString& InPath);

	/** Relative paths are taken from the base directory; the result uses '/' and has no "." or ".." parts. */
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);

	/** Rewrites InPath relative to InRelativeTo (a file path: a folder needs its trailing '/'). */
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);

	/** Whether two paths name the same file once made full and normalised. */
	static bool IsSamePath(const FString& PathA, const FString& PathB);

	/** A file name in Path that does not exist yet. */
	static FString CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix = TEXT(""), const TCHAR* Extension = TEXT(".tmp"));

	/** Joins path parts with '/', skipping empty ones and not doubling a separator at the joint. */
	template <typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		const FString Parts[] = { FString(Forward<PathTypes>(InPaths))... };
		return CombineInternal(Parts, int32(sizeof...(InPaths)));
	}

private:
	static FString CombineInternal(const FString* Parts, int32 NumParts);
};

namespace UE::Core::Private
{
	/** Engine set-up: the engine root the launcher runs from (default: the base directory's parent). */
	CORE_API void SetEngineDir(const FString& InEngineDir);
}
