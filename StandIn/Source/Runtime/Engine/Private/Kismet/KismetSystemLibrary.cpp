/*
 * Offers system-level helpers: quitting the editor, recording console commands, printing messages,
 * and querying the command line, engine version and asset paths. Quit requests and console
 * commands are kept in FEngineCommandRecords, and screen messages go to FOnScreenDebugMessages.
 */
#include "Kismet/KismetSystemLibrary.h"

#include "CoreGlobals.h"
#include "EngineCommandRecords.h"
#include "Misc/CommandLine.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "OnScreenDebugMessages.h"
#include "UObject/Package.h"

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
	// Commands are kept in call order, duplicates included.
	FEngineCommandRecords::GetConsoleCommands().Add(Command);
	UE_LOG(LogBlueprintUserMessages, Verbose, TEXT("Console command: %s"), *Command);
}

void UKismetSystemLibrary::TransactObject(UObject* Object)
{
	if (Object)
	{
		// Has to come before the change to the object, since Modify records the state it finds.
		Object->Modify();
	}
}

void UKismetSystemLibrary::PrintString(const UObject* WorldContextObject, const FString& InString, bool bPrintToScreen, bool bPrintToLog, FLinearColor TextColor, float Duration, const FName Key)
{
	if (bPrintToLog)
	{
		UE_LOG(LogBlueprintUserMessages, Log, TEXT("%s"), *InString);
	}
	else
	{
		// Without bPrintToLog the text is still sent, but as Verbose, which this category's
		// default level of Log filters out.
		UE_LOG(LogBlueprintUserMessages, Verbose, TEXT("%s"), *InString);
	}
	if (bPrintToScreen)
	{
		FOnScreenDebugMessages::Add(Key, Duration, TextColor, InString);
	}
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
	// Split leaves its outputs alone when it finds no dot, so Minor starts as Rest. "5.5.1" splits
	// into 5 and "5.1", giving minor 5; "5.5" leaves Rest as "5", which is already the minor. The
	// first case returns "5.5.1-0+++UE5+Release-5.5".
	FString Minor = Rest;
	Rest.Split(TEXT("."), &Minor, nullptr);
	return FString::Printf(TEXT("%s-0+++UE%s+Release-%s.%s"), *Version, *Major, *Major, *Minor);
}

FString UKismetSystemLibrary::GetSystemPath(const UObject* Object)
{
	// An asset is a public object directly inside a package that is not transient.
	if (!Object || !Object->HasAnyFlags(RF_Public) || Object->HasAnyFlags(RF_Transient) || Object->GetOuter() != Object->GetOutermost())
	{
		return FString();
	}
	FString PackageFile;
	// A package that exists only in memory has no file, so an asset not yet saved gives an empty
	// path.
	if (!FPackageName::DoesPackageExist(Object->GetOutermost()->GetName(), &PackageFile))
	{
		return FString();
	}
	return FPaths::ConvertRelativePathToFull(PackageFile);
}
