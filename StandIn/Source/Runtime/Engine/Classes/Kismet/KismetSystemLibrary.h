// System functions for scripts: quitting, console commands, the command line.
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

	/** The command line the editor was started with. */
	UFUNCTION(BlueprintPure, Category = "Utilities|Platform")
	static FString GetCommandLine();
};
