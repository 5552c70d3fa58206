// FCulture: a language/region identity ("en", "zh-Hans", "de-DE").
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Internationalization/CulturePointer.h"

class CORE_API FCulture
{
public:
	FCulture(const FString& InName, const FString& InEnglishName, const FString& InNativeName);

	// The IETF language tag, e.g. "zh-Hans".
	const FString& GetName() const { return Name; }
	const FString& GetDisplayName() const { return EnglishName; }
	const FString& GetEnglishName() const { return EnglishName; }
	const FString& GetNativeName() const { return NativeName; }
	FString GetTwoLetterISOLanguageName() const;
	FString GetNativeLanguage() const { return NativeName; }
	// The part after the language, e.g. "US" of "en-US"; empty if none.
	FString GetRegion() const;
	FString GetScript() const;
	FString GetVariant() const { return FString(); }
	TArray<FString> GetPrioritizedParentCultureNames() const;

private:
	FString Name;
	FString EnglishName;
	FString NativeName;
};
