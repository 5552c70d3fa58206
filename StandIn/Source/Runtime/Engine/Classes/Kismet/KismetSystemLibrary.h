// System functions for scripts: quitting, console commands, the command line, package files.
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

	/** The full path of the file on disk that holds the asset's package; empty when it is not an asset saved to a file. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Paths")
	static FString GetSystemPath(const UObject* Object);
};
