// Mount points and the conversions between long package names and files.
#include "Misc/PackageName.h"

#include "HAL/FileManager.h"
#include "Internationalization/Text.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogPackageName, Log, All);

namespace
{
	// Both strings end in '/', so a conversion is a plain prefix swap: with root "/Plugin/" and
	// folder "C:/P/Content/", "/Plugin/A/B" becomes "C:/P/Content/" plus "A/B". The closing slash
	// also stops "/Plug/" from matching "/Plugin/A".
	struct FMountPoint
	{
		FString RootPath;     // "/Plugin/"
		FString ContentPath;  // full path with a trailing '/'
	};

	// A function-local static is built on first use, so other static initialisers can register
	// roots early. RegisterMountPoint and UnRegisterMountPoint edit the list through the returned
	// reference. "/Game/" and "/Engine/" are not stored here; GetContentMountPoints adds them on
	// each call.
	TArray<FMountPoint>& GetRegisteredMountPoints()
	{
		static TArray<FMountPoint> MountPoints;
		return MountPoints;
	}

	/** Roots that name no files. */
	const TCHAR* const GFilelessRoots[] = { TEXT("/Script/"), TEXT("/Temp/"), TEXT("/Memory/") };

	/** Characters a long package name cannot hold (they belong to object paths, files or text). */
	const TCHAR* const GInvalidLongPackageCharacters = TEXT("\\:*?\"<>|' ,.&!~\n\r\t@#");

	// Normalising comes before the check because it turns backslashes into '/': a path that ends
	// in a backslash would otherwise gain a second separator. An empty path becomes "/".
	FString WithTrailingSlash(FString Path)
	{
		FPaths::NormalizeFilename(Path);
		if (!Path.EndsWith(TEXT("/")))
		{
			Path += TEXT("/");
		}
		return Path;
	}

	// Files are matched by comparing full paths, so a relative content folder has to be made full
	// here or no file would be found under it.
	FString AsFullContentPath(const FString& ContentPath)
	{
		return WithTrailingSlash(FPaths::ConvertRelativePathToFull(ContentPath));
	}

	/** Every root with a content folder: "/Game/" and "/Engine/" follow the current project and engine. */
	TArray<FMountPoint> GetContentMountPoints()
	{
		// The list is a fresh copy on each call. The Find functions return pointers into it, so a
		// caller must keep it in a local for as long as it uses the result.
		TArray<FMountPoint> Result;
		Result.Add({ TEXT("/Game/"), AsFullContentPath(FPaths::ProjectContentDir()) });
		Result.Add({ TEXT("/Engine/"), AsFullContentPath(FPaths::EngineContentDir()) });
		for (const FMountPoint& MountPoint : GetRegisteredMountPoints())
		{
			Result.Add(MountPoint);
		}
		return Result;
	}

	/** The mount point whose root starts the path (the longest one), or null. */
	const FMountPoint* FindMountPointForPackage(const TArray<FMountPoint>& MountPoints, const FString& InPackagePath)
	{
		// The longest root wins so that nested mounts work: with "/Game/" and "/Game/Sub/" both
		// mounted, "/Game/Sub/A" belongs to the second.
		const FMountPoint* Best = nullptr;
		for (const FMountPoint& MountPoint : MountPoints)
		{
			// Lets the bare root match as well: "/Game" finds "/Game/", while "/GameX" matches
			// neither test.
			const FString RootWithoutSlash = MountPoint.RootPath.LeftChop(1);
			const bool bMatches = InPackagePath.StartsWith(MountPoint.RootPath) || InPackagePath.Equals(RootWithoutSlash, ESearchCase::IgnoreCase);
			// The strict '>' keeps the first of two equally long roots. The built-in roots lead
			// the list, so registering "/Game/" again with another folder does not redirect
			// package names away from the project's content.
			if (bMatches && (!Best || MountPoint.RootPath.Len() > Best->RootPath.Len()))
			{
				Best = &MountPoint;
			}
		}
		return Best;
	}

	/** The mount point whose content folder holds the file (the longest one), or null. */
	const FMountPoint* FindMountPointForFile(const TArray<FMountPoint>& MountPoints, const FString& InFullFilename)
	{
		const FMountPoint* Best = nullptr;
		for (const FMountPoint& MountPoint : MountPoints)
		{
			// Folders are compared with case, unlike roots. If two roots share one folder, the
			// earlier one in the list names the package.
			if (InFullFilename.StartsWith(MountPoint.ContentPath, ESearchCase::CaseSensitive) && (!Best || MountPoint.ContentPath.Len() > Best->ContentPath.Len()))
			{
				Best = &MountPoint;
			}
		}
		return Best;
	}

