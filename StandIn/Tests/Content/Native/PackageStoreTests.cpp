// Package files: saving an asset's reflected properties and loading them back, also from a copied file.
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "PackageTestAsset.h"
#include "UObject/Package.h"
#include "UObject/PackageStore.h"
#include "UObject/SavePackage.h"
#include "UObject/UObjectBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// Comparing as UTF-8 std::string lets expectations use plain narrow literals and lets gtest
	// print both sides when they differ.
	std::string ToStd(const FString& In)
	{
		return std::string(TCHAR_TO_UTF8(*In));
	}

	/** A project folder of its own for each test run: /Game/ is its Content folder. */
	class PackageStoreTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// mkdtemp replaces the X characters in place, so this must be a writable array;
			// afterwards it holds the name of the new directory.
			char Template[] = "/tmp/PackageStoreTest.XXXXXX";
			ASSERT_NE(mkdtemp(Template), nullptr);
			ProjectDir = FString(UTF8_TO_TCHAR(Template)) + TEXT("/");
			// /Game/ is resolved from the project file's folder, so this path must be set before a
			// test converts, saves or loads a /Game/ name.
			FPaths::SetProjectFilePath(ProjectDir + TEXT("Test.uproject"));
			ContentDir = ProjectDir + TEXT("Content/");
			IFileManager::Get().MakeDirectory(*ContentDir, true);
		}

		void TearDown() override
		{
			// The two flags accept a directory that is already gone and delete the whole tree
			// below it.
			IFileManager::Get().DeleteDirectory(*ProjectDir, false, true);
		}

		// Names the asset after the last part of its package name, so /Game/Memory/Asset holds an
		// object called Asset. RF_Standalone is needed because Save selects top-level objects by
		// that flag.
		UPackageTestAsset* MakeAsset(const TCHAR* PackageName)
		{
			UPackage* Package = CreatePackage(PackageName);
			return NewObject<UPackageTestAsset>(Package, FName(*FPackageName::GetLongPackageAssetName(PackageName)), RF_Public | RF_Standalone);
		}

		// Derives the file from the package name: /Game/Memory/Asset goes to
		// Content/Memory/Asset.uasset in the test's own project folder.
		bool Save(UPackageTestAsset* Asset)
		{
			FSavePackageArgs Args;
			Args.TopLevelFlags = RF_Standalone;
			const FString Filename = FPackageName::LongPackageNameToFilename(Asset->GetOutermost()->GetName(), FPackageName::GetAssetPackageExtension());
			return UPackage::SavePackage(Asset->GetOutermost(), Asset, *Filename, Args);
		}

		FString ProjectDir;
		FString ContentDir;
	};
}

TEST_F(PackageStoreTest, GameRootMapsToTheProjectContentFolder)
{
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/UI/Tool"), Filename, TEXT(".uasset")));
	EXPECT_EQ(ToStd(Filename), ToStd(ContentDir + TEXT("UI/Tool.uasset")));
	FString PackageName;
	ASSERT_TRUE(FPackageName::TryConvertFilenameToLongPackageName(ContentDir + TEXT("UI/Tool.uasset"), PackageName));
	EXPECT_EQ(ToStd(PackageName), "/Game/UI/Tool");
	// A root that was never mounted has no folder to map to, so the conversion reports failure.
	EXPECT_FALSE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Unmounted/Tool"), Filename));
}

TEST_F(PackageStoreTest, RegisteredMountPointsMapBothWays)
{
	const FString PluginContent = ProjectDir + TEXT("Plugins/Tools/Content/");
	FPackageName::RegisterMountPoint(TEXT("/Tools/"), PluginContent);
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Tools/UI/Help"), Filename, TEXT(".uasset")));
	EXPECT_EQ(ToStd(Filename), ToStd(PluginContent + TEXT("UI/Help.uasset")));
	FString PackageName;
	ASSERT_TRUE(FPackageName::TryConvertFilenameToLongPackageName(PluginContent + TEXT("UI/Help.uasset"), PackageName));
	EXPECT_EQ(ToStd(PackageName), "/Tools/UI/Help");
	// The root was registered with a trailing slash and is found without one too.
	EXPECT_TRUE(FPackageName::MountPointExists(TEXT("/Tools")));
	// Mount points outlive the fixture, so the test removes its own; otherwise /Tools/ would stay
	// mounted for later tests in the same process.
	FPackageName::UnRegisterMountPoint(TEXT("/Tools/"), PluginContent);
	EXPECT_FALSE(FPackageName::MountPointExists(TEXT("/Tools/")));
}

