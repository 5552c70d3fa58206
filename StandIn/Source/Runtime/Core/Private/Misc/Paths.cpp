/*
 * Builds, splits, compares and normalises path strings, and derives the engine and project
 * directories from one piece of shared state. The string functions look at text alone, while the
 * existence checks and CreateTempFilename ask the file manager. Full paths come from
 * ConvertRelativePathToFull, which joins with a base directory, turns '\' into '/' and then
 * collapses '.' and '..'; MakePathRelativeTo, IsSamePath and the engine directory build on it. The
 * engine directory is worked out on first use unless SetEngineDir came first, and the project
 * directories fall back to the engine's until SetProjectFilePath gets a non-empty path.
 */
#include "Misc/Paths.h"

#include "HAL/FileManager.h"
#include "HAL/PlatformProcess.h"

#include <atomic>
#include <chrono>
#include <random>

namespace
{
	bool IsSeparator(TCHAR Char)
	{
		return Char == TEXT('/') || Char == TEXT('\\');
	}

	bool IsAsciiAlpha(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z'));
	}

	int32 FindLastSeparator(const FString& Path)
	{
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (IsSeparator(Path[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// A dot in a directory name counts too, so callers pass a bare file name or compare the result
	// with the last separator.
	int32 FindLastDot(const FString& Path)
	{
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (Path[Index] == TEXT('.'))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	/** Splits on '/', keeping empty parts (a trailing '/' gives a trailing empty part). */
	TArray<FString> SplitOnSlash(const FString& Path)
	{
		TArray<FString> Parts;
		FString Current;
		for (int32 Index = 0; Index < Path.Len(); ++Index)
		{
			if (Path[Index] == TEXT('/'))
			{
				Parts.Add(Current);
				Current.Empty();
			}
			else
			{
				Current.AppendChar(Path[Index]);
			}
		}
		// Runs even when Current is empty, so "a/" gives "a" and "", and an empty path gives one
		// empty part.
		Parts.Add(Current);
		return Parts;
	}

	/** The rooted prefix of a path: "/", "//" or a drive "X:/" ("X:" alone); empty for relative paths. */
	int32 RootLength(const FString& Path)
	{
		// Expects '/' separators: "C:/x" has a root of 3, but "C:\x" one of 2.
		if (Path.Len() >= 2 && IsAsciiAlpha(Path[0]) && Path[1] == TEXT(':'))
		{
			return (Path.Len() >= 3 && Path[2] == TEXT('/')) ? 3 : 2;
		}
		int32 Length = 0;
		while (Length < Path.Len() && Length < 2 && Path[Length] == TEXT('/'))
		{
			++Length;
		}
		return Length;
	}

	struct FPathsState
	{
		// Empty until first asked for or set, then a full path ending in '/'.
		FString EngineDir;
		FString ProjectFilePath;
		bool bProjectFilePathSet = false;
	};

	FPathsState& GetPathsState()
	{
		// Built on the first call, so path functions can run while other globals are still being
		// initialised.
		static FPathsState State;
		return State;
	}

	FString WithTrailingSlash(FString Path)
	{
		// An empty path becomes "/".
		if (Path.IsEmpty() || Path[Path.Len() - 1] != TEXT('/'))
		{
			Path.AppendChar(TEXT('/'));
		}
		return Path;
	}
}

void UE::Core::Private::SetEngineDir(const FString& InEngineDir)
{
	FString Dir = FPaths::ConvertRelativePathToFull(InEngineDir);
	GetPathsState().EngineDir = WithTrailingSlash(Dir);
}

FString FPaths::EngineDir()
{
	FPathsState& State = GetPathsState();
	if (State.EngineDir.IsEmpty())
	{
		// With a base directory of "/X/Bin/" this stores "/X/", and the relative form below is
		// "../".
		State.EngineDir = WithTrailingSlash(ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()) + TEXT("../")));
	}
	// As the engine gives it: relative to the base directory, such as "../../../Engine/".
	FString Relative = State.EngineDir;
	// Fails when the two lie on different drives, and leaves an empty string when the engine
	// directory is the base directory itself; both cases return the full path.
	if (!MakePathRelativeTo(Relative, FPlatformProcess::BaseDir()) || Relative.IsEmpty())
	{
		return State.EngineDir;
	}
	return WithTrailingSlash(Relative);
}

FString FPaths::EngineContentDir() { return EngineDir() + TEXT("Content/"); }
FString FPaths::EngineConfigDir() { return EngineDir() + TEXT("Config/"); }
FString FPaths::EnginePluginsDir() { return EngineDir() + TEXT("Plugins/"); }
FString FPaths::EngineSavedDir() { return EngineDir() + TEXT("Saved/"); }
FString FPaths::EngineIntermediateDir() { return EngineDir() + TEXT("Intermediate/"); }

FString FPaths::ProjectDir()
{
	const FPathsState& State = GetPathsState();
	if (!State.bProjectFilePathSet)
	{
		return EngineDir();
	}
	return WithTrailingSlash(GetPath(State.ProjectFilePath));
}

FString FPaths::ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
FString FPaths::ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
FString FPaths::ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
FString FPaths::ProjectIntermediateDir() { return ProjectDir() + TEXT("Intermediate/"); }
FString FPaths::ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
FString FPaths::ProjectLogDir() { return ProjectSavedDir() + TEXT("Logs/"); }

bool FPaths::IsProjectFilePathSet()
{
	return GetPathsState().bProjectFilePathSet;
}

const FString& FPaths::GetProjectFilePath()
{
	return GetPathsState().ProjectFilePath;
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	FPathsState& State = GetPathsState();
	State.ProjectFilePath = NewGameProjectFilePath;
	NormalizeFilename(State.ProjectFilePath);
	// An empty path clears the project again, which sends ProjectDir back to the engine directory.
	State.bProjectFilePathSet = !State.ProjectFilePath.IsEmpty();
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	// Cutting off the directories first keeps their dots from counting: "a.b/c" has no extension,
	// while "x.tar.gz" gives "gz".
	const FString Filename = GetCleanFilename(InPath);
	const int32 DotPos = FindLastDot(Filename);
	if (DotPos != INDEX_NONE)
	{
		return Filename.Mid(DotPos + (bIncludeDot ? 0 : 1));
	}
	return FString();
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const int32 SeparatorPos = FindLastSeparator(InPath);
	return SeparatorPos == INDEX_NONE ? InPath : InPath.Mid(SeparatorPos + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Result = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 DotPos = FindLastDot(Result);
	if (DotPos != INDEX_NONE)
	{
		// With the path kept, a dot before the last separator belongs to a directory, so "a.b/c"
		// stays whole while "a/b.txt" becomes "a/b".
		const int32 LeafPos = bRemovePath ? INDEX_NONE : FindLastSeparator(Result);
		if (LeafPos == INDEX_NONE || DotPos > LeafPos)
		{
			Result = Result.Left(DotPos);
		}
	}
	return Result;
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 SeparatorPos = FindLastSeparator(InPath);
	// The separator itself is dropped, so "/a" gives an empty string just as "a" does.
	return SeparatorPos == INDEX_NONE ? FString() : InPath.Left(SeparatorPos);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// GetCleanFilename gives nothing for "a/b/", so trailing separators go first and the leaf is
	// "b". One character is kept, and "/" ends as an empty leaf.
	while (Path.Len() > 1 && IsSeparator(Path[Path.Len() - 1]))
	{
		Path = Path.Left(Path.Len() - 1);
	}
	return GetCleanFilename(Path);
}

namespace
{
	int32 FindExtensionDot(const FString& InPath)
	{
		const int32 DotPos = FindLastDot(InPath);
		const int32 SeparatorPos = FindLastSeparator(InPath);
		return (DotPos != INDEX_NONE && (SeparatorPos == INDEX_NONE || DotPos > SeparatorPos)) ? DotPos : INDEX_NONE;
	}

	FString ReplaceExtensionAt(const FString& InPath, int32 DotPos, const FString& InNewExtension)
	{
		// An empty new extension removes the old one together with its dot; "txt" and ".txt" give
		// the same result.
		FString Result = DotPos == INDEX_NONE ? InPath : InPath.Left(DotPos);
		if (!InNewExtension.IsEmpty() && InNewExtension[0] != TEXT('.'))
		{
			Result.AppendChar(TEXT('.'));
		}
		Result += InNewExtension;
		return Result;
	}
}

// Leaves a path without an extension alone, whereas SetExtension adds one: "a/b" with "txt" stays
// "a/b" here and becomes "a/b.txt" there.
FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 DotPos = FindExtensionDot(InPath);
	return DotPos == INDEX_NONE ? InPath : ReplaceExtensionAt(InPath, DotPos, InNewExtension);
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	return ReplaceExtensionAt(InPath, FindExtensionDot(InPath), InNewExtension);
}

void FPaths::Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart)
{
	PathPart = GetPath(InPath);
	FilenamePart = GetBaseFilename(InPath);
	ExtensionPart = GetExtension(InPath);
}

bool FPaths::FileExists(const FString& InPath)
{
	return IFileManager::Get().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return IFileManager::Get().DirectoryExists(*InPath);
}

bool FPaths::IsRelative(const FString& InPath)
{
	// A drive without a slash, such as "C:x", counts as rooted.
	const bool bIsRooted = (InPath.Len() >= 1 && IsSeparator(InPath[0]))
		|| (InPath.Len() >= 2 && IsAsciiAlpha(InPath[0]) && InPath[1] == TEXT(':'));
	return !bIsRooted;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	FString Result;
	Result.Reserve(InPath.Len());
	for (int32 Index = 0; Index < InPath.Len(); ++Index)
	{
		Result.AppendChar(InPath[Index] == TEXT('\\') ? TEXT('/') : InPath[Index]);
	}
	InPath = MoveTemp(Result);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	const int32 Len = InPath.Len();
	// A root keeps its slash: "C:/" has length 3 and a root length of 3, so it isn't cut to "C:".
	const bool bIsRoot = Len == RootLength(InPath);
	if (!bIsRoot && Len > 0 && InPath[Len - 1] == TEXT('/'))
	{
		InPath = InPath.Left(Len - 1);
	}
}

// Resolves '.' and '..' on the text alone by keeping a stack of directories: "a/b/../c" pushes a
// and b, pops b and ends as "a/c". Returns false and leaves InPath untouched when '..' would climb
// past the start, as in "../a" or "/..". Separators must already be '/'.
bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	const int32 PrefixLength = RootLength(InPath);
	const FString Prefix = InPath.Left(PrefixLength);
	const FString Rest = InPath.Mid(PrefixLength);
	if (Rest.IsEmpty())
	{
		return true;
	}

	const TArray<FString> Parts = SplitOnSlash(Rest);
	TArray<FString> Kept;
	bool bTrailingSlash = false;
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		const FString& Part = Parts[Index];
		const bool bIsLast = Index == Parts.Num() - 1;
		if (Part == TEXT(".") || Part == TEXT(".."))
		{
			if (Part == TEXT(".."))
			{
				if (Kept.Num() == 0)
				{
					return false;
				}
				Kept.RemoveAt(Kept.Num() - 1);
			}
			continue;
		}
		// Just the last empty part means a trailing slash; one in the middle is kept, so "a//b"
		// keeps both slashes.
		if (bIsLast && Part.IsEmpty())
		{
			bTrailingSlash = true;
			continue;
		}
		Kept.Add(Part);
	}