	// The listed roots end in '/', so a bare "/Script" does not match; callers have to pass the
	// path with its slash. Since this is a prefix test, "/Script/Engine/" matches too.
	bool IsFilelessRoot(const FString& InPath)
	{
		for (const TCHAR* Root : GFilelessRoots)
		{
			if (InPath.StartsWith(Root))
			{
				return true;
			}
		}
		return false;
	}

	// The reason is optional: with a null pointer the text is dropped, so callers can report
	// without testing first.
	void SetReason(FText* OutReason, const FString& Reason)
	{
		if (OutReason)
		{
			*OutReason = FText::FromString(Reason);
		}
	}
}

// Both arguments are normalised before the comparison, so "/Plugin" and "/Plugin/" give the same
// entry. A call is a duplicate when root and folder both match; one root may therefore be mounted
// on several folders, and package lookups then use the one registered first.
void FPackageName::RegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	const FString Root = WithTrailingSlash(RootPath);
	const FString Content = AsFullContentPath(ContentPath);
	for (const FMountPoint& MountPoint : GetRegisteredMountPoints())
	{
		if (MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase) && MountPoint.ContentPath.Equals(Content, ESearchCase::CaseSensitive))
		{
			return;
		}
	}
	GetRegisteredMountPoints().Add({ Root, Content });
	UE_LOG(LogPackageName, Verbose, TEXT("Mounted '%s' at '%s'"), *Root, *Content);
}

// Must normalise and compare exactly as RegisterMountPoint does, or an entry could not be found
// again. An unknown pair is ignored, and the built-in roots cannot be removed because they are not
// in this list.
void FPackageName::UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	const FString Root = WithTrailingSlash(RootPath);
	const FString Content = AsFullContentPath(ContentPath);
	GetRegisteredMountPoints().RemoveAll([&Root, &Content](const FMountPoint& MountPoint)
	{
		return MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase) && MountPoint.ContentPath.Equals(Content, ESearchCase::CaseSensitive);
	});
}

