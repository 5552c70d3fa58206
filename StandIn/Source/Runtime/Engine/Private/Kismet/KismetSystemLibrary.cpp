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

void UKismetSystemLibrary::TransactObject(UObject* Object)
{
	if (Object)
	{
		Object->Modify();
	}
}

FString UKismetSystemLibrary::GetCommandLine()
{
	return FString(FCommandLine::Get());
}