	FString Result = Prefix;
	for (int32 Index = 0; Index < Kept.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result.AppendChar(TEXT('/'));
		}
		Result += Kept[Index];
	}
	// Without the check on Kept, "a/../" would come out as "/" and a relative path would turn into
	// a rooted one.
	if (bTrailingSlash && Kept.Num() > 0)
	{
		Result.AppendChar(TEXT('/'));
	}
	InPath = MoveTemp(Result);
	return true;
}

// Shortens a leading "//" to "/" as well. Backslashes aren't merged, so normalise first.
void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	FString Result;
	Result.Reserve(InPath.Len());
	for (int32 Index = 0; Index < InPath.Len(); ++Index)
	{
		if (InPath[Index] == TEXT('/') && Result.Len() > 0 && Result[Result.Len() - 1] == TEXT('/'))
		{
			continue;
		}
		Result.AppendChar(InPath[Index]);
	}
	InPath = MoveTemp(Result);
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString FullyPathed = IsRelative(InPath) ? Combine(BasePath, InPath) : InPath;
	NormalizeFilename(FullyPathed);
	// When this returns false, the path goes on with its '..' parts in place.
	CollapseRelativeDirectories(FullyPathed);
	// Happens when the parts cancel out and there is no root, such as an empty base with "a/..".
	if (FullyPathed.IsEmpty())
	{
		FullyPathed = TEXT("/");
	}
	return FullyPathed;
}

