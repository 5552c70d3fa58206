/*
 * Pins the path rules of FPaths with literal inputs and UTF-8 expectations: making paths absolute,
 * joining, splitting names, normalising and comparing. The project file path and the engine folder
 * are process-wide settings, so the tests that change them put the old value back before they end.
 * The full-path conversion without a base and the engine folder both depend on the base directory
 * of the running program.
 */
#include "CoreServicesTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
	struct FTwoArgCase
	{
		const TCHAR* A;
		const TCHAR* B;
		// Compared with the std::string that Utf8 returns, so the contents are compared and not
		// the pointers.
		const char* Expected;
	};

	/** Restores the project file path after a test changed it. */
	struct FScopedProjectFilePath
	{
		// Saved is initialised before the body runs and so holds the old path.
		explicit FScopedProjectFilePath(const FString& Path) : Saved(FPaths::GetProjectFilePath()) { FPaths::SetProjectFilePath(Path); }
		~FScopedProjectFilePath() { FPaths::SetProjectFilePath(Saved); }
		FString Saved;
	};
}

TEST(FPaths, ConvertRelativePathToFullWithABase)
{
	// An absolute second argument ignores the base. A trailing slash is kept when the input has
	// one, so "./" gives /a/b/ while ".." gives /a. In the last row two steps up meet only one
	// folder, and the path stays uncollapsed.
	const FTwoArgCase Cases[] = {
		{ TEXT("/a/b"), TEXT("c/d.txt"), "/a/b/c/d.txt" },
		{ TEXT("/a/b/"), TEXT("../c"), "/a/c" },
		{ TEXT("/a/b"), TEXT("/x/./y/../z"), "/x/z" },
		{ TEXT("/a"), TEXT("c\\d\\"), "/a/c/d/" },
		{ TEXT("/a/b"), TEXT("./"), "/a/b/" },
		{ TEXT("/a/b"), TEXT(".."), "/a" },
		{ TEXT("/a"), TEXT(".."), "/" },
		{ TEXT("/a"), TEXT("中文/文件.txt"), "/a/中文/文件.txt" },
		{ TEXT("/a"), TEXT("../../x"), "/a/../../x" },
	};
	for (const FTwoArgCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(Case.A, Case.B)), Case.Expected) << Utf8(Case.A) << " + " << Utf8(Case.B);
	}
}

TEST(FPaths, ConvertRelativePathToFullUsesTheBaseDirectory)
{
	const FString BaseDir = FPlatformProcess::BaseDir();
	// Callers append file names to the base directory without adding a separator, so the slash at
	// the end is part of the contract.
	ASSERT_TRUE(BaseDir.EndsWith(TEXT("/")));
	EXPECT_TRUE(IFileManager::Get().FileExists(*(BaseDir + TEXT("libUnrealEditor-Core.so")))) << Utf8(BaseDir);
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(TEXT("x/y"))), Utf8(BaseDir) + "x/y");
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(TEXT("/abs/./p"))), "/abs/p");
}

TEST(FPaths, CombineJoinsWithOneSeparator)
{
	EXPECT_EQ(Utf8(FPaths::Combine(TEXT("a"), TEXT("b"), TEXT("c.txt"))), "a/b/c.txt");
	EXPECT_EQ(Utf8(FPaths::Combine(FString(TEXT("a/")), TEXT("b"))), "a/b");
	EXPECT_EQ(Utf8(FPaths::Combine(TEXT("a"), FString(TEXT("/b")))), "a/b");
	// Empty parts are skipped and add no separator, which also keeps a relative path from turning
	// into an absolute one.
	EXPECT_EQ(Utf8(FPaths::Combine(TEXT(""), TEXT("b"))), "b");
	EXPECT_EQ(Utf8(FPaths::Combine(TEXT("a"), TEXT(""), TEXT("c"))), "a/c");
	EXPECT_EQ(Utf8(FPaths::Combine(TEXT("/r"), TEXT("s/"))), "/r/s/");
}

TEST(FPaths, FileNameParts)
{
	EXPECT_EQ(Utf8(FPaths::GetExtension(TEXT("a/b.txt"))), "txt");
	EXPECT_EQ(Utf8(FPaths::GetExtension(TEXT("a/b.txt"), true)), ".txt");
	EXPECT_EQ(Utf8(FPaths::GetExtension(TEXT("a/b.tar.gz"))), "gz");
	// Only a dot after the last separator counts, and a backslash is a separator too.
	EXPECT_EQ(Utf8(FPaths::GetExtension(TEXT("a.dir/b"))), "");
	EXPECT_EQ(Utf8(FPaths::GetExtension(TEXT("C:\\a.dir\\b"))), "");

	EXPECT_EQ(Utf8(FPaths::GetCleanFilename(TEXT("a\\b/c.txt"))), "c.txt");
	EXPECT_EQ(Utf8(FPaths::GetCleanFilename(TEXT("c.txt"))), "c.txt");
	// Only the last extension goes, so b.c.txt becomes b.c. Passing false keeps the folder in
	// front.
	EXPECT_EQ(Utf8(FPaths::GetBaseFilename(TEXT("a/b.c.txt"))), "b.c");
	EXPECT_EQ(Utf8(FPaths::GetBaseFilename(TEXT("a/b.c.txt"), false)), "a/b.c");
	EXPECT_EQ(Utf8(FPaths::GetBaseFilename(TEXT("a.dir/b"), false)), "a.dir/b");
	EXPECT_EQ(Utf8(FPaths::GetPath(TEXT("a/b/c.txt"))), "a/b");
	EXPECT_EQ(Utf8(FPaths::GetPath(TEXT("c.txt"))), "");
	EXPECT_EQ(Utf8(FPaths::GetPathLeaf(TEXT("a/b/c/"))), "c");
	EXPECT_EQ(Utf8(FPaths::GetPathLeaf(TEXT("a/b/中文"))), "中文");

	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT("json"))), "a/b.json");
	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT(".json"))), "a/b.json");
	// ChangeExtension replaces an extension but does not add one, while SetExtension below adds
	// it.
	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a/b"), TEXT("json"))), "a/b");
	EXPECT_EQ(Utf8(FPaths::ChangeExtension(TEXT("a.d/b"), TEXT("json"))), "a.d/b");
	EXPECT_EQ(Utf8(FPaths::SetExtension(TEXT("a/b"), TEXT("json"))), "a/b.json");
}

