// Culture, language and locale functions for scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetInternationalizationLibrary.generated.h"

UCLASS(meta = (ScriptName = "InternationalizationLibrary"))
class ENGINE_API UKismetInternationalizationLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Sets language and locale together to one culture.
	 * @param Culture IETF language tag such as "zh-Hans" or "en-US".
	 * @param SaveToConfig Whether the choice should outlive this session.
	 * @return Whether the culture is known and was set.
	 */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Internationalization", meta = (AdvancedDisplay = "1"))
	static bool SetCurrentCulture(const FString& Culture, const bool SaveToConfig = false);

	/** The current culture as an IETF language tag (the same as the current language). */
	UFUNCTION(BlueprintPure, Category = "Utilities|Internationalization")
	static FString GetCurrentCulture();

	/**
	 * Sets the language the user interface is localized to, leaving the locale alone.
	 * @param Culture IETF language tag such as "zh-Hans" or "en".
	 * @param SaveToConfig Whether the choice should outlive this session.
	 * @return Whether the language is known and was set.
	 */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Internationalization", meta = (AdvancedDisplay = "1"))
	static bool SetCurrentLanguage(const FString& Culture, const bool SaveToConfig = false);

	/** The language the user interface is localized to, as an IETF language tag such as "en" or "zh-Hans". */
	UFUNCTION(BlueprintPure, Category = "Utilities|Internationalization")
	static FString GetCurrentLanguage();

	/**
	 * Sets the locale used to format numbers and dates, leaving the language alone.
	 * @param Culture IETF language tag such as "de-DE".
	 * @param SaveToConfig Whether the choice should outlive this session.
	 * @return Whether the locale is known and was set.
	 */
	UFUNCTION(BlueprintCallable, Category = "Utilities|Internationalization", meta = (AdvancedDisplay = "1"))
	static bool SetCurrentLocale(const FString& Culture, const bool SaveToConfig = false);

	/** The locale used to format numbers and dates, as an IETF language tag. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Internationalization")
	static FString GetCurrentLocale();
};
