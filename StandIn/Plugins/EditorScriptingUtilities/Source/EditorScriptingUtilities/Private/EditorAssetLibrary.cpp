/*
 * Turns asset and folder paths supplied by callers into object paths or disk directories, then
 * loads, lists, saves or shows the assets they name. Path-based calls first go through
 * ToObjectPath or ToDirectory, and asset lookups then go to
 * EditorScriptingHelpers::FindOrLoadAsset, so even an existence query can load a package. Both
 * save calls end in SavePackageOf, which works on whole packages. Failures come back as null,
 * false, an empty result or a skipped entry, usually with a line in LogEditorScripting.
 */
#include "EditorAssetLibrary.h"

#include "EditorScriptingHelpers.h"
#include "FileHelpers.h"
#include "HAL/FileManager.h"
#include "IContentBrowserSingleton.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// Function is the caller's name, which goes into the log so that an error from this shared
	// step can be traced. OutObjectPath is meant for use only after a true result; "/Game/A/B"
	// arrives there as "/Game/A/B.B".
	bool ToObjectPath(const TCHAR* Function, const FString& AssetPath, FString& OutObjectPath)
	{
		FString FailureReason;
		if (!EditorScriptingHelpers::ConvertAnyPathToObjectPath(AssetPath, OutObjectPath, FailureReason))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("%s. Failed to convert the path '%s'. %s"), Function, *AssetPath, *FailureReason);
			return false;
		}
		return true;
	}

	// Produces two forms of one folder: OutLongPackagePath without a trailing slash, such as
	// "/Game/A", and OutDirectory on disk with one. A failure in the second conversion leaves
	// OutLongPackagePath already filled, so callers must go by the return value.
	bool ToDirectory(const TCHAR* Function, const FString& DirectoryPath, FString& OutLongPackagePath, FString& OutDirectory)
	{
		FString FailureReason;
		if (!EditorScriptingHelpers::ConvertAnyPathToLongPackagePath(DirectoryPath, OutLongPackagePath, FailureReason))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("%s. Failed to convert the path '%s'. %s"), Function, *DirectoryPath, *FailureReason);
			return false;
		}
		if (!EditorScriptingHelpers::ConvertLongPackagePathToDirectory(OutLongPackagePath, OutDirectory))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("%s. The path '%s' is not in a content folder."), Function, *DirectoryPath);
			return false;
		}
		return true;
	}

	/** Whether a package's asset is a public object named like the package. */
	UObject* FindPackageAsset(UPackage* Package)
	{
		// Looks only among objects already in memory, directly inside the package: for "/Game/A/B"
		// that is an object named "B". Nothing is loaded.
		UObject* Asset = StaticFindObjectFast(UObject::StaticClass(), Package, FName(*FPackageName::GetLongPackageAssetName(Package->GetName())));
		return (Asset && Asset->HasAnyFlags(RF_Public) && !Asset->HasAnyFlags(RF_Transient)) ? Asset : nullptr;
	}

	// Asset must not be null. With bOnlyIfIsDirty set, an unmodified package counts as success
	// although nothing is written.
	bool SavePackageOf(const TCHAR* Function, UObject* Asset, bool bOnlyIfIsDirty)
	{
		UPackage* Package = Asset->GetOutermost();
		if (bOnlyIfIsDirty && !Package->IsDirty())
		{
			return true;
		}
		if (!FEditorFileUtils::SavePackage(Package))
		{
			UE_LOG(LogEditorScripting, Error, TEXT("%s. Failed to save the package '%s'."), Function, *Package->GetName());
			return false;
		}
		return true;
	}
}

UObject* UEditorAssetLibrary::LoadAsset(const FString& AssetPath)
{
	FString ObjectPath;
	if (!ToObjectPath(TEXT("LoadAsset"), AssetPath, ObjectPath))
	{
		return nullptr;
	}
	UObject* Asset = EditorScriptingHelpers::FindOrLoadAsset(ObjectPath);
	if (!Asset)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("LoadAsset. The asset '%s' could not be found."), *ObjectPath);
	}
	return Asset;
}

bool UEditorAssetLibrary::DoesAssetExist(const FString& AssetPath)
{
	FString ObjectPath;
	// A malformed path logs an error, while a well-formed path with no asset behind it just gives
	// false.
	return ToObjectPath(TEXT("DoesAssetExist"), AssetPath, ObjectPath) && EditorScriptingHelpers::FindOrLoadAsset(ObjectPath) != nullptr;
}

bool UEditorAssetLibrary::DoesDirectoryExist(const FString& DirectoryPath)
{
	FString LongPackagePath;
	FString Directory;
	// Only the disk is consulted, so a folder known solely through unsaved packages is reported as
	// absent.
	return ToDirectory(TEXT("DoesDirectoryExist"), DirectoryPath, LongPackagePath, Directory) && IFileManager::Get().DirectoryExists(*Directory);
}

bool UEditorAssetLibrary::MakeDirectory(const FString& DirectoryPath)
{
	FString LongPackagePath;
	FString Directory;
	if (!ToDirectory(TEXT("MakeDirectory"), DirectoryPath, LongPackagePath, Directory))
	{
		return false;
	}
	// The Tree flag creates missing parent folders too.
	if (!IFileManager::Get().MakeDirectory(*Directory, /*Tree*/ true))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("MakeDirectory. Failed to create the folder '%s'."), *Directory);
		return false;
	}
	return true;
}

