// LOCTEXT / NSLOCTEXT / INVTEXT and the culture entry point.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Internationalization/CulturePointer.h"
#include "Internationalization/Culture.h"
#include "Internationalization/Text.h"

// The culture registry. Cultures can be switched by name; text is shown in its source form
// and numbers are formatted the invariant way whatever the culture.
class CORE_API FInternationalization
{
public:
	static FInternationalization& Get();
	static bool IsAvailable() { return true; }

	// Setting the culture sets the language and the locale too. False for an unknown name.
	bool SetCurrentCulture(const FString& InCultureName);
	FCultureRef GetCurrentCulture() const { return CurrentCulture.ToSharedRef(); }
	bool SetCurrentLanguage(const FString& InCultureName);
	FCultureRef GetCurrentLanguage() const { return CurrentLanguage.ToSharedRef(); }
	bool SetCurrentLocale(const FString& InCultureName);
	FCultureRef GetCurrentLocale() const { return CurrentLocale.ToSharedRef(); }
	bool SetCurrentLanguageAndLocale(const FString& InCultureName) { return SetCurrentLanguage(InCultureName) && SetCurrentLocale(InCultureName); }

	// nullptr for an unknown name; names compare ignoring case and '_' matches '-'.
	FCulturePtr GetCulture(const FString& InCultureName) const;
	FCultureRef GetInvariantCulture() const { return InvariantCulture.ToSharedRef(); }
	FCultureRef GetDefaultCulture() const { return DefaultCulture.ToSharedRef(); }
	FCultureRef GetDefaultLanguage() const { return DefaultCulture.ToSharedRef(); }
	FCultureRef GetDefaultLocale() const { return DefaultCulture.ToSharedRef(); }
	void GetCultureNames(TArray<FString>& CultureNames) const;

	static FText ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey);

private:
	FInternationalization();

	TArray<FCultureRef> Cultures;
	FCulturePtr InvariantCulture;
	FCulturePtr DefaultCulture;
	FCulturePtr CurrentCulture;
	FCulturePtr CurrentLanguage;
	FCulturePtr CurrentLocale;
};

#define LOCTEXT(InKey, InTextLiteral) FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(TEXT(InTextLiteral), TEXT(LOCTEXT_NAMESPACE), TEXT(InKey))
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(TEXT(InTextLiteral), TEXT(InNamespace), TEXT(InKey))
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(TEXT(InTextLiteral))
