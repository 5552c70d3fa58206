/*
 * Converts loosely written paths into the strict forms the engine expects and resolves object
 * paths to live objects. Converters trim and normalise the input, check its package name, and only
 * then fill the output path. Failed validation is explained through OutFailureReason, leaving the
 * logging to the caller.
 */
#include "EditorScriptingHelpers.h"

#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/PackageStore.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogEditorScripting);

namespace EditorScriptingHelpers
{
	namespace
	{
		/** "Class'/Game/A/B.B'" gives "/Game/A/B.B". */
		FString StripExportedClassName(const FString& Path)
		{
			int32 Quote = INDEX_NONE;
			// The last test makes sure the first quote is not also the closing one, so "B'" is
			// returned unchanged.
			if (Path.EndsWith(TEXT("'")) && Path.FindChar(TEXT('\''), Quote) && Quote < Path.Len() - 1)
			{
				// For "Class'/Game/A/B.B'", 18 characters long with the first quote at 5, this
				// takes 18 - 5 - 2 = 11 characters from index 6.
				return Path.Mid(Quote + 1, Path.Len() - Quote - 2);
			}
			return Path;
		}

		bool ValidatePackageName(const FString& PackageName, FString& OutFailureReason)
		{
			FText Reason;
			if (!FPackageName::IsValidLongPackageName(PackageName, /*bIncludeReadOnlyRoots*/ false, &Reason))
			{
				OutFailureReason = Reason.ToString();
				return false;
			}
			return true;
		}
	}

	bool ConvertAnyPathToObjectPath(const FString& AnyAssetPath, FString& OutObjectPath, FString& OutFailureReason)
	{
		const FString Path = StripExportedClassName(AnyAssetPath.TrimStartAndEnd());
		if (Path.IsEmpty())
		{
			OutFailureReason = TEXT("Can't convert the path because it is empty.");
			return false;
		}
		if (Path.EndsWith(TEXT("/")))
		{
			OutFailureReason = FString::Printf(TEXT("Can't convert the path '%s' because it names a folder."), *Path);
			return false;
		}

		const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
		if (!ValidatePackageName(PackageName, OutFailureReason))
		{
			return false;
		}
		const FString PathWithinPackage = FPackageName::ObjectPathToPathWithinPackage(Path);
		// A bare package path gets the asset name appended, while a path that already names an
		// object is kept, even if that name differs from the package's.
		OutObjectPath = PathWithinPackage.IsEmpty()
			? FString::Printf(TEXT("%s.%s"), *PackageName, *FPackageName::GetLongPackageAssetName(PackageName))
			: Path;
		return true;
	}

	bool ConvertAnyPathToLongPackagePath(const FString& AnyPath, FString& OutLongPackagePath, FString& OutFailureReason)
	{
		FString Path = AnyPath.TrimStartAndEnd();
		FPaths::NormalizeFilename(Path);
		// Runs after normalising, so trailing backslashes have already become slashes. The length
		// test leaves a lone "/" for validation to judge.
		while (Path.Len() > 1 && Path.EndsWith(TEXT("/")))
		{
			Path.LeftChopInline(1);
		}
		if (Path.IsEmpty())
		{
			OutFailureReason = TEXT("Can't convert the path because it is empty.");
			return false;
		}
		if (!ValidatePackageName(Path, OutFailureReason))
		{
			return false;
		}
		OutLongPackagePath = Path;
		return true;
	}

	bool ConvertLongPackagePathToDirectory(const FString& LongPackagePath, FString& OutDirectory)
	{
		// The added slash lets a root such as "/Game" match its mount point "/Game/".
		if (!FPackageName::TryConvertLongPackageNameToFilename(LongPackagePath + TEXT("/"), OutDirectory))
		{
			return false;
		}
		// ListAssets appends names to this directory and chops its last character, so it must end
		// in a slash.
		if (!OutDirectory.EndsWith(TEXT("/")))
		{
			OutDirectory += TEXT("/");
		}
		return true;
	}

	UObject* FindOrLoadAsset(const FString& ObjectPath)
	{
		// Searching memory first also finds assets that were never saved.
		if (UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath))
		{
			return Found;
		}
		const FString PackageName = FPackageName::ObjectPathToPackageName(ObjectPath);
		if (!FPackageName::DoesPackageExist(PackageName) || !LoadPackage(nullptr, *PackageName, LOAD_None))
		{
			return nullptr;
		}
		// LoadPackage returns the package, so the object is looked up again; this is null if the
		// package holds no object of that name.
		return StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath);
	}
}