// Content roots have to match whole: with just "/Game/" mounted, "/Game/Sub" is no mount point.
// The fileless roots are tested by prefix instead.
bool FPackageName::MountPointExists(const FString& RootPath)
{
	const FString Root = WithTrailingSlash(RootPath);
	for (const FMountPoint& MountPoint : GetContentMountPoints())
	{
		if (MountPoint.RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return IsFilelessRoot(Root);
}

// Paths with no matching content root, such as those below "/Script/" when nothing is mounted
// there, give NAME_None.
FName FPackageName::GetPackageMountPoint(const FString& InPackagePath, bool InWithoutSlashes)
{
	const TArray<FMountPoint> MountPoints = GetContentMountPoints();
	const FMountPoint* MountPoint = FindMountPointForPackage(MountPoints, InPackagePath);
	if (!MountPoint)
	{
		return NAME_None;
	}
	// Cuts one slash from each end: "/Game/" has 6 characters, so Mid(1, 4) yields "Game".
	return FName(*(InWithoutSlashes ? MountPoint->RootPath.Mid(1, MountPoint->RootPath.Len() - 2) : MountPoint->RootPath));
}

void FPackageName::QueryRootContentPaths(TArray<FString>& OutRootContentPaths, bool bIncludeReadOnlyRoots, bool bWithoutLeadingSlashes, bool bWithoutTrailingSlashes)
{
	OutRootContentPaths.Reset();
	for (const FMountPoint& MountPoint : GetContentMountPoints())
	{
		FString Root = MountPoint.RootPath;
		if (bWithoutLeadingSlashes)
		{
			Root.RightChopInline(1);
		}
		if (bWithoutTrailingSlashes)
		{
			Root.LeftChopInline(1);
		}
		// A root mounted on several folders occurs once per folder in the list, but is reported
		// once.
		OutRootContentPaths.AddUnique(Root);
	}
}

// Checks the form of the name first and its root last; it does not look at the disk. Each test
// relies on the earlier ones, and the first that fails decides the result.
bool FPackageName::IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots, FText* OutReason)
{
	if (InLongPackageName.IsEmpty())
	{
		SetReason(OutReason, TEXT("Package names can not be empty."));
		return false;
	}
	if (!InLongPackageName.StartsWith(TEXT("/")))
	{
		SetReason(OutReason, FString::Printf(TEXT("Path '%s' should start with a '/'."), *InLongPackageName));
		return false;
	}
	if (InLongPackageName.Contains(TEXT("//")))
	{
		SetReason(OutReason, FString::Printf(TEXT("Path '%s' contains an empty folder name ('//')."), *InLongPackageName));
		return false;
	}
	if (InLongPackageName.EndsWith(TEXT("/")))
	{
		SetReason(OutReason, FString::Printf(TEXT("Path '%s' should not end with a '/'."), *InLongPackageName));
		return false;
	}
	// Walks the character list up to its terminating null. Because '.' is in it, an object path
	// such as "/Game/A.A" is refused; ObjectPathToPackageName cuts it down to a package name
	// first.
	for (const TCHAR* Invalid = GInvalidLongPackageCharacters; *Invalid; ++Invalid)
	{
		int32 Index = INDEX_NONE;
		if (InLongPackageName.FindChar(*Invalid, Index))
		{
			SetReason(OutReason, FString::Printf(TEXT("Path '%s' contains an invalid character."), *InLongPackageName));
			return false;
		}
	}
	// The added slash lets a bare "/Script" count as a fileless root. These roots have no mount
	// point to find, so they must be settled before the lookup below.
	if (IsFilelessRoot(InLongPackageName + TEXT("/")))
	{
		return bIncludeReadOnlyRoots;
	}
	const TArray<FMountPoint> MountPoints = GetContentMountPoints();
	if (!FindMountPointForPackage(MountPoints, InLongPackageName))
	{
		SetReason(OutReason, FString::Printf(TEXT("Path '%s' does not start with a valid root."), *InLongPackageName));
		return false;
	}
	return true;
}

// Goes by the slash alone, so an empty string also counts as short.
bool FPackageName::IsShortPackageName(const FString& PossiblyLongName)
{
	int32 Index = INDEX_NONE;
	return !PossiblyLongName.FindChar(TEXT('/'), Index);
}

// Does not check the name's form, and appends InExtension as given, so the extension must bring
// its own dot. On failure OutFilename is left untouched.
bool FPackageName::TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension)
{
	const TArray<FMountPoint> MountPoints = GetContentMountPoints();
	const FMountPoint* MountPoint = FindMountPointForPackage(MountPoints, InLongPackageName);
	if (!MountPoint)
	{
		return false;
	}
	// "/Game/Maps/A" loses the 6 characters of "/Game/" and leaves "Maps/A". The bare root "/Game"
	// has 5, fewer than the root itself, and so maps to the content folder with an empty relative
	// part.
	const FString Relative = InLongPackageName.Len() > MountPoint->RootPath.Len() ? InLongPackageName.RightChop(MountPoint->RootPath.Len()) : FString();
	OutFilename = MountPoint->ContentPath + Relative + InExtension;
	return true;
}

// For callers that expect the name to map: a failure is logged as an error and gives an empty
// string. Use the Try version to probe quietly.
FString FPackageName::LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension)
{
	FString Filename;
	if (!TryConvertLongPackageNameToFilename(InLongPackageName, Filename, InExtension))
	{
		UE_LOG(LogPackageName, Error, TEXT("LongPackageNameToFilename failed to convert '%s'. Path does not map to any roots."), *InLongPackageName);
		return FString();
	}
	return Filename;
}

bool FPackageName::TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason)
{
	// The mount points hold full paths, so the file name needs the same form before prefixes can
	// be compared.
	FString FullFilename = FPaths::ConvertRelativePathToFull(InFilename);
	const TArray<FMountPoint> MountPoints = GetContentMountPoints();
	const FMountPoint* MountPoint = FindMountPointForFile(MountPoints, FullFilename);
	if (!MountPoint)
	{
		if (OutFailureReason)
		{
			*OutFailureReason = FString::Printf(TEXT("FilenameToLongPackageName failed to convert '%s'. Path does not map to any roots."), *InFilename);
		}
		return false;
	}
	FString Relative = FullFilename.RightChop(MountPoint->ContentPath.Len());
	const FString Extension = FPaths::GetExtension(Relative, /*bIncludeDot*/ true);
	// Just the two package extensions are cut: "Maps/A.umap" becomes "Maps/A", while "Maps/A.txt"
	// keeps its ending.
	if (!Extension.IsEmpty() && IsPackageExtension(*Extension))
	{
		Relative.LeftChopInline(Extension.Len());
	}
	// A folder may be given with its slash; "Maps/" becomes "Maps", as package paths do not end in
	// one.
	if (Relative.EndsWith(TEXT("/")))
	{
		Relative.LeftChopInline(1);
	}
	// The content folder itself leaves nothing relative and becomes the bare root, such as
	// "/Game".
	OutPackageName = Relative.IsEmpty() ? MountPoint->RootPath.LeftChop(1) : MountPoint->RootPath + Relative;
	return true;
}

