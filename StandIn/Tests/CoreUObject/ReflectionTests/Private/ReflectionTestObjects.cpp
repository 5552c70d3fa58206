/*
 * Gives the reflected test classes simple, predictable results: the settings constructor sets
 * known starting values, and the library functions join, count, build or split their arguments.
 */
#include "ReflectionTestObjects.h"

UReflectionTestSettings::UReflectionTestSettings()
{
	Counter = 3;
	Hidden = TEXT("hidden");
}

FString UReflectionTestLibrary::JoinWords(const FString& First, const FString& Second)
{
	return First + TEXT(" ") + Second;
}

bool UReflectionTestLibrary::CountOptions(const TMap<FString, bool>& Options, int32& OutEnabled)
{
	// Cleared first so an old value in the caller's variable is not added to. The return value
	// tells whether the map has entries, not whether one is on: {a: false} gives 0 and true.
	OutEnabled = 0;
	for (const TPair<FString, bool>& Pair : Options)
	{
		OutEnabled += Pair.Value ? 1 : 0;
	}
	return Options.Num() > 0;
}

FReflectionTestRecord UReflectionTestLibrary::MakeRecord(const FString& Label, bool bAccepted, EReflectionTestMode Mode)
{
	FReflectionTestRecord Record;
	Record.Label = Label;
	Record.bAccepted = bAccepted;
	Record.Mode = Mode;
	return Record;
}

void UReflectionTestLibrary::AddCalls(int32 Count)
{
	Calls += Count;
}

int32 UReflectionTestLibrary::GetCalls() const
{
	return Calls;
}

TArray<FName> UReflectionTestLibrary::SplitTags(const FString& Text, const FName& Extra, float Scale, UObject* Context)
{
	TArray<FString> Parts;
	// Empty pieces are dropped by default, so "a,,b" yields two tags.
	Text.ParseIntoArray(Parts, TEXT(","));
	TArray<FName> Result;
	for (const FString& Part : Parts)
	{
		Result.Add(FName(*Part));
	}
	if (!Extra.IsNone())
	{
		Result.Add(Extra);
	}
	return Result;
}
