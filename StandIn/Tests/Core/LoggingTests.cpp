/*
 * Checks how log lines are routed, filtered and formatted, and how ensures, assertions and slow
 * tasks report. The logging tests share a fixture that attaches a recording device to the global
 * log, so a test logs something and then reads back the stored lines. The device has to be
 * attached before the first line and detached before it is destroyed. The slow-task test bypasses
 * the log and hands its own recording feedback context to the task.
 */
#include "CoreMinimal.h"
#include "Misc/FeedbackContext.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceNull.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/ScopedSlowTask.h"

#include <gtest/gtest.h>

// Starts at Warning but compiles in every level, so a test can raise the verbosity at run time.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
// The compile-time ceiling is Warning, so Log lines stay out whatever the run-time setting.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

namespace
{
	// Holds its own copy of the text, because the device receives just a pointer to it.
	struct FRecordedLine
	{
		FString Text;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	class FRecordingOutputDevice : public FOutputDevice
	{
	public:
		// Stores the raw message with no prefix added, so tests can compare text, verbosity and
		// category separately.
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			Lines.Add({FString(V), Verbosity, Category});
		}
		TArray<FRecordedLine> Lines;
	};

	class FLoggingTest : public ::testing::Test
	{
	protected:
		void SetUp() override { GLog->AddOutputDevice(&Device); }
		// The log keeps a pointer to the fixture's member, so it must be removed before the
		// fixture goes away.
		void TearDown() override { GLog->RemoveOutputDevice(&Device); }
		FRecordingOutputDevice Device;
	};
}

