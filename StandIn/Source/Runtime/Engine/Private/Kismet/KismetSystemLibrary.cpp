#include "Kismet/KismetSystemLibrary.h"

#include "CoreGlobals.h"
#include "EngineCommandRecords.h"
#include "Misc/CommandLine.h"

DEFINE_LOG_CATEGORY_STATIC(LogBlueprintUserMessages, Log, All);

void UKismetSystemLibrary::QuitEditor()
{
	if (!GIsEditor)
	{
		return;
	}
	++FEngineCommandRecords::GetQuitEditorRequestCount();
	// The main frame closes after the current command; the engine loop then ends in order.
	RequestEngineExit(TEXT("UKismetSystemLibrary::QuitEditor"));
}

void UKismetSystemLibrary::ExecuteConsoleCommand(const UObject* WorldContextObject, const FString& Command)
{
	FEngineCommandRecords::GetConsoleCommands().Add(Command);
	UE_LOG(LogBlueprintUserMessages, Verbose, TEXT("Console command: %s"), *Command);
}

FString UKismetSystemLibrary::GetCommandLine()
{
	return FString(FCommandLine::Get());
}

FString UKismetSystemLibrary::GetEngineVersion()
{
	// A source build has changelist 0; the branch name carries its own "++" ("++UE5+Release-5.5").
	const FString Version(UE_ENGINE_VERSION_STRING);
	FString Major, Rest;
	Version.Split(TEXT("."), &Major, &Rest);
	FString Minor = Rest;
	Rest.Split(TEXT("."), &Minor, nullptr);
	return FString::Printf(TEXT("%s-0+++UE%s+Release-%s.%s"), *Version, *Major, *Major, *Minor);
}
