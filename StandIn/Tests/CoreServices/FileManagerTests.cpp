/*
 * Checks creating, copying, moving, deleting and finding files and folders on the real file
 * system. Each test builds what it needs inside its own temporary folder, which is removed with
 * its content afterwards, so the tests do not depend on each other. Within a test the order
 * matters, since later steps use files that earlier ones created, moved or deleted. Several names
 * are Chinese, so path conversion is covered along the way.
 */
#include "CoreServicesTestHelpers.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	// The order in which a folder is listed is not fixed, so names are sorted before comparing.
	// Sorting goes by bytes, which puts upper case ahead of lower case: A, Folder, b.
	std::vector<std::string> Sorted(const TArray<FString>& Names)
	{
		std::vector<std::string> Result;
		for (const FString& Name : Names)
		{
			Result.push_back(Utf8(Name));
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}
}

TEST(IFileManager, MakeDirectoryCreatesParentsOnlyForATree)
{
	FScopedTempDir Temp;
	IFileManager& FileManager = IFileManager::Get();
	const FString Deep = Temp / TEXT("一/二/三");
	EXPECT_FALSE(FileManager.MakeDirectory(*Deep)) << "parents are missing";
	// The failed call must not leave the target behind, or the next step would prove nothing.
	EXPECT_FALSE(FileManager.DirectoryExists(*Deep));
	EXPECT_TRUE(FileManager.MakeDirectory(*Deep, true));
	EXPECT_TRUE(FileManager.DirectoryExists(*Deep));
	EXPECT_TRUE(FileManager.DirectoryExists(*(Deep + TEXT("/"))));
	EXPECT_TRUE(FileManager.MakeDirectory(*Deep, true)) << "an existing directory is success";
	EXPECT_FALSE(FileManager.FileExists(*Deep)) << "a directory is not a file";
	EXPECT_TRUE(FPaths::DirectoryExists(Temp / TEXT("一/二")));
}

TEST(IFileManager, FilesCanBeSizedCopiedMovedAndDeleted)
{
	FScopedTempDir Temp;
	IFileManager& FileManager = IFileManager::Get();
	const FString Source = Temp / TEXT("源.txt");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("12345"), *Source));
	EXPECT_TRUE(FileManager.FileExists(*Source));
	EXPECT_TRUE(FPaths::FileExists(Source));
	// The text is plain ASCII and is saved one byte per character without a mark, so five
	// characters give five bytes.
	EXPECT_EQ(FileManager.FileSize(*Source), 5);
	EXPECT_EQ(FileManager.FileSize(*(Temp / TEXT("none"))), -1);

	const FString Copy = Temp / TEXT("copies/copy.txt");
	// The destination comes first and the source second, for Copy as well as for Move. The copies
	// folder does not exist yet and is created on the way.
	EXPECT_EQ(FileManager.Copy(*Copy, *Source), uint32(COPY_OK));
	EXPECT_EQ(FileManager.FileSize(*Copy), 5);
	// Replacing is turned off by the third argument, and the copy made above is in the way.
	EXPECT_EQ(FileManager.Copy(*Copy, *Source, false), uint32(COPY_Fail)) << "no replacing when asked not to";
	EXPECT_EQ(FileManager.Copy(*Copy, *(Temp / TEXT("none"))), uint32(COPY_Fail));

	const FString Moved = Temp / TEXT("moved/moved.txt");
	EXPECT_TRUE(FileManager.Move(*Moved, *Copy));
	EXPECT_FALSE(FileManager.FileExists(*Copy));
	EXPECT_TRUE(FileManager.FileExists(*Moved));
	// Source is still there, since only its copy was moved. The call therefore fails because of
	// the existing target and not because of a missing source.
	EXPECT_FALSE(FileManager.Move(*Moved, *Source, false)) << "no replacing when asked not to";

	EXPECT_TRUE(FileManager.Delete(*Moved));
	EXPECT_FALSE(FileManager.FileExists(*Moved));
	EXPECT_TRUE(FileManager.Delete(*Moved)) << "a missing file is fine";
	EXPECT_FALSE(FileManager.Delete(*Moved, true)) << "unless it must exist";
}

TEST(IFileManager, DeleteDirectoryNeedsTreeForNonEmptyDirectories)
{
	FScopedTempDir Temp;
	IFileManager& FileManager = IFileManager::Get();
	const FString Dir = Temp / TEXT("full");
	// Saving creates both full and sub, so Dir holds a nested folder and not just a file.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *(Dir / TEXT("sub/file.txt"))));
	EXPECT_FALSE(FileManager.DeleteDirectory(*Dir));
	EXPECT_TRUE(FileManager.DirectoryExists(*Dir));
	// The second argument requires the folder to exist and the third allows its content to be
	// deleted with it. Without the third, the call above left everything in place.
	EXPECT_TRUE(FileManager.DeleteDirectory(*Dir, true, true));
	EXPECT_FALSE(FileManager.DirectoryExists(*Dir));
	EXPECT_TRUE(FileManager.DeleteDirectory(*Dir)) << "a missing directory is fine";
	EXPECT_FALSE(FileManager.DeleteDirectory(*Dir, true)) << "unless it must exist";
}

TEST(IFileManager, FindFilesMatchesWildcardsAndKinds)
{
	FScopedTempDir Temp;
	IFileManager& FileManager = IFileManager::Get();
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{}"), *(Temp / TEXT("A.uplugin"))));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{}"), *(Temp / TEXT("b.UPLUGIN"))));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *(Temp / TEXT("说明.txt"))));
	// A folder whose name matches the file pattern shows that the searches go by kind as well as
	// by name.
	ASSERT_TRUE(FileManager.MakeDirectory(*(Temp / TEXT("Folder.uplugin"))));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("{}"), *(Temp / TEXT("Folder.uplugin/Inner.uplugin"))));

	TArray<FString> Found;
	// The two flags ask for files and for folders. Matching ignores case, so b.UPLUGIN is found,
	// while the matching folder and the file inside it are left out.
	FileManager.FindFiles(Found, *(Temp / TEXT("*.uplugin")), true, false);
	EXPECT_EQ(Sorted(Found), (std::vector<std::string>{ "A.uplugin", "b.UPLUGIN" }));

	// Cleared between searches so that each check sees the result of one search.
	Found.Empty();
	FileManager.FindFiles(Found, *(Temp / TEXT("*")), false, true);
	EXPECT_EQ(Sorted(Found), (std::vector<std::string>{ "Folder.uplugin" }));

	Found.Empty();
	FileManager.FindFiles(Found, *(Temp / TEXT("*.*")), true, true);
	// Three files and one folder lie directly in Temp; Inner.uplugin is one level down and does
	// not count.
	EXPECT_EQ(Found.Num(), 4);

	Found.Empty();
	// This form takes a folder and a bare extension instead of a path with a wildcard.
	FileManager.FindFiles(Found, *Temp.Path, TEXT("txt"));
	EXPECT_EQ(Sorted(Found), (std::vector<std::string>{ "说明.txt" }));

	TArray<FString> Recursive;
	FileManager.FindFilesRecursive(Recursive, *Temp.Path, TEXT("*.uplugin"), true, false);
	// The recursive search returns paths that include the folder, where FindFiles gave bare names,
	// so the expected values are built from Temp.
	EXPECT_EQ(Sorted(Recursive), (std::vector<std::string>{
		Utf8(Temp / TEXT("A.uplugin")), Utf8(Temp / TEXT("Folder.uplugin/Inner.uplugin")), Utf8(Temp / TEXT("b.UPLUGIN")) }));
}