// Gathers results in two passes, files on disk and then packages in memory. Both write assets in
// the same "/Game/A/B.B" form, which lets AddUnique merge an asset that is saved and also loaded.
TArray<FString> UEditorAssetLibrary::ListAssets(const FString& DirectoryPath, bool bRecursive, bool bIncludeFolder)
{
	TArray<FString> Result;
	FString LongPackagePath;
	FString Directory;
	if (!ToDirectory(TEXT("ListAssets"), DirectoryPath, LongPackagePath, Directory))
	{
		return Result;
	}

	IFileManager& FileManager = IFileManager::Get();
	TArray<FString> Entries;
	if (bRecursive)
	{
		// Directory ends in a slash, which is cut here because the recursive search adds its own
		// separator.
		FileManager.FindFilesRecursive(Entries, *Directory.LeftChop(1), TEXT("*"), /*Files*/ true, /*Directories*/ bIncludeFolder);
	}
	else
	{
		TArray<FString> Names;
		FileManager.FindFiles(Names, *(Directory + TEXT("*")), /*Files*/ true, /*Directories*/ bIncludeFolder);
		for (const FString& Name : Names)
		{
			// FindFiles returns bare names, so the folder is put back in front to match the full
			// paths of the recursive branch.
			Entries.Add(Directory + Name);
		}
	}

	for (const FString& Entry : Entries)
	{
		FString PackageName;
		if (!FPackageName::TryConvertFilenameToLongPackageName(Entry, PackageName))
		{
			continue;
		}
		if (FileManager.DirectoryExists(*Entry))
		{
			// The trailing slash tells a folder from an asset in the result.
			Result.AddUnique(PackageName + TEXT("/"));
		}
		else if (FPackageName::IsPackageExtension(*FPaths::GetExtension(Entry, /*bIncludeDot*/ true)))
		{
			// The object name is derived from the file name without opening the package:
			// "/Game/A/B" becomes "/Game/A/B.B".
			Result.AddUnique(PackageName + TEXT(".") + FPackageName::GetLongPackageAssetName(PackageName));
		}
	}

	// Assets created in this session and not saved yet are listed as well.
	const FString Prefix = LongPackagePath + TEXT("/");
	for (TObjectIterator<UPackage> It; It; ++It)
	{
		UPackage* Package = *It;
		const FString PackageName = Package->GetName();
		// The slash at the end of Prefix keeps "/Game/AB/C" out of a listing of "/Game/A". Without
		// recursion, "/Game/A/Sub/C" is dropped because its remainder "Sub/C" still contains a
		// slash.
		if (!PackageName.StartsWith(Prefix) || (!bRecursive && PackageName.RightChop(Prefix.Len()).Contains(TEXT("/"))))
		{
			continue;
		}
		if (UObject* Asset = FindPackageAsset(Package))
		{
			Result.AddUnique(Asset->GetPathName());
		}
	}

	// Sorting makes the order independent of the file system and of object iteration.
	Result.Sort();
	return Result;
}

bool UEditorAssetLibrary::SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty)
{
	FString ObjectPath;
	if (!ToObjectPath(TEXT("SaveAsset"), AssetToSave, ObjectPath))
	{
		return false;
	}
	UObject* Asset = EditorScriptingHelpers::FindOrLoadAsset(ObjectPath);
	if (!Asset)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveAsset. The asset '%s' could not be found."), *ObjectPath);
		return false;
	}
	return SavePackageOf(TEXT("SaveAsset"), Asset, bOnlyIfIsDirty);
}

bool UEditorAssetLibrary::SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty)
{
	// SavePackageOf dereferences the asset, so null has to be stopped here.
	if (!AssetToSave)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset. AssetToSave is not valid."));
		return false;
	}
	return SavePackageOf(TEXT("SaveLoadedAsset"), AssetToSave, bOnlyIfIsDirty);
}

FString UEditorAssetLibrary::GetPathNameForLoadedAsset(UObject* LoadedAsset)
{
	// Accepts only public objects placed directly in a package. A component inside an asset fails
	// because its outer is not the package, and a package itself fails because its outer is null.
	if (!LoadedAsset || LoadedAsset->GetOuter() != LoadedAsset->GetOutermost() || !LoadedAsset->HasAnyFlags(RF_Public))
	{
		return FString();
	}
	return LoadedAsset->GetPathName();
}

// Paths that cannot be converted or found are logged and skipped, and the remaining assets are
// still shown.
void UEditorAssetLibrary::SyncBrowserToObjects(const TArray<FString>& AssetPaths)
{
	TArray<UObject*> Assets;
	for (const FString& AssetPath : AssetPaths)
	{
		FString ObjectPath;
		if (!ToObjectPath(TEXT("SyncBrowserToObjects"), AssetPath, ObjectPath))
		{
			continue;
		}
		if (UObject* Asset = EditorScriptingHelpers::FindOrLoadAsset(ObjectPath))
		{
			Assets.Add(Asset);
		}
		else
		{
			UE_LOG(LogEditorScripting, Error, TEXT("SyncBrowserToObjects. Cannot sync. The asset '%s' does not exist."), *ObjectPath);
		}
	}
	IContentBrowserSingleton::Get().SyncBrowserToAssets(Assets);
}
