// FDesktopPlatformModule::Get and the folder dialog: answered, cancelled, recorded.
#include "DesktopPlatformDialogs.h"
#include "DesktopPlatformModule.h"

#include <gtest/gtest.h>

namespace
{
	// The records and the answerer are reached through static accessors and outlive a test, so
	// they are cleared both before and after each one.
	class FDesktopPlatformTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FDesktopPlatformDialogs::GetRecords().Reset();
			FDesktopPlatformDialogs::GetAnswerer() = nullptr;
		}
		void TearDown() override { SetUp(); }
	};
}

TEST_F(FDesktopPlatformTest, GetLoadsTheModuleAndGivesThePlatform)
{
	// Holds only while nothing in the process has called Get(). GoogleTest runs the tests of a
	// suite in the order of definition by default, so this one has to stay first.
	EXPECT_EQ(FDesktopPlatformModule::TryGet(), nullptr);
	IDesktopPlatform* DesktopPlatform = FDesktopPlatformModule::Get();
	ASSERT_NE(DesktopPlatform, nullptr);
	EXPECT_EQ(FDesktopPlatformModule::TryGet(), DesktopPlatform);
}

TEST_F(FDesktopPlatformTest, TheAnswererChoosesTheFolderAndTheDialogIsRecorded)
{
	FString SeenTitle;
	// SeenTitle is captured by reference, so this answerer may be used only while the test body
	// runs; TearDown drops it.
	FDesktopPlatformDialogs::GetAnswerer() = [&SeenTitle](const FDesktopPlatformDialogs::FRecord& Dialog, TArray<FString>& OutChosen)
	{
		SeenTitle = Dialog.Title;
		OutChosen.Add(TEXT("D:/导出/Meshes"));
		return true;
	};
	// Only the address matters: it stands for a window handle and is compared by identity below.
	int Parent = 0;
	FString Folder = TEXT("stale");
	EXPECT_TRUE(FDesktopPlatformModule::Get()->OpenDirectoryDialog(&Parent, TEXT("选择目录"), TEXT("/tmp/Start"), Folder));
	EXPECT_EQ(Folder, FString(TEXT("D:/导出/Meshes")));
	EXPECT_EQ(SeenTitle, FString(TEXT("选择目录")));
	ASSERT_EQ(FDesktopPlatformDialogs::GetRecords().Num(), 1);
	const FDesktopPlatformDialogs::FRecord& Record = FDesktopPlatformDialogs::GetRecords()[0];
	EXPECT_EQ(Record.Kind, EDesktopDialogKind::OpenDirectory);
	EXPECT_EQ(Record.ParentWindowHandle, &Parent);
	EXPECT_EQ(Record.DefaultPath, FString(TEXT("/tmp/Start")));
	EXPECT_TRUE(Record.bResult);
}

TEST_F(FDesktopPlatformTest, CancelledOrEmptyAnswersReturnFalseAndAnEmptyFolder)
{
	struct FCase
	{
		bool bAccept;
		const TCHAR* Answer;
	};
	// Two ways to end without a folder: a path is offered but the answer is no, or the answer is
	// yes but nothing was chosen. Both must clear the "stale" text.
	for (const FCase& Case : { FCase{ false, TEXT("ignored") }, FCase{ true, nullptr } })
	{
		FDesktopPlatformDialogs::GetAnswerer() = [Case](const FDesktopPlatformDialogs::FRecord&, TArray<FString>& OutChosen)
		{
			if (Case.Answer)
			{
				OutChosen.Add(Case.Answer);
			}
			return Case.bAccept;
		};
		FString Folder = TEXT("stale");
		EXPECT_FALSE(FDesktopPlatformModule::Get()->OpenDirectoryDialog(nullptr, TEXT("t"), TEXT(""), Folder));
		EXPECT_TRUE(Folder.IsEmpty());
	}
	// Nobody to answer: the dialog is cancelled.
	FDesktopPlatformDialogs::GetAnswerer() = nullptr;
	FString Folder;
	EXPECT_FALSE(FDesktopPlatformModule::Get()->OpenDirectoryDialog(nullptr, TEXT("t"), TEXT(""), Folder));
	// Two dialogs from the loop and the unanswered one make 3, so cancelled dialogs are recorded
	// as well.
	ASSERT_EQ(FDesktopPlatformDialogs::GetRecords().Num(), 3);
	for (const FDesktopPlatformDialogs::FRecord& Record : FDesktopPlatformDialogs::GetRecords())
	{
		EXPECT_FALSE(Record.bResult);
		// Holds for the refused case too: its "ignored" path must not be kept in the record.
		EXPECT_EQ(Record.Chosen.Num(), 0);
	}
}
