/*
 * Checks display texts, meaning how they are built, compared, formatted and joined, and whether
 * they carry a localization namespace and key. Texts from LOCTEXT and NSLOCTEXT keep that
 * identity, while those made from strings or by formatting have no key. The last two tests cover
 * culture switching and message dialogs. These change state of the whole process (the current
 * culture, the unattended flag and the list of log devices) and put it back, because other tests
 * depend on it.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

// LOCTEXT takes its namespace from this macro, so it has to be defined ahead of the first use. The
// test for the namespace below compares against this exact text.
#define LOCTEXT_NAMESPACE "FTextTestNamespace"

TEST(FTextTest, FromStringAndEmpty)
{
	const FText Text = FText::FromString(TEXT("图层 Layer"));
	EXPECT_EQ(Text.ToString(), TEXT("图层 Layer"));
	EXPECT_FALSE(Text.IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
	EXPECT_EQ(FText::FromName(FName(TEXT("Some_Name_2"))).ToString(), TEXT("Some_Name_2"));
	EXPECT_EQ(FText::FromName(NAME_None).ToString(), TEXT("None"));
	EXPECT_TRUE(FText::FromString(TEXT("abc")).EqualTo(FText::FromString(TEXT("abc"))));
	// EqualTo respects case, unlike the == operator of FString, so comparing the two ToString()
	// results with == would not show this difference.
	EXPECT_FALSE(FText::FromString(TEXT("abc")).EqualTo(FText::FromString(TEXT("ABC"))));
	EXPECT_TRUE(FText::FromString(TEXT("abc")).EqualToCaseIgnored(FText::FromString(TEXT("ABC"))));
	EXPECT_FALSE(FTextInspector::GetKey(Text).IsSet());
}

TEST(FTextTest, LoctextKeepsNamespaceKeyAndSource)
{
	const FText Text = LOCTEXT("MenuLabel", "合并图层");
	EXPECT_EQ(Text.ToString(), TEXT("合并图层"));
	// These checks are fatal because the next line reads the optional value, which must not be
	// done when it is unset.
	ASSERT_TRUE(FTextInspector::GetNamespace(Text).IsSet());
	EXPECT_TRUE(FTextInspector::GetNamespace(Text).GetValue().Equals(TEXT("FTextTestNamespace"), ESearchCase::CaseSensitive));
	ASSERT_TRUE(FTextInspector::GetKey(Text).IsSet());
	EXPECT_TRUE(FTextInspector::GetKey(Text).GetValue().Equals(TEXT("MenuLabel"), ESearchCase::CaseSensitive));
	ASSERT_NE(FTextInspector::GetSourceString(Text), nullptr);
	EXPECT_EQ(*FTextInspector::GetSourceString(Text), TEXT("合并图层"));
	EXPECT_TRUE(Text.ShouldGatherForLocalization());

	const FText Other = NSLOCTEXT("OtherNamespace", "OtherKey", "Other");
	EXPECT_EQ(FTextInspector::GetNamespace(Other).GetValue(), TEXT("OtherNamespace"));
	EXPECT_EQ(FTextInspector::GetKey(Other).GetValue(), TEXT("OtherKey"));

	const FText Copy = Text;
	EXPECT_TRUE(Copy.IdenticalTo(Text));
	// The characters are the same, but IdenticalTo asks whether both are the same text object or
	// identity, which a copy shares and a newly made text does not.
	EXPECT_FALSE(FText::FromString(TEXT("合并图层")).IdenticalTo(Text));

	const FText Invariant = INVTEXT("fixed");
	EXPECT_TRUE(Invariant.IsCultureInvariant());
	EXPECT_FALSE(FTextInspector::GetKey(Invariant).IsSet());
}

TEST(FTextTest, FormatWithOrderedArguments)
{
	const FText Result = FText::Format(LOCTEXT("Pattern", "{0} 合并到 {1}"), FText::FromString(TEXT("A")), FText::FromString(TEXT("B")));
	EXPECT_EQ(Result.ToString(), TEXT("A 合并到 B"));
	EXPECT_FALSE(FTextInspector::GetKey(Result).IsSet());

	FFormatOrderedArguments Args;
	Args.Add(FText::FromString(TEXT("x")));
	// Only one argument was added, so {0} is filled in twice and {1} stays in the result
	// unchanged.
	EXPECT_EQ(FText::Format(LOCTEXT("Repeat", "{0}{0} {1}"), Args).ToString(), TEXT("xx {1}"));
	// The backticks turn the first pair of braces into plain characters, so only the second {0} is
	// replaced.
	EXPECT_EQ(FText::Format(LOCTEXT("Escaped", "`{0`} {0}"), FText::FromString(TEXT("v"))).ToString(), TEXT("{0} v"));
	EXPECT_EQ(FText::Format(INVTEXT("{1}-{0}"), 1, 2).ToString(), TEXT("2-1"));
}

TEST(FTextTest, FormatNumbersAndNamedArguments)
{
	EXPECT_EQ(FText::Format(INVTEXT("{0} items"), 1234567).ToString(), TEXT("1,234,567 items"));
	EXPECT_EQ(FText::Format(INVTEXT("{0}"), 1.5).ToString(), TEXT("1.5"));
	// At most three fractional digits are written by default, so the last two digits are rounded
	// away.
	EXPECT_EQ(FText::Format(INVTEXT("{0}"), -0.12345).ToString(), TEXT("-0.123"));
	EXPECT_EQ(FText::AsNumber(1000).ToString(), TEXT("1,000"));
	EXPECT_EQ(FText::AsNumber(-1000).ToString(), TEXT("-1,000"));
	FNumberFormattingOptions NoGrouping;
	NoGrouping.SetUseGrouping(false).SetMinimumFractionalDigits(2);
	// Two fractional digits are the minimum here, so 1234.5 is padded to 1234.50, and the
	// thousands separator is gone.
	EXPECT_EQ(FText::AsNumber(1234.5, &NoGrouping).ToString(), TEXT("1234.50"));

	FFormatNamedArguments Named;
	Named.Add(TEXT("Count"), 3);
	Named.Add(TEXT("Name"), FText::FromString(TEXT("层")));
	EXPECT_EQ(FText::Format(INVTEXT("{Name}: {Count} {Missing}"), Named).ToString(), TEXT("层: 3 {Missing}"));
	// Names and values alternate in the argument list, and a value can be a number or a text.
	EXPECT_EQ(FText::FormatNamed(INVTEXT("{A}+{B}"), TEXT("A"), 1, TEXT("B"), FText::FromString(TEXT("b"))).ToString(), TEXT("1+b"));

	TArray<FString> ArgNames;
	FTextFormat(INVTEXT("{A} {B} {A}")).GetFormatArgumentNames(ArgNames);
	// A name used twice is reported once, in the order of first appearance.
	EXPECT_EQ(ArgNames, (TArray<FString>{TEXT("A"), TEXT("B")}));
}

TEST(FTextTest, JoinAndCase)
{
	const TArray<FText> Parts = {FText::FromString(TEXT("a")), FText::FromString(TEXT("b"))};
	EXPECT_EQ(FText::Join(INVTEXT(", "), Parts).ToString(), TEXT("a, b"));
	EXPECT_TRUE(FText::FromString(TEXT("Ab")).ToUpper().ToString().Equals(TEXT("AB"), ESearchCase::CaseSensitive));
	EXPECT_EQ(FText::TrimPrecedingAndTrailing(FText::FromString(TEXT("  x  "))).ToString(), TEXT("x"));
}

#undef LOCTEXT_NAMESPACE

#include "CoreGlobals.h"
#include "Internationalization/Culture.h"
#include "Misc/MessageDialog.h"
#include "Misc/OutputDeviceRedirector.h"

TEST(FInternationalizationTest, CulturesSwitchByKnownName)
{
	FInternationalization& I18N = FInternationalization::Get();
	const FString Before = I18N.GetCurrentCulture()->GetName();
	// The test relies on the process starting in English, so a test that leaves another culture
	// behind would make it fail here.
	EXPECT_EQ(Before, TEXT("en"));
	EXPECT_TRUE(I18N.SetCurrentCulture(TEXT("zh_Hans")));
	// The underscore form is accepted but stored with a hyphen. Equals is used so that the case of
	// the name is checked as well.
	EXPECT_TRUE(I18N.GetCurrentCulture()->GetName().Equals(TEXT("zh-Hans"), ESearchCase::CaseSensitive));
	EXPECT_EQ(I18N.GetCurrentLanguage()->GetName(), TEXT("zh-Hans"));
	EXPECT_EQ(I18N.GetCurrentCulture()->GetNativeName(), TEXT("中文（简体）"));
	EXPECT_EQ(I18N.GetCurrentCulture()->GetTwoLetterISOLanguageName(), TEXT("zh"));
	EXPECT_TRUE(I18N.SetCurrentLocale(TEXT("de-DE")));
	EXPECT_EQ(I18N.GetCurrentLocale()->GetRegion(), TEXT("DE"));
	// Setting the locale must leave the language alone, as the two are held separately.
	EXPECT_EQ(I18N.GetCurrentLanguage()->GetName(), TEXT("zh-Hans"));
	EXPECT_FALSE(I18N.SetCurrentCulture(TEXT("xx-Nowhere")));
	EXPECT_FALSE(I18N.GetCulture(TEXT("")).IsValid());
	// The list starts with the culture itself and drops one part at a time, from the most specific
	// name to the bare language.
	EXPECT_EQ(I18N.GetCulture(TEXT("zh-Hans-CN"))->GetPrioritizedParentCultureNames(), (TArray<FString>{TEXT("zh-Hans-CN"), TEXT("zh-Hans"), TEXT("zh")}));
	// Put back for the tests that follow; the number format below is the one the English culture
	// gives.
	EXPECT_TRUE(I18N.SetCurrentCulture(Before));
	EXPECT_EQ(FText::AsNumber(1234).ToString(), TEXT("1,234"));
}

namespace
{
	// Collects the message dialog lines from the log. Other categories are dropped, as unrelated
	// log output would upset the line count that the test checks.
	class FDialogLog : public FOutputDevice
	{
	public:
		void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName& Category) override
		{
			if (Category == FName(TEXT("LogMessageDialog")))
			{
				Lines.Add(V);
			}
		}
		TArray<FString> Lines;
	};
}

TEST(FMessageDialogTest, UnattendedRunsTakeTheDefaultAnswerAndLogTheBox)
{
	FDialogLog Log;
	// The log keeps a pointer to this local object, so it must be removed before the function
	// ends. The checks in between are EXPECT and not ASSERT, since an early return would skip both
	// the removal and the restoring of the flag.
	GLog->AddOutputDevice(&Log);
	const bool bWasUnattended = GIsRunningUnattendedScript;
	// In unattended mode a dialog answers itself; otherwise the calls below could wait for a user.
	GIsRunningUnattendedScript = true;
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNo, EAppReturnType::Yes, FText::FromString(TEXT("继续？")), FText::FromString(TEXT("标题"))), EAppReturnType::Yes);
	// With no default given, the box type decides: Cancel for YesNoCancel and, as checked at the
	// end, No for YesNo.
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNoCancel, FText::FromString(TEXT("x"))), EAppReturnType::Cancel);
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(TEXT("x"))), EAppReturnType::Ok);
	GIsRunningUnattendedScript = bWasUnattended;
	GLog->RemoveOutputDevice(&Log);
	ASSERT_EQ(Log.Lines.Num(), 3);
	// The title comes before the text in the log line, although the call passes the text first.
	EXPECT_EQ(Log.Lines[0], TEXT("Message dialog closed, result: Yes, title: 标题, text: 继续？"));
	EXPECT_EQ(FMessageDialog::GetDefaultReturnType(EAppMsgType::YesNo), EAppReturnType::No);
}
