/*
 * Holds a fixed table of cultures and tracks which of them is the current culture, language and
 * locale. The table is built once, when Get first creates the singleton, and lookups hand out
 * shared pointers to its entries. The setters go through GetCulture and leave the state untouched
 * if the name is not found. A culture derives its language, region, script and parents by taking
 * its own dash-separated name apart.
 */
#include "Internationalization/Internationalization.h"

#include "Internationalization/Culture.h"

namespace
{
	// Turns "en_US " into "en-US", so both separators find the same entry.
	FString NormalizeCultureName(const FString& Name)
	{
		return Name.Replace(TEXT("_"), TEXT("-")).TrimStartAndEnd();
	}
}

FCulture::FCulture(const FString& InName, const FString& InEnglishName, const FString& InNativeName)
	: Name(InName), EnglishName(InEnglishName), NativeName(InNativeName)
{
}

FString FCulture::GetTwoLetterISOLanguageName() const
{
	FString Language;
	// Split fails on a name without a dash, and the whole name is then the language: "ja" stays
	// "ja", while "zh-Hans-CN" gives "zh".
	return Name.Split(TEXT("-"), &Language, nullptr) ? Language : Name;
}

FString FCulture::GetRegion() const
{
	TArray<FString> Parts;
	Name.ParseIntoArray(Parts, TEXT("-"));
	// Starts after the language part. In "zh-Hans-CN" the four-letter "Hans" is passed over and
	// "CN" returned; a three-digit area such as "419" in "es-419" also counts.
	for (int32 I = 1; I < Parts.Num(); ++I)
	{
		if (Parts[I].Len() == 2 || (Parts[I].Len() == 3 && Parts[I].IsNumeric()))
		{
			return Parts[I];
		}
	}
	return FString();
}

FString FCulture::GetScript() const
{
	TArray<FString> Parts;
	Name.ParseIntoArray(Parts, TEXT("-"));
	// A script is accepted only as the second part and with four characters, so "zh-Hans-CN" gives
	// "Hans" and "en-US" gives an empty string.
	return Parts.Num() > 1 && Parts[1].Len() == 4 ? Parts[1] : FString();
}

TArray<FString> FCulture::GetPrioritizedParentCultureNames() const
{
	// "zh-Hans-CN" -> "zh-Hans-CN", "zh-Hans", "zh"
	TArray<FString> Names;
	FString Current = Name;
	// The invariant culture has an empty name and so gets an empty list.
	while (!Current.IsEmpty())
	{
		Names.Add(Current);
		int32 Dash = INDEX_NONE;
		if (!Current.FindLastChar(TEXT('-'), Dash))
		{
			break;
		}
		Current.LeftInline(Dash);
	}
	return Names;
}

FInternationalization& FInternationalization::Get()
{
	// The instance is never deleted, so destructors of static objects can still use it at exit.
	static FInternationalization* Instance = new FInternationalization();
	return *Instance;
}

