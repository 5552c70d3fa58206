// System functions for scripts: quitting, console commands, the command line, the engine version.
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

	/** The command line the editor was started with. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Platform")
	static FString GetCommandLine();

	/** The engine's version text: Major.Minor.Patch-Changelist+Branch. */
	UFUNCTION(BlueprintPure, Category = "Development|Editor")
	static FString GetEngineVersion();
};