TEST_F(PackageStoreTest, LongPackageNameValidity)
{
	struct FCase { const TCHAR* Name; bool bValid; };
	// Each rejected name breaks one rule: an object suffix, no leading slash, an empty middle
	// part, a trailing slash, a space, an unmounted root, or no text at all. The valid ones show
	// that a bare root and non-ASCII letters are accepted.
	const FCase Cases[] = {
		{ TEXT("/Game/A/B"), true },
		{ TEXT("/Game/中文/资产"), true },
		{ TEXT("/Game"), true },
		{ TEXT("/Game/A/B.B"), false },
		{ TEXT("Game/A"), false },
		{ TEXT("/Game//A"), false },
		{ TEXT("/Game/A/"), false },
		{ TEXT("/Game/A B"), false },
		{ TEXT("/Nowhere/A"), false },
		{ TEXT(""), false },
	};
	for (const FCase& Case : Cases)
	{
		// The streamed name tells which case failed, since the loop reports the same line for each
		// of them.
		EXPECT_EQ(FPackageName::IsValidLongPackageName(Case.Name), Case.bValid) << ToStd(Case.Name);
	}
}

TEST_F(PackageStoreTest, ObjectPathParts)
{
	// In /Game/A/B.B:Sub the dot ends the package name; the object B and its subobject Sub are the
	// path within the package.
	EXPECT_EQ(ToStd(FPackageName::ObjectPathToPackageName(TEXT("/Game/A/B.B:Sub"))), "/Game/A/B");
	EXPECT_EQ(ToStd(FPackageName::ObjectPathToPathWithinPackage(TEXT("/Game/A/B.B:Sub"))), "B:Sub");
	EXPECT_EQ(ToStd(FPackageName::GetLongPackageAssetName(TEXT("/Game/A/B"))), "B");
	EXPECT_EQ(ToStd(FPackageName::GetLongPackagePath(TEXT("/Game/A/B"))), "/Game/A");
}