FInternationalization::FInternationalization()
{
	struct FKnownCulture { const TCHAR* Name; const TCHAR* English; const TCHAR* Native; };
	// The order matters for the first two rows, which the constructor picks by index.
	static const FKnownCulture Known[] = {
		{TEXT(""), TEXT("Invariant Language (Invariant Country)"), TEXT("Invariant Language (Invariant Country)")},
		{TEXT("en"), TEXT("English"), TEXT("English")},
		{TEXT("en-US"), TEXT("English (United States)"), TEXT("English (United States)")},
		{TEXT("en-GB"), TEXT("English (United Kingdom)"), TEXT("English (United Kingdom)")},
		{TEXT("zh"), TEXT("Chinese"), TEXT("中文")},
		{TEXT("zh-Hans"), TEXT("Chinese (Simplified)"), TEXT("中文（简体）")},
		{TEXT("zh-Hans-CN"), TEXT("Chinese (Simplified, China)"), TEXT("中文（简体，中国）")},
		{TEXT("zh-CN"), TEXT("Chinese (China)"), TEXT("中文（中国）")},
		{TEXT("zh-Hant"), TEXT("Chinese (Traditional)"), TEXT("中文（繁體）")},
		{TEXT("zh-TW"), TEXT("Chinese (Taiwan)"), TEXT("中文（台灣）")},
		{TEXT("ja"), TEXT("Japanese"), TEXT("日本語")},
		{TEXT("ja-JP"), TEXT("Japanese (Japan)"), TEXT("日本語 (日本)")},
		{TEXT("ko"), TEXT("Korean"), TEXT("한국어")},
		{TEXT("ko-KR"), TEXT("Korean (South Korea)"), TEXT("한국어(대한민국)")},
		{TEXT("de"), TEXT("German"), TEXT("Deutsch")},
		{TEXT("de-DE"), TEXT("German (Germany)"), TEXT("Deutsch (Deutschland)")},
		{TEXT("fr"), TEXT("French"), TEXT("français")},
		{TEXT("fr-FR"), TEXT("French (France)"), TEXT("français (France)")},
		{TEXT("es"), TEXT("Spanish"), TEXT("español")},
		{TEXT("es-ES"), TEXT("Spanish (Spain)"), TEXT("español (España)")},
		{TEXT("it"), TEXT("Italian"), TEXT("italiano")},
		{TEXT("pt"), TEXT("Portuguese"), TEXT("português")},
		{TEXT("pt-BR"), TEXT("Portuguese (Brazil)"), TEXT("português (Brasil)")},
		{TEXT("ru"), TEXT("Russian"), TEXT("русский")},
		{TEXT("ru-RU"), TEXT("Russian (Russia)"), TEXT("русский (Россия)")},
		{TEXT("pl"), TEXT("Polish"), TEXT("polski")},
		{TEXT("tr"), TEXT("Turkish"), TEXT("Türkçe")},
		{TEXT("ar"), TEXT("Arabic"), TEXT("العربية")},
	};
	for (const FKnownCulture& Culture : Known)
	{
		Cultures.Add(MakeShared<FCulture, ESPMode::ThreadSafe>(Culture.Name, Culture.English, Culture.Native));
	}
	// Index 0 is the invariant row and index 1 is "en". Inserting a row before them would silently
	// change these defaults.
	InvariantCulture = Cultures[0];
	DefaultCulture = Cultures[1];
	CurrentCulture = CurrentLanguage = CurrentLocale = DefaultCulture;
}

// Finds a listed name without falling back to a parent: "de-AT" returns null although "de" is in
// the table.
FCulturePtr FInternationalization::GetCulture(const FString& InCultureName) const
{
	const FString Wanted = NormalizeCultureName(InCultureName);
	// Without this check an empty name would match the invariant row.
	if (Wanted.IsEmpty())
	{
		return nullptr;
	}
	for (const FCultureRef& Culture : Cultures)
	{
		if (Culture->GetName() == Wanted)
		{
			return Culture;
		}
	}
	return nullptr;
}

// Moves culture, language and locale together, overriding earlier separate choices of language or
// locale.
bool FInternationalization::SetCurrentCulture(const FString& InCultureName)
{
	const FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	CurrentCulture = CurrentLanguage = CurrentLocale = Culture;
	return true;
}

bool FInternationalization::SetCurrentLanguage(const FString& InCultureName)
{
	const FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	// Culture and locale keep their values, so the language may differ from them afterwards.
	CurrentLanguage = Culture;
	return true;
}

bool FInternationalization::SetCurrentLocale(const FString& InCultureName)
{
	const FCulturePtr Culture = GetCulture(InCultureName);
	if (!Culture.IsValid())
	{
		return false;
	}
	// The counterpart for the locale: language and culture stay as they are.
	CurrentLocale = Culture;
	return true;
}

void FInternationalization::GetCultureNames(TArray<FString>& CultureNames) const
{
	// Previous contents of the caller's array are discarded. The unnamed invariant culture is left
	// out below.
	CultureNames.Reset();
	for (const FCultureRef& Culture : Cultures)
	{
		if (!Culture->GetName().IsEmpty())
		{
			CultureNames.Add(Culture->GetName());
		}
	}
}

FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	// The text comes first in this function's parameters but last in the call. All three are plain
	// TCHAR pointers, so a mix-up would still compile.
	return FText::AsLocalizable_Advanced(InNamespace, InKey, InTextLiteral);
}
