// Long package names ("/Game/Maps/Map"), their mount points and the files they are stored in.
#pragma once

#include "CoreMinimal.h"

/**
 * Maps long package names to files. "/Game/" is the project's Content/ folder, "/Engine/" the
 * engine's; plug-ins with content add "/<Plugin>/" through RegisterMountPoint. "/Script/",
 * "/Temp/" and "/Memory/" are roots without files.
 */
class COREUOBJECT_API FPackageName
{
public:
	/** Mounts a content folder under a root: RegisterMountPoint("/MyPlugin/", "<Plugin>/Content/"). */
	static void RegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static void UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	/** Whether a root ("/Game/" or "/Game") is mounted. */
	static bool MountPointExists(const FString& RootPath);
	/** The mount point of a package or object path ("Game" or "/Game/"); None when no root matches. */
	static FName GetPackageMountPoint(const FString& InPackagePath, bool InWithoutSlashes = true);
	/** Every root that maps to a content folder ("/Game/", "/Engine/", "/<Plugin>/"). */
	static void QueryRootContentPaths(TArray<FString>& OutRootContentPaths, bool bIncludeReadOnlyRoots = false, bool bWithoutLeadingSlashes = false, bool bWithoutTrailingSlashes = false);

	/** "/Root/Path/Name": rooted at a mount point, no empty parts, none of the characters of an object path. */
	static bool IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots = false, FText* OutReason = nullptr);
	/** A name without any '/'. */
	static bool IsShortPackageName(const FString& PossiblyLongName);

	/** The file of a package or folder: "/Game/A/B" gives "<Project>/Content/A/B" + InExtension. */
	static bool TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension = TEXT(""));
	/** As TryConvertLongPackageNameToFilename; an unmounted name is an error and gives "". */
	static FString LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension = TEXT(""));
	/** The package name of a file under a mounted content folder (extension dropped). */
	static bool TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason = nullptr);
	static FString FilenameToLongPackageName(const FString& InFilename);

	/** Whether the package's file (.uasset or .umap) exists; OutFilename receives it. */
	static bool DoesPackageExist(const FString& LongPackageName, FString* OutFilename = nullptr, bool InAllowTextFormats = true);

	static const FString& GetAssetPackageExtension();
	static const FString& GetMapPackageExtension();
	static bool IsPackageExtension(const TCHAR* Ext);

	/** "/Game/A/B.B:Sub" gives "/Game/A/B". */
	static FString ObjectPathToPackageName(const FString& InObjectPath);
	/** "/Game/A/B.B:Sub" gives "B:Sub"; a package name gives "". */
	static FString ObjectPathToPathWithinPackage(const FString& InObjectPath);
	/** "/Game/A/B" gives "B". */
	static FString GetLongPackageAssetName(const FString& InLongPackageName);
	/** "/Game/A/B" gives "/Game/A". */
	static FString GetLongPackagePath(const FString& InLongPackageName);
};