// Saves an asset, copies its file to another package path and loads the copy while the original
// stays in memory. The values can then only have come from the file, and object paths inside the
// copy must follow its new location instead of the saved one.
TEST_F(PackageStoreTest, EveryPropertyKindRoundTripsThroughACopiedFile)
{
	UPackageTestAsset* Asset = MakeAsset(TEXT("/Game/Original/Asset"));
	UPackageTestAsset* Child = NewObject<UPackageTestAsset>(Asset, TEXT("Child"));
	Child->Title = TEXT("子对象");
	// Quotes, a backslash, a newline and a tab would break a line of text if they were written
	// without escaping.
	Asset->Title = TEXT("中文标题 \"quoted\" \\ back\nnew line\ttab");
	Asset->DisplayText = FText::FromString(TEXT("显示文字"));
	Asset->Tag = TEXT("图层_Walls");
	Asset->Count = -42;
	Asset->Ratio = 2.25f;
	Asset->bEnabled = true;
	Asset->Mode = EPackageTestMode::Careful;
	// The comma could be mistaken for a separator and the empty last entry could be lost, so the
	// count of three is checked after loading as well.
	Asset->Lines = { TEXT("一"), TEXT("two, with comma"), TEXT("") };
	Asset->Options.Add(TEXT("Merge"), true);
	Asset->Options.Add(TEXT("合并"), false);
	Asset->Entry.Count = 3;
	Asset->Entry.Note = TEXT("备注");
	Asset->Reference = Child;
	Asset->SomeClass = UPackageTestAsset::StaticClass();
	// A value other than the default is needed here: the copy must show 0, which proves that the
	// transient property was not carried over.
	Asset->Scratch = 99;
	// Marking the package dirty first gives the check after the save a meaning, since saving has
	// to clear the flag.
	Asset->MarkPackageDirty();
	ASSERT_TRUE(Save(Asset));
	EXPECT_FALSE(Asset->GetOutermost()->IsDirty());

	const FString OriginalFile = ContentDir + TEXT("Original/Asset.uasset");
	FString Text;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *OriginalFile));
	// The file is text that opens with a header line, and Chinese characters are stored as
	// themselves, so they can be searched for directly.
	EXPECT_TRUE(Text.StartsWith(TEXT("StandInPackage 1\n"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.Contains(TEXT("中文标题")));
	EXPECT_FALSE(Text.Contains(TEXT("Scratch")));

	const FString CopyFile = ContentDir + TEXT("Copy/Asset.uasset");
	// The destination comes first in this call, then the source.
	ASSERT_EQ(IFileManager::Get().Copy(*CopyFile, *OriginalFile), (uint32)COPY_OK);
	UPackage* CopyPackage = LoadPackage(nullptr, TEXT("/Game/Copy/Asset"), LOAD_None);
	ASSERT_NE(CopyPackage, nullptr);
	EXPECT_FALSE(CopyPackage->IsDirty());
	UPackageTestAsset* Copy = FindObject<UPackageTestAsset>(CopyPackage, TEXT("Asset"));
	ASSERT_NE(Copy, nullptr);
	// If loading handed back the original object, the comparisons below would compare it with
	// itself and pass.
	ASSERT_NE(Copy, Asset);

	EXPECT_EQ(ToStd(Copy->Title), ToStd(Asset->Title));
	EXPECT_EQ(ToStd(Copy->DisplayText.ToString()), "显示文字");
	EXPECT_EQ(ToStd(Copy->Tag.ToString()), "图层_Walls");
	EXPECT_EQ(Copy->Count, -42);
	EXPECT_FLOAT_EQ(Copy->Ratio, 2.25f);
	EXPECT_TRUE(Copy->bEnabled);
	EXPECT_EQ(Copy->Mode, EPackageTestMode::Careful);
	ASSERT_EQ(Copy->Lines.Num(), 3);
	EXPECT_EQ(ToStd(Copy->Lines[1]), "two, with comma");
	EXPECT_EQ(ToStd(Copy->Lines[2]), "");
	ASSERT_EQ(Copy->Options.Num(), 2);
	ASSERT_NE(Copy->Options.Find(TEXT("合并")), nullptr);
	EXPECT_FALSE(*Copy->Options.Find(TEXT("合并")));
	EXPECT_TRUE(*Copy->Options.Find(TEXT("Merge")));
	EXPECT_EQ(Copy->Entry.Count, 3);
	EXPECT_EQ(ToStd(Copy->Entry.Note), "备注");
	EXPECT_EQ(Copy->SomeClass.Get(), UPackageTestAsset::StaticClass());
	EXPECT_EQ(Copy->Scratch, 0);
	// PostLoadCalls is not a reflected property, so the copy starts at zero and the 1 comes from
	// its own load.
	EXPECT_EQ(Copy->PostLoadCalls, 1);

	// The copy's reference is to the copy's own child, not to the original's.
	UPackageTestAsset* CopyChild = Cast<UPackageTestAsset>(Copy->Reference.Get());
	ASSERT_NE(CopyChild, nullptr);
	EXPECT_NE(CopyChild, Child);
	EXPECT_EQ(CopyChild->GetOuter(), Copy);
	EXPECT_EQ(ToStd(CopyChild->Title), "子对象");
	// The saved path was under /Game/Original/Asset; the loaded child takes its path from the
	// package it was loaded into.
	EXPECT_EQ(ToStd(CopyChild->GetPathName()), "/Game/Copy/Asset.Asset:Child");
}

// A package already in memory is returned without reading its file again: the file holds a Count
// of 5, but the unsaved 6 survives.
TEST_F(PackageStoreTest, LoadingAPackageInMemoryReturnsItUnchanged)
{
	UPackageTestAsset* Asset = MakeAsset(TEXT("/Game/Memory/Asset"));
	Asset->Count = 5;
	ASSERT_TRUE(Save(Asset));
	Asset->Count = 6;
	EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Memory/Asset"), LOAD_None), Asset->GetOutermost());
	EXPECT_EQ(Asset->Count, 6);
}

TEST_F(PackageStoreTest, MissingOrBrokenFilesDoNotLoad)
{
	EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Nothing/Here"), LOAD_NoWarn), nullptr);
	EXPECT_FALSE(FPackageName::DoesPackageExist(TEXT("/Game/Nothing/Here")));
	const FString Broken = ContentDir + TEXT("Broken/Asset.uasset");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("not a package"), *Broken));
	// Existence is judged by the file alone, so a file with unreadable contents still counts as an
	// existing package even though loading it fails.
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Game/Broken/Asset")));
	EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Broken/Asset"), LOAD_NoWarn), nullptr);
	// LoadPackage also takes a file path in place of a package name, and that route has to refuse
	// the broken file as well.
	EXPECT_EQ(LoadPackage(nullptr, *Broken, LOAD_NoWarn), nullptr);
}