TEST(FPaths, RelativityNormalisationAndComparison)
{
	EXPECT_TRUE(FPaths::IsRelative(TEXT("a/b")));
	EXPECT_TRUE(FPaths::IsRelative(TEXT("")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/a")));
	// Drive letters and network shares count as absolute too, though the libraries tested here are
	// .so files.
	EXPECT_FALSE(FPaths::IsRelative(TEXT("C:/a")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("\\\\server\\share")));

	FString Directory = TEXT("a\\b\\");
	FPaths::NormalizeDirectoryName(Directory);
	EXPECT_EQ(Utf8(Directory), "a/b");
	// The root keeps its slash: without it the text would be empty, which counts as relative.
	FString Root = TEXT("/");
	FPaths::NormalizeDirectoryName(Root);
	EXPECT_EQ(Utf8(Root), "/");

	FString Collapsible = TEXT("a/./b/../c/");
	EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Collapsible));
	EXPECT_EQ(Utf8(Collapsible), "a/c/");
	// A leading ".." has no folder before it to cancel, so the call returns false and leaves the
	// text as it was.
	FString Escaping = TEXT("../a");
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Escaping));
	EXPECT_EQ(Utf8(Escaping), "../a");

	FString Relative = TEXT("/a/b/c/d.txt");
	// The base counts up to its last slash. Here that is the folder x, so the result climbs one
	// step; for /p/P.uproject below it is /p/, and the file name plays no part.
	EXPECT_TRUE(FPaths::MakePathRelativeTo(Relative, TEXT("/a/b/x/")));
	EXPECT_EQ(Utf8(Relative), "../c/d.txt");
	Relative = TEXT("/p/Content/m.uasset");
	EXPECT_TRUE(FPaths::MakePathRelativeTo(Relative, TEXT("/p/P.uproject")));
	EXPECT_EQ(Utf8(Relative), "Content/m.uasset");

	EXPECT_TRUE(FPaths::IsSamePath(TEXT("/a/b/../c"), TEXT("/a//c")));
	// Case matters in this comparison, unlike in the look-ups by module or plug-in name.
	EXPECT_FALSE(FPaths::IsSamePath(TEXT("/a/B"), TEXT("/a/b")));
}

TEST(FPaths, ProjectFoldersFollowTheProjectFile)
{
	// Only the text of the path is used; no such project is written to disk. The scope object
	// restores the old path even if an expectation fails.
	FScopedProjectFilePath Scope(TEXT("/tmp/工程/Proj.uproject"));
	EXPECT_TRUE(FPaths::IsProjectFilePathSet());
	EXPECT_EQ(Utf8(FPaths::GetProjectFilePath()), "/tmp/工程/Proj.uproject");
	EXPECT_EQ(Utf8(FPaths::ProjectDir()), "/tmp/工程/");
	EXPECT_EQ(Utf8(FPaths::ProjectContentDir()), "/tmp/工程/Content/");
	EXPECT_EQ(Utf8(FPaths::ProjectSavedDir()), "/tmp/工程/Saved/");
	EXPECT_EQ(Utf8(FPaths::ProjectLogDir()), "/tmp/工程/Saved/Logs/");
	EXPECT_EQ(Utf8(FPaths::ProjectPluginsDir()), "/tmp/工程/Plugins/");
	EXPECT_EQ(Utf8(FPaths::ProjectIntermediateDir()), "/tmp/工程/Intermediate/");
	EXPECT_EQ(Utf8(FPaths::ProjectConfigDir()), "/tmp/工程/Config/");
}

TEST(FPaths, EngineDirIsRelativeToTheBaseDirectoryDefaultsToItsParentAndCanBeSet)
{
	// Kept as a full path, because it is handed back to SetEngineDir at the end.
	const FString Saved = FPaths::ConvertRelativePathToFull(FPaths::EngineDir());
	EXPECT_EQ(Utf8(FPaths::EngineDir()), "../") << "nothing in this program sets the engine folder but this test";
	EXPECT_EQ(Utf8(Saved), Utf8(FPaths::ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()) + TEXT("../"))));

	UE::Core::Private::SetEngineDir(TEXT("/opt/Engine"));
	// The folder is set as an absolute path but reported relative to the base directory. With a
	// base of /x/bin/ it would read ../../opt/Engine/, and converting that to a full path gives
	// /opt/Engine/ again.
	EXPECT_TRUE(FPaths::IsRelative(FPaths::EngineDir()));
	EXPECT_TRUE(FPaths::EngineDir().StartsWith(TEXT("../")));
	EXPECT_TRUE(FPaths::EngineDir().EndsWith(TEXT("/opt/Engine/")));
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(FPaths::EngineDir())), "/opt/Engine/");
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(FPaths::EnginePluginsDir())), "/opt/Engine/Plugins/");
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(FPaths::EngineContentDir())), "/opt/Engine/Content/");
	UE::Core::Private::SetEngineDir(Saved);
	EXPECT_EQ(Utf8(FPaths::ConvertRelativePathToFull(FPaths::EngineDir())), Utf8(Saved));
}
