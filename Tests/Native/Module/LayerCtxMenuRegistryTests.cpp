// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeLayerCtxMenu.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
	// Checks the registry of layer context menu entries and the running of their Python commands.
	// A parameterised test registers a list of entries in order and compares the whole registry
	// with the expected list; single tests cover refused input, optional fields and Python being
	// absent. The registry is reached through static functions and outlives a test body, so the
	// tests that use it clear it first. Label and submenu together identify an entry, without
	// regard to case.
	struct FRegistration
	{
		const TCHAR* Label;
		const TCHAR* Command;
		const TCHAR* SubMenu;
	};

	// Owns its text, so a snapshot stays valid when the registry is changed or cleared.
	struct FExpectedEntry
	{
		std::string Label;
		std::string Command;
		std::string SubMenu;
		// Compares all three strings exactly, case included, so a replaced entry must show the
		// newest spelling to be equal.
		bool operator==(const FExpectedEntry&) const = default;
	};

	// Keeps the registry's order, so comparing snapshots also checks that a replaced entry stays
	// in its old place.
	std::vector<FExpectedEntry> RegistryContents()
	{
		std::vector<FExpectedEntry> Result;
		for (const FZelLayerCtxMenuEntry& Entry : UZelLayerCtxMenuLibrary::GetRegisteredEntries())
		{
			Result.push_back({ToUtf8(Entry.Label), ToUtf8(Entry.PythonCommand), ToUtf8(Entry.SubMenu)});
		}
		return Result;
	}

	struct FRegistryCase
	{
		const char* Name;
		std::vector<FRegistration> Registrations;
		std::vector<FExpectedEntry> Expected;
	};

	// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
	// the raw bytes of the structure.
	void PrintTo(const FRegistryCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// Clears on both sides of each case: before, so leftovers cannot match a label, and after, so
	// nothing leaks out.
	class LayerCtxMenuRegistry : public ::testing::TestWithParam<FRegistryCase>
	{
	protected:
		void SetUp() override { UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries(); }
		void TearDown() override { UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries(); }
	};
}

TEST_P(LayerCtxMenuRegistry, KeepsOneEntryPerLabelAndSubMenuIgnoringCase)
{
	for (const FRegistration& Registration : GetParam().Registrations)
	{
		// Order matters: in the first case 删除空图层 is registered with a(), then again with c() after
		// another entry, and must end up first with c().
		UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(Registration.Label, Registration.Command, TEXT("提示"), TEXT(""), Registration.SubMenu);
	}
	EXPECT_EQ(RegistryContents(), GetParam().Expected);
}

// The last case shows that a submenu of one space is not treated as empty: the third registration
// replaces the first entry and leaves the second alone. The names become parts of test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, LayerCtxMenuRegistry, ::testing::Values(
	FRegistryCase{"SameLabelSameSubMenuReplacesInPlace",
		{{TEXT("删除空图层"), TEXT("a()"), TEXT("图层操作")}, {TEXT("其它"), TEXT("b()"), TEXT("图层操作")}, {TEXT("删除空图层"), TEXT("c()"), TEXT("图层操作")}},
		{{"删除空图层", "c()", "图层操作"}, {"其它", "b()", "图层操作"}}},
	FRegistryCase{"LabelCaseDiffersStoredLabelTakesNewCase",
		{{TEXT("Export"), TEXT("a()"), TEXT("Tools")}, {TEXT("EXPORT"), TEXT("b()"), TEXT("tools")}},
		{{"EXPORT", "b()", "tools"}}},
	FRegistryCase{"FlatAndSubMenuEntriesAreDistinct",
		{{TEXT("Export"), TEXT("a()"), TEXT("")}, {TEXT("Export"), TEXT("b()"), TEXT("Tools")}},
		{{"Export", "a()", ""}, {"Export", "b()", "Tools"}}},
	FRegistryCase{"EmptySubMenuMatchesOnlyEmpty",
		{{TEXT("Export"), TEXT("a()"), TEXT("")}, {TEXT("Export"), TEXT("b()"), TEXT(" ")}, {TEXT("Export"), TEXT("c()"), TEXT("")}},
		{{"Export", "c()", ""}, {"Export", "b()", " "}}}),
	[](const ::testing::TestParamInfo<FRegistryCase>& Info) { return std::string(Info.param.Name); });