TEST_F(FLoggingTest, UELogReachesAttachedDevicesUnchanged)
{
	EXPECT_TRUE(GLog->IsRedirectingTo(&Device));
	UE_LOG(LogTemp, Warning, TEXT("合并 %s: %d of %lld"), TEXT("图层"), 3, int64(10));
	UE_LOG(LogTemp, Display, TEXT("plain"));
	UE_LOG(LogInit, Log, TEXT("%s"), TEXT("init"));
	// Asserts rather than expects, since the indexing below would be out of range with fewer
	// lines.
	ASSERT_EQ(Device.Lines.Num(), 3);
	// Compared case-sensitively because plain FString equality would hide a change of case.
	EXPECT_TRUE(Device.Lines[0].Text.Equals(TEXT("合并 图层: 3 of 10"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Device.Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_TRUE(Device.Lines[0].Category.ToString().Equals(TEXT("LogTemp"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Device.Lines[1].Verbosity, ELogVerbosity::Display);
	EXPECT_EQ(Device.Lines[2].Category, FName(TEXT("LogInit")));
	EXPECT_EQ(Device.Lines[2].Verbosity, ELogVerbosity::Log);
}

TEST_F(FLoggingTest, EveryAttachedDeviceGetsTheLineAndRemovedOnesDoNot)
{
	FRecordingOutputDevice Second;
	GLog->AddOutputDevice(&Second);
	UE_LOG(LogTemp, Error, TEXT("both"));
	// Second is a local, so it must be detached before the test returns.
	GLog->RemoveOutputDevice(&Second);
	EXPECT_FALSE(GLog->IsRedirectingTo(&Second));
	UE_LOG(LogTemp, Error, TEXT("first only"));
	EXPECT_EQ(Device.Lines.Num(), 2);
	ASSERT_EQ(Second.Lines.Num(), 1);
	EXPECT_EQ(Second.Lines[0].Text, TEXT("both"));
	EXPECT_EQ(Second.Lines[0].Verbosity, ELogVerbosity::Error);
}

TEST_F(FLoggingTest, VerbosityFiltersByCategory)
{
	UE_LOG(LogTemp, Verbose, TEXT("hidden by default"));
	UE_LOG(LogCoreTestQuiet, Log, TEXT("below warning"));
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("shown"));
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("compiled out"));
	// Of the four lines, one passes: Verbose is beyond LogTemp's default, Log is beyond
	// LogCoreTestQuiet's Warning, and the last is above its compile-time ceiling.
	ASSERT_EQ(Device.Lines.Num(), 1);
	EXPECT_EQ(Device.Lines[0].Text, TEXT("shown"));

	LogCoreTestQuiet.SetVerbosity(ELogVerbosity::Verbose);
	UE_LOG(LogCoreTestQuiet, Verbose, TEXT("now shown"));
	// Asking for All is cut back to the compile-time ceiling of Warning.
	LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
	// The category is static and outlives the test, so its default is restored for later ones.
	LogCoreTestQuiet.ResetToDefault();
	EXPECT_EQ(Device.Lines.Num(), 2);
	EXPECT_TRUE(UE_LOG_ACTIVE(LogTemp, Log));
	EXPECT_FALSE(UE_LOG_ACTIVE(LogTemp, Verbose));
	int32 Conditional = 0;
	UE_CLOG(Conditional++ == 0, LogTemp, Log, TEXT("clog"));
	UE_CLOG(false, LogTemp, Log, TEXT("never"));
	// The first condition holds (0 == 0) and the second does not, so "clog" remains the last line.
	EXPECT_EQ(Device.Lines.Last().Text, TEXT("clog"));
}

TEST_F(FLoggingTest, EnsureLogsOncePerCallSiteAndReturnsTheCondition)
{
	// The failure count is process-wide, so the test compares against a starting value.
	const int32 FailuresBefore = FDebug::GetNumEnsureFailures();
	int32 Passed = 0;
	for (int32 I = 0; I < 3; ++I)
	{
		// A failing ensure reports once per call site but returns its condition on each pass, so
		// three failures here add one report and never enter the branch.
		if (ensure(I > 5))
		{
			++Passed;
		}
	}
	EXPECT_EQ(Passed, 0);
	EXPECT_TRUE(ensure(1 + 1 == 2));
	EXPECT_FALSE(ensureMsgf(false, TEXT("context %d"), 42));
	// One from the loop and one from ensureMsgf; the ensure that holds adds nothing.
	EXPECT_EQ(FDebug::GetNumEnsureFailures(), FailuresBefore + 2);
	ASSERT_EQ(Device.Lines.Num(), 2);
	EXPECT_EQ(Device.Lines[0].Verbosity, ELogVerbosity::Error);
	EXPECT_TRUE(Device.Lines[0].Text.StartsWith(TEXT("Ensure condition failed: I > 5")));
	EXPECT_TRUE(Device.Lines[1].Text.Contains(TEXT("context 42")));

	// ensureAlways reports on each failure, so two passes take the line count from 2 to 4.
	for (int32 I = 0; I < 2; ++I)
	{
		(void)ensureAlways(I < 0);
	}
	EXPECT_EQ(Device.Lines.Num(), 4);
}

TEST_F(FLoggingTest, WarningsPassThroughGWarnAndAreCounted)
{
	ASSERT_NE(GWarn, nullptr);
	// These totals build up across the whole process, so the test checks the differences.
	const int32 Warnings = GWarn->GetNumWarnings();
	const int32 Errors = GWarn->GetNumErrors();
	UE_LOG(LogTemp, Warning, TEXT("w"));
	UE_LOG(LogTemp, Error, TEXT("e"));
	EXPECT_EQ(GWarn->GetNumWarnings(), Warnings + 1);
	EXPECT_EQ(GWarn->GetNumErrors(), Errors + 1);
	EXPECT_EQ(Device.Lines.Num(), 2);
	GWarn->Log(ELogVerbosity::Warning, TEXT("direct"));
	EXPECT_EQ(Device.Lines.Last().Text, TEXT("direct"));
}

TEST_F(FLoggingTest, OutputDeviceHelpersAndBacklog)
{
	// These calls go straight to the device without passing through the global log.
	Device.Logf(TEXT("%d-%s"), 1, TEXT("x"));
	Device.CategorizedLogf(FName(TEXT("LogCustom")), ELogVerbosity::Display, TEXT("v=%d"), 2);
	EXPECT_EQ(Device.Lines[0].Text, TEXT("1-x"));
	EXPECT_TRUE(Device.Lines[0].Category.IsNone());
	EXPECT_EQ(Device.Lines[1].Category, FName(TEXT("LogCustom")));

	// The verbosity is written unless it is Log, and the category is left out when it is None.
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Warning, FName(TEXT("LogTemp")), TEXT("msg")), TEXT("LogTemp: Warning: msg"));
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Log, FName(TEXT("LogTemp")), TEXT("msg")), TEXT("LogTemp: msg"));
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Display, NAME_None, TEXT("msg")), TEXT("Display: msg"));
	EXPECT_STREQ(TCHAR_TO_UTF8(ToString(ELogVerbosity::VeryVerbose)), "VeryVerbose");
	EXPECT_EQ(ParseLogVerbosityFromString(TEXT("warning")), ELogVerbosity::Warning);

	// The backlog must be on before the line is logged. Late is never attached, so it can receive
	// "kept" only through the replay.
	GLog->EnableBacklog(true);
	UE_LOG(LogTemp, Log, TEXT("kept"));
	FRecordingOutputDevice Late;
	GLog->SerializeBacklog(&Late);
	GLog->EnableBacklog(false);
	ASSERT_EQ(Late.Lines.Num(), 1);
	EXPECT_EQ(Late.Lines[0].Text, TEXT("kept"));

	FOutputDeviceNull Null;
	Null.Log(TEXT("dropped"));
}