// Rewrites InPath relative to the directory part of InRelativeTo. From "/X/Engine/Bin/", the
// target "/X/Engine/Content/a" shares X and Engine, so one "../" for Bin is followed by
// "Content/a". The same directory gives an empty string, a trailing slash on the target is lost,
// and InPath keeps its value when false is returned.
bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	const FString Target = ConvertRelativePathToFull(InPath);
	// GetPath drops what follows the last slash, so a directory needs a trailing '/' or its own
	// name is taken for a file's.
	const FString Source = GetPath(ConvertRelativePathToFull(FString(InRelativeTo)));

	auto NonEmptyParts = [](const FString& Path)
	{
		TArray<FString> Parts;
		for (const FString& Part : SplitOnSlash(Path))
		{
			if (!Part.IsEmpty())
			{
				Parts.Add(Part);
			}
		}
		return Parts;
	};
	const TArray<FString> TargetParts = NonEmptyParts(Target);
	const TArray<FString> SourceParts = NonEmptyParts(Source);

	auto IsDrive = [](const FString& Part) { return Part.Len() == 2 && Part[1] == TEXT(':'); };
	// No chain of "../" leads from one drive to another.
	if (TargetParts.Num() > 0 && SourceParts.Num() > 0 && IsDrive(TargetParts[0]) && IsDrive(SourceParts[0])
		&& !TargetParts[0].Equals(SourceParts[0], ESearchCase::IgnoreCase))
	{
		return false;
	}

	int32 Common = 0;
	while (Common < TargetParts.Num() && Common < SourceParts.Num()
		&& TargetParts[Common].Equals(SourceParts[Common], ESearchCase::CaseSensitive))
	{
		++Common;
	}

	FString Result;
	for (int32 Index = Common; Index < SourceParts.Num(); ++Index)
	{
		Result += TEXT("../");
	}
	for (int32 Index = Common; Index < TargetParts.Num(); ++Index)
	{
		Result += TargetParts[Index];
		if (Index + 1 < TargetParts.Num())
		{
			Result.AppendChar(TEXT('/'));
		}
	}
	InPath = MoveTemp(Result);
	return true;
}

