// Copyright 青石鹤. All Rights Reserved.

// The Win32 process walk over a table of processes standing in for psapi and kernel32.

#include "ZelProcessWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
	// Runs ZelNative::WalkProcessImages over an in-memory process table, so that each failure can
	// be staged per process. The walk takes the API object as a parameter; the fake answers its
	// calls from the table and records them, and the tests compare the paths visited and the calls
	// made. Handles link the calls: Open adds one to OpenHandles and Close takes it out, so an
	// empty set at the end means nothing leaked. Each test builds its own API object and shares no
	// state with the others.
	struct FFakeProcess
	{
		std::uint32_t Id = 0;
		std::u16string Path;
		bool bOpens = true;
		bool bQueryWorks = true;
	};

	/** The Win32 calls over a process table; records every call and every open handle. */
	struct FFakeProcessApi
	{
		using FDword = std::uint32_t;
		using FHandle = std::intptr_t;
		using FChar = char16_t;

		// The order here is the enumeration order. Find() returns the first row with an id, so ids
		// should be unique.
		std::vector<FFakeProcess> Processes;
		bool bEnumerationWorks = true;

		std::vector<std::uint32_t> Opened;
		std::vector<std::uint32_t> OpenAccess;
		// A multiset, so a handle opened twice also needs two closes.
		std::multiset<FHandle> OpenHandles;
		int Closes = 0;
		std::vector<FDword> QueriedSizes;

		bool Enumerate(FDword* Ids, FDword Bytes, FDword* BytesFilled)
		{
			if (!bEnumerationWorks)
			{
				return false;
			}
			// Whole ids that fit: 32768 bytes give room for 8192. Rows beyond that are left out
			// and the call still succeeds.
			const std::size_t Room = Bytes / sizeof(FDword);
			std::size_t Filled = 0;
			for (; Filled < Processes.size() && Filled < Room; ++Filled)
			{
				Ids[Filled] = Processes[Filled].Id;
			}
			*BytesFilled = static_cast<FDword>(Filled * sizeof(FDword));
			return true;
		}

		FHandle Open(FDword Access, bool bInherit, FDword Id)
		{
			EXPECT_FALSE(bInherit);
			// Recorded before the lookup, so refused attempts are listed too.
			Opened.push_back(Id);
			OpenAccess.push_back(Access);
			const FFakeProcess* Process = Find(Id);
			if (!Process || !Process->bOpens)
			{
				return 0;
			}
			// The id can be had back by subtracting 1000 (id 8 gives handle 1008), and the result
			// is never 0, the value for a failed open.
			const FHandle Handle = 1000 + static_cast<FHandle>(Id);
			OpenHandles.insert(Handle);
			return Handle;
		}

		bool QueryImagePath(FHandle Handle, FDword Flags, FChar* Buffer, FDword* Size)
		{
			EXPECT_EQ(Flags, 0u);
			EXPECT_EQ(OpenHandles.count(Handle), 1u);
			// Size is the buffer's capacity on entry and the path's length on return, so it is
			// noted before being overwritten.
			QueriedSizes.push_back(*Size);
			// Samples the start, the middle and the end; the buffer must hold at least 65
			// characters.
			EXPECT_TRUE(Buffer[0] == 0 && Buffer[64] == 0 && Buffer[*Size - 1] == 0) << "the buffer is zero-filled before each query";
			const FFakeProcess* Process = Find(static_cast<std::uint32_t>(Handle - 1000));
			if (!Process->bQueryWorks)
			{
				return false;
			}
			// No terminator is copied; the zeros already in the buffer end the path.
			std::copy(Process->Path.begin(), Process->Path.end(), Buffer);
			*Size = static_cast<FDword>(Process->Path.size());
			return true;
		}

		void Close(FHandle Handle)
		{
			// A failed ASSERT returns from here, so the erase below never gets an end iterator.
			ASSERT_EQ(OpenHandles.count(Handle), 1u) << "closed a handle that is not open";
			// Erasing by iterator removes one entry; erasing by value would remove all equal ones.
			OpenHandles.erase(OpenHandles.find(Handle));
			++Closes;
		}

		const FFakeProcess* Find(std::uint32_t Id) const
		{
			for (const FFakeProcess& Process : Processes)
			{
				if (Process.Id == Id)
				{
					return &Process;
				}
			}
			return nullptr;
		}
	};

	// Collects every path the walk reports, in order. The visitor returns false, which asks the
	// walk to go on.
	std::vector<std::u16string> WalkAll(FFakeProcessApi& Api, bool* bEnumerated = nullptr)
	{
		std::vector<std::u16string> Seen;
		const bool bResult = ZelNative::WalkProcessImages(Api, [&Seen](const std::u16string& Path)
		{
			Seen.push_back(Path);
			return false;
		});
		if (bEnumerated)
		{
			*bEnumerated = bResult;
		}
		return Seen;
	}
}