TEST(AssertionDeathTest, CheckAndFatalLogAbort)
{
	// EXPECT_DEATH runs the statement in a child process and matches its error output, so the
	// abort does not end this test run.
	EXPECT_DEATH(check(1 == 2), "Assertion failed: 1 == 2");
	EXPECT_DEATH(checkf(false, TEXT("because %s"), TEXT("reasons")), "because reasons");
	EXPECT_DEATH(checkNoEntry(), "Assertion failed");
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("fatal %d"), 7), "fatal 7");
	int32 Evaluated = 0;
	// verify evaluates its expression even where checks are disabled, so the increment can be
	// relied on.
	verify(++Evaluated == 1);
	EXPECT_EQ(Evaluated, 1);
	// The expression is not evaluated here; otherwise Evaluated would become 2 and the condition
	// would fail.
	checkSlow(++Evaluated == 100);
	EXPECT_EQ(Evaluated, 1);
}

namespace
{
	// Writes each callback as a string in call order, so one array comparison covers both content
	// and sequence. Cancellation is driven by the test through bCancel.
	class FRecordingFeedback : public FFeedbackContext
	{
	public:
		void BeginSlowTask(const FText& Task, bool ShowProgressDialog, bool bShowCancelButton) override { Events.Add(TEXT("begin:") + Task.ToString()); bCancelShown = bShowCancelButton; }
		void EndSlowTask() override { Events.Add(TEXT("end")); }
		void StatusUpdate(int32 Numerator, int32 Denominator, const FText& StatusText) override { Events.Add(FString::Printf(TEXT("%d/%d:%s"), Numerator, Denominator, *StatusText.ToString())); }
		bool ReceivedUserCancel() override { return bCancel; }
		TArray<FString> Events;
		bool bCancel = false;
		bool bCancelShown = false;
	};
}

TEST(SlowTaskTest, ReportsProgressThroughTheFeedbackContext)
{
	FRecordingFeedback Feedback;
	{
		// The inner scope matters: the "end" event is sent when the task is destroyed.
		FScopedSlowTask Task(4.0f, FText::FromString(TEXT("合并")), true, Feedback);
		Task.MakeDialog(true);
		Task.EnterProgressFrame(1.0f, FText::FromString(TEXT("one")));
		// Entering a frame completes the one before it, so progress is now 1 of 4, sent as
		// 250/1000. The 3 units just entered are not yet counted. Without its own text, the frame
		// shows the task's message.
		Task.EnterProgressFrame(3.0f);
		EXPECT_FALSE(Task.ShouldCancel());
		Feedback.bCancel = true;
		EXPECT_TRUE(Task.ShouldCancel());
		EXPECT_FLOAT_EQ(Task.GetPercentageComplete(), 0.25f);
	}
	EXPECT_TRUE(Feedback.bCancelShown);
	EXPECT_EQ(Feedback.Events, (TArray<FString>{TEXT("begin:合并"), TEXT("0/1000:one"), TEXT("250/1000:合并"), TEXT("end")}));

	FRecordingFeedback Disabled;
	{
		// A disabled task sends no events, not even begin or end.
		FScopedSlowTask Task(1.0f, FText::GetEmpty(), false, Disabled);
		Task.MakeDialog();
		Task.EnterProgressFrame();
	}
	EXPECT_TRUE(Disabled.Events.IsEmpty());
}
