// System functions for scripts: quitting, console commands, the command line, the engine version,
// printing, package files.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetSystemLibrary.generated.h"

UCLASS(meta = (ScriptName = "SystemLibrary"))
class ENGINE_API UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Asks the editor to close once the current command has finished. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static void QuitEditor();

	/**
	 * Runs a console command as if typed into the editor's console.
	 * @param Command The command line, such as "stat fps".
	 */
	UFUNCTION(BlueprintCallable, Category = "Development", meta = (WorldContext = "WorldContextObject", CallableWithoutWorldContext))
	static void ExecuteConsoleCommand(const UObject* WorldContextObject, const FString& Command);

	/**
	 * Records an object in the current transaction, so that its changes can be undone; call it
	 * before changing the object. Marks the object's package dirty.
	 */
	UFUNCTION(BlueprintCallable, Category = "Transactions")
	static void TransactObject(UObject* Object);

	/**
	 * Prints a string to the log, and optionally to the screen.
	 * @param InString The string to print.
	 * @param bPrintToScreen Whether to show it on the screen.
	 * @param bPrintToLog Whether to write it to the log (otherwise it is logged at Verbose only).
	 * @param TextColor The colour of the text on the screen.
	 * @param Duration How long it stays on the screen, in seconds.
	 * @param Key A message printed with the same key replaces this one on the screen; None adds a new one.
	 */
	UFUNCTION(BlueprintCallable, Category = "Development", meta = (WorldContext = "WorldContextObject", CallableWithoutWorldContext, Keywords = "log print", AdvancedDisplay = "2", DevelopmentOnly))
	static void PrintString(const UObject* WorldContextObject, const FString& InString = FString(TEXT("Hello")), bool bPrintToScreen = true, bool bPrintToLog = true, FLinearColor TextColor = FLinearColor(0.0f, 0.66f, 1.0f), float Duration = 2.f, const FName Key = NAME_None);

	/** The command line the editor was started with. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Platform")
	static FString GetCommandLine();

	/** The engine's version text: Major.Minor.Patch-Changelist+Branch. */
	UFUNCTION(BlueprintPure, Category = "Development|Editor")
	static FString GetEngineVersion();

	/** The full path of the file on disk that holds the asset's package; empty when it is not an asset saved to a file. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetSystemPath(const UObject* Object);
};