FString FPackageName::FilenameToLongPackageName(const FString& InFilename)
{
	FString PackageName;
	FString FailureReason;
	if (!TryConvertFilenameToLongPackageName(InFilename, PackageName, &FailureReason))
	{
		UE_LOG(LogPackageName, Error, TEXT("%s"), *FailureReason);
		return FString();
	}
	return PackageName;
}

// Validation comes first, so a malformed name is turned down without touching the disk. Fileless
// roots pass it but, unless mounted, find no folder in the conversion, so the answer is false.
bool FPackageName::DoesPackageExist(const FString& LongPackageName, FString* OutFilename, bool InAllowTextFormats)
{
	if (!IsValidLongPackageName(LongPackageName, /*bIncludeReadOnlyRoots*/ true))
	{
		return false;
	}
	// The asset extension is tried first and wins if both files exist. Taking addresses is fine
	// because the getters return references to statics.
	for (const FString* Extension : { &GetAssetPackageExtension(), &GetMapPackageExtension() })
	{
		FString Filename;
		if (TryConvertLongPackageNameToFilename(LongPackageName, Filename, *Extension) && IFileManager::Get().FileExists(*Filename))
		{
			if (OutFilename)
			{
				*OutFilename = Filename;
			}
			return true;
		}
	}
	return false;
}

const FString& FPackageName::GetAssetPackageExtension()
{
	static const FString Extension(TEXT(".uasset"));
	return Extension;
}

const FString& FPackageName::GetMapPackageExtension()
{
	static const FString Extension(TEXT(".umap"));
	return Extension;
}

// Accepts the extension with or without its dot, in either case: "umap" and ".UMAP" both match.
bool FPackageName::IsPackageExtension(const TCHAR* Ext)
{
	const FString Extension = (Ext && *Ext == TEXT('.')) ? FString(Ext) : FString(TEXT(".")) + Ext;
	return Extension.Equals(GetAssetPackageExtension(), ESearchCase::IgnoreCase) || Extension.Equals(GetMapPackageExtension(), ESearchCase::IgnoreCase);
}

// The dot is looked for before the colon, since it comes first in a full path: "/Game/A.A:Sub"
// gives "/Game/A". Text with neither is returned whole.
FString FPackageName::ObjectPathToPackageName(const FString& InObjectPath)
{
	int32 Index = INDEX_NONE;
	if (InObjectPath.FindChar(TEXT('.'), Index))
	{
		return InObjectPath.Left(Index);
	}
	if (InObjectPath.FindChar(TEXT(':'), Index))
	{
		return InObjectPath.Left(Index);
	}
	return InObjectPath;
}

// Keeps everything after the first dot, so "/Game/A.A:Sub" gives "A:Sub". A plain package name
// gives an empty string.
FString FPackageName::ObjectPathToPathWithinPackage(const FString& InObjectPath)
{
	int32 Index = INDEX_NONE;
	if (InObjectPath.FindChar(TEXT('.'), Index))
	{
		return InObjectPath.RightChop(Index + 1);
	}
	return FString();
}

// In "/Game/Maps/A" the last slash is at index 10, so the result starts at 11: "A". A name without
// a slash is returned whole.
FString FPackageName::GetLongPackageAssetName(const FString& InLongPackageName)
{
	int32 Index = INDEX_NONE;
	if (InLongPackageName.FindLastChar(TEXT('/'), Index))
	{
		return InLongPackageName.RightChop(Index + 1);
	}
	return InLongPackageName;
}

// The counterpart of GetLongPackageAssetName: "/Game/Maps/A" gives "/Game/Maps", without a closing
// slash. A name without one is returned unchanged here too.
FString FPackageName::GetLongPackagePath(const FString& InLongPackageName)
{
	int32 Index = INDEX_NONE;
	if (InLongPackageName.FindLastChar(TEXT('/'), Index))
	{
		return InLongPackageName.Left(Index);
	}
	return InLongPackageName;
}