TEST(ProcessWalk, SkipsIdZeroUnopenableAndUnreadableProcessesAndClosesEveryHandle)
{
	FFakeProcessApi Api;
	Api.Processes = {
		{ 0, u"C:\\System Idle" },
		{ 4, u"C:\\Windows\\System32\\ntoskrnl.exe", false },
		{ 8, u"C:\\Windows\\explorer.exe" },
		{ 12, u"C:\\Secure\\lsass.exe", true, false },
		{ 16, u"D:\\工具\\CGTeamwork.exe" },
	};
	bool bEnumerated = false;
	EXPECT_EQ(WalkAll(Api, &bEnumerated), (std::vector<std::u16string>{ u"C:\\Windows\\explorer.exe", u"D:\\工具\\CGTeamwork.exe" }));
	EXPECT_TRUE(bEnumerated);
	// Id 0 is never opened, while 4 is tried and refused.
	EXPECT_EQ(Api.Opened, (std::vector<std::uint32_t>{ 4, 8, 12, 16 }));
	EXPECT_EQ(Api.OpenAccess, (std::vector<std::uint32_t>(4, 0x1000)));
	EXPECT_EQ(Api.QueriedSizes, (std::vector<std::uint32_t>(3, 32768)));
	EXPECT_TRUE(Api.OpenHandles.empty());
	// Four attempts less one refusal leave three handles. Id 12 is closed too, although its query
	// fails.
	EXPECT_EQ(Api.Closes, 3);
}

TEST(ProcessWalk, StopsAtTheFirstMatchInEnumerationOrder)
{
	FFakeProcessApi Api;
	// The ids are out of order on purpose: a walk sorted by id would find the one in B first.
	Api.Processes = { { 30, u"C:\\A\\tool.exe" }, { 10, u"C:\\B\\tool.exe" }, { 20, u"C:\\C\\other.exe" } };
	std::u16string Found;
	ZelNative::WalkProcessImages(Api, [&Found](const std::u16string& Path)
	{
		if (Path.ends_with(u"tool.exe"))
		{
			Found = Path;
			return true;
		}
		return false;
	});
	EXPECT_EQ(Found, u"C:\\A\\tool.exe");
	EXPECT_EQ(Api.Opened, (std::vector<std::uint32_t>{ 30 }));
	EXPECT_TRUE(Api.OpenHandles.empty());
}

TEST(ProcessWalk, ExaminesOnlyTheFirst8192Ids)
{
	FFakeProcessApi Api;
	for (std::uint32_t Id = 1; Id <= 9000; ++Id)
	{
		Api.Processes.push_back({ Id, u"C:\\p" + std::u16string(1, char16_t(u'0' + Id % 10)) + u".exe" });
	}
	EXPECT_EQ(WalkAll(Api).size(), 8192u);
	// Ids start at 1 and follow the table order, so the last id opened equals the number examined.
	EXPECT_EQ(Api.Opened.back(), 8192u);
	EXPECT_TRUE(Api.OpenHandles.empty());
}

TEST(ProcessWalk, AFailedEnumerationOpensNothing)
{
	FFakeProcessApi Api;
	Api.Processes = { { 8, u"C:\\x.exe" } };
	Api.bEnumerationWorks = false;
	// Starts as true, so the false below must come from the walk.
	bool bEnumerated = true;
	EXPECT_TRUE(WalkAll(Api, &bEnumerated).empty());
	EXPECT_FALSE(bEnumerated);
	EXPECT_TRUE(Api.Opened.empty());
}

TEST(ProcessWalk, AVisitorThatThrowsStillLeavesNoHandleOpen)
{
	FFakeProcessApi Api;
	Api.Processes = { { 8, u"C:\\a.exe" }, { 9, u"C:\\b.exe" } };
	// The lambda needs its explicit return type: with no return statement it would be deduced as
	// void.
	EXPECT_THROW(ZelNative::WalkProcessImages(Api, [](const std::u16string&) -> bool { throw std::runtime_error("visitor"); }),
		std::runtime_error);
	EXPECT_EQ(Api.Opened, (std::vector<std::uint32_t>{ 8 }));
	EXPECT_TRUE(Api.OpenHandles.empty());
	EXPECT_EQ(Api.Closes, 1);
}

TEST(ProcessWalk, ThePathIsTheBufferUpToItsFirstZero)
{
	FFakeProcessApi Api;
	// The length keeps the embedded zero: 8 characters of path, the zero and 4 more make 13. The
	// fake reports all 13, so the cut must come from the zero.
	Api.Processes = { { 8, std::u16string(u"C:\\a.exe\0junk", 13) } };
	EXPECT_EQ(WalkAll(Api), (std::vector<std::u16string>{ u"C:\\a.exe" }));
}