TEST_F(PackageStoreTest, AReadOnlyFileIsNotOverwritten)
{
	UPackageTestAsset* Asset = MakeAsset(TEXT("/Game/Locked/Asset"));
	ASSERT_TRUE(Save(Asset));
	const FString Filename = ContentDir + TEXT("Locked/Asset.uasset");
	FString Before;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Before, *Filename));
	ASSERT_EQ(chmod(TCHAR_TO_UTF8(*Filename), 0444), 0);
	// Changing a saved value makes the new contents differ from the file, so an overwrite would
	// show in the comparison below.
	Asset->Count = 11;
	Asset->MarkPackageDirty();
	FSavePackageArgs Args;
	// The failure is expected, so this flag asks for no error report; the result still carries it.
	Args.SaveFlags = SAVE_NoError;
	const FSavePackageResultStruct Result = UPackage::Save(Asset->GetOutermost(), Asset, *Filename, Args);
	EXPECT_EQ(Result.Result, ESavePackageResult::Error);
	// A failed save must leave the package dirty, or the change to Count would pass for saved and
	// could be lost.
	EXPECT_TRUE(Asset->GetOutermost()->IsDirty());
	FString After;
	ASSERT_TRUE(FFileHelper::LoadFileToString(After, *Filename));
	EXPECT_EQ(ToStd(After), ToStd(Before));
	// Write permission comes back before TearDown deletes the folder.
	chmod(TCHAR_TO_UTF8(*Filename), 0644);
}

TEST_F(PackageStoreTest, TransientObjectsAreLeftOut)
{
	UPackageTestAsset* Asset = MakeAsset(TEXT("/Game/Transient/Asset"));
	NewObject<UPackageTestAsset>(Asset, TEXT("Kept"));
	// This subobject differs from Kept only in its name and the transient flag, so the flag alone
	// explains its absence.
	NewObject<UPackageTestAsset>(Asset, TEXT("Dropped"), RF_Transient);
	ASSERT_TRUE(Save(Asset));
	FString Text;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *(ContentDir + TEXT("Transient/Asset.uasset"))));
	EXPECT_TRUE(Text.Contains(TEXT("Name=Kept")));
	// Searching for the bare name also catches a leftover reference to the object, not just its
	// own entry.
	EXPECT_FALSE(Text.Contains(TEXT("Dropped")));
}

int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	// Registers the reflected classes, which must happen before a test creates an object or loads
	// a package.
	ProcessNewlyLoadedUObjects();
	return RUN_ALL_TESTS();
}
