// A modal dialog opened from Python, as an editor tool opens one: a text box, a check box, a combo box,
// a bound label and buttons. Each delegate the widgets fire is recorded as an event.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DialogTestLibrary.generated.h"

UCLASS()
class DIALOGTESTMODULE_API UDialogTestLibrary : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Shows the dialog modally and returns when it is closed: "OK", "Cancel", or "Closed" for the title bar's button.
	 * @param Title The window's title
	 * @param InitialText The text box's text
	 */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString ShowTestDialog(const FString& Title, const FString& InitialText);

	/** The events of the last dialog, in order: "TextChanged:<text>", "TextCommitted:<text>:<commit type>", "CheckStateChanged:<state>", "SelectionChanged:<item>:<select info>", "Browse:<folder>". */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static TArray<FString> GetDialogEvents();

	/** The text box's text when the dialog closed. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString GetDialogText();

	/** IFileManager::MakeDirectory. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static bool MakeDirectory(const FString& Path, bool bTree);

	/** IFileManager::DirectoryExists. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static bool DirectoryExists(const FString& Path);

	/** FFileHelper::SaveStringToFile. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static bool SaveStringToFile(const FString& Text, const FString& Filename);
};