// Compares text and not files on disk: case counts, and so does a trailing slash.
bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	FString FullA = ConvertRelativePathToFull(PathA);
	FString FullB = ConvertRelativePathToFull(PathB);
	RemoveDuplicateSlashes(FullA);
	RemoveDuplicateSlashes(FullB);
	return FullA.Equals(FullB, ESearchCase::CaseSensitive);
}

FString FPaths::CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix, const TCHAR* Extension)
{
	static std::atomic<uint32> Counter{0};
	static std::mt19937_64 Generator(uint64(std::chrono::steady_clock::now().time_since_epoch().count()));
	FString Result;
	// Draws again while a file or directory has the name. Nothing is created on disk here.
	do
	{
		// The counter changes the top 16 bits of the random number; the loop below writes all 64
		// bits as 16 hex digits, lowest four bits first.
		uint64 Random = Generator() ^ (uint64(Counter.fetch_add(1)) << 48);
		FString Name = Prefix;
		for (int32 Digit = 0; Digit < 16; ++Digit, Random >>= 4)
		{
			Name.AppendChar(TEXT("0123456789ABCDEF")[Random & 0xF]);
		}
		Name += Extension;
		Result = Combine(FString(Path), Name);
	}
	while (IFileManager::Get().FileExists(*Result) || IFileManager::Get().DirectoryExists(*Result));
	return Result;
}

FString FPaths::CombineInternal(const FString* Parts, int32 NumParts)
{
	FString Result;
	for (int32 Index = 0; Index < NumParts; ++Index)
	{
		const FString& Part = Parts[Index];
		// Skipping empty parts also makes reading Part[0] below valid.
		if (Part.IsEmpty())
		{
			continue;
		}
		// Adds a slash where neither side has one: "a" with "b" or "/b" gives "a/b", while "a/"
		// with "/b" gives "a//b".
		if (!Result.IsEmpty() && Result[Result.Len() - 1] != TEXT('/') && Part[0] != TEXT('/'))
		{
			Result.AppendChar(TEXT('/'));
		}
		Result += Part;
	}
	return Result;
}