TEST(LayerCtxMenuRegistryRules, EmptyLabelOrCommandIsRefusedWithOneWarning)
{
	UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries();
	// A valid entry that must survive the refused calls unchanged; it also shows that the submenu
	// argument can be left out.
	UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(TEXT("保留"), TEXT("keep()"), TEXT(""), TEXT(""));

	for (const auto& [Label, Command] : {std::pair{TEXT(""), TEXT("x()")}, std::pair{TEXT("空命令"), TEXT("")}})
	{
		// A new capture for each pair, so exactly one warning is required per refused call, not
		// one in total.
		FLogCapture Log;
		UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(Label, Command, TEXT("提示"), TEXT("图标"), TEXT("子菜单"));
		EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning),
			std::vector<std::string>{"zelToolsUe: RegisterLayerCtxMenuEntry 的 Label / PythonCommand 不能为空，已忽略"});
	}
	EXPECT_EQ(RegistryContents(), (std::vector<FExpectedEntry>{{"保留", "keep()", ""}}));
}

TEST(LayerCtxMenuRegistryRules, IconNameTooLongForAnFNameIsRefusedWithOneWarning)
{
	UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries();
	const FString Longest = FString::ChrN(NAME_SIZE - 1, TEXT('i'));
	UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(TEXT("图标"), TEXT("keep()"), TEXT(""), Longest, TEXT("组"));

	FLogCapture Log;
	UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(TEXT("图标"), TEXT("replace()"), TEXT(""), Longest + TEXT("i"), TEXT("组"));
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning),
		std::vector<std::string>{"zelToolsUe: RegisterLayerCtxMenuEntry 的 IconName 过长（1024 个字符，最多 1023 个），已忽略: 图标"});
	EXPECT_EQ(RegistryContents(), (std::vector<FExpectedEntry>{{"图标", "keep()", "组"}}));
	EXPECT_EQ(ToUtf8(UZelLayerCtxMenuLibrary::GetRegisteredEntries()[0].IconName), ToUtf8(Longest));
}

TEST(LayerCtxMenuRegistryRules, EmptyToolTipAndIconAreAcceptedAndFieldsKeepTheirPlaces)
{
	UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries();
	FLogCapture Log;
	UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(TEXT("标签"), TEXT("cmd()"), TEXT(""), TEXT(""));
	// Each argument has different text, so two swapped fields would show up below.
	UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(TEXT("第二"), TEXT("cmd2()"), TEXT("提示"), TEXT("zelToolsUe.Common"), TEXT("组"));
	EXPECT_TRUE(Log.Lines.empty());

	const TArray<FZelLayerCtxMenuEntry>& Entries = UZelLayerCtxMenuLibrary::GetRegisteredEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_TRUE(Entries[0].ToolTip.IsEmpty());
	EXPECT_TRUE(Entries[0].IconName.IsEmpty());
	EXPECT_TRUE(Entries[0].SubMenu.IsEmpty());
	EXPECT_EQ(ToUtf8(Entries[1].ToolTip), "提示");
	EXPECT_EQ(ToUtf8(Entries[1].PythonCommand), "cmd2()");
	EXPECT_EQ(ToUtf8(Entries[1].IconName), "zelToolsUe.Common");
	EXPECT_EQ(ToUtf8(Entries[1].SubMenu), "组");

	UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries();
	EXPECT_EQ(UZelLayerCtxMenuLibrary::GetRegisteredEntries().Num(), 0);
}

TEST(ExecutePython, EmptyCommandDoesNothing)
{
	FLogCapture Log;
	// Must return before any check for Python, as that check would log the warning expected in the
	// next test.
	UZelLayerCtxMenuLibrary::ExecutePython(FString());
	EXPECT_TRUE(Log.Lines.empty());
}

TEST(ExecutePython, WithoutThePythonPluginWarnsWithTheCommand)
{
	FLogCapture Log;
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT("import zelActor_def; zelActor_def.foo()"));
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning),
		std::vector<std::string>{"zelToolsUe: Python 未就绪，无法执行: import zelActor_def; zelActor_def.foo()"});
}
