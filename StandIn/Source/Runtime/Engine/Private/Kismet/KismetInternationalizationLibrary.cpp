/*
 * Reads and switches the culture, language and locale held by the FInternationalization singleton.
 * Each setter returns whether the switch succeeded and logs a warning when it did not, and each
 * getter returns the name of the active culture object.
 */
#include "Kismet/KismetInternationalizationLibrary.h"

#include "Internationalization/Culture.h"
#include "Internationalization/Internationalization.h"

DEFINE_LOG_CATEGORY_STATIC(LogInternationalization, Log, All);

namespace
{
	// Returns false on purpose, so a setter can chain it after || and still report failure.
	// Short-circuiting means the warning is logged only when the switch was refused.
	bool ReportUnknownCulture(const TCHAR* Function, const FString& Culture)
	{
		UE_LOG(LogInternationalization, Warning, TEXT("%s: '%s' is not a known culture."), Function, *Culture);
		return false;
	}
}

bool UKismetInternationalizationLibrary::SetCurrentCulture(const FString& Culture, const bool SaveToConfig)
{
	return FInternationalization::Get().SetCurrentCulture(Culture) || ReportUnknownCulture(TEXT("SetCurrentCulture"), Culture);
}

// Language and locale can be set apart from each other, so this name need not match
// GetCurrentLanguage or GetCurrentLocale.
FString UKismetInternationalizationLibrary::GetCurrentCulture()
{
	return FInternationalization::Get().GetCurrentCulture()->GetName();
}

bool UKismetInternationalizationLibrary::SetCurrentLanguage(const FString& Culture, const bool SaveToConfig)
{
	return FInternationalization::Get().SetCurrentLanguage(Culture) || ReportUnknownCulture(TEXT("SetCurrentLanguage"), Culture);
}

FString UKismetInternationalizationLibrary::GetCurrentLanguage()
{
	return FInternationalization::Get().GetCurrentLanguage()->GetName();
}

bool UKismetInternationalizationLibrary::SetCurrentLocale(const FString& Culture, const bool SaveToConfig)
{
	return FInternationalization::Get().SetCurrentLocale(Culture) || ReportUnknownCulture(TEXT("SetCurrentLocale"), Culture);
}

FString UKismetInternationalizationLibrary::GetCurrentLocale()
{
	return FInternationalization::Get().GetCurrentLocale()->GetName();
}
