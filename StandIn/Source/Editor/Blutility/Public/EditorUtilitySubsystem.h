// Opens editor utility widgets in tabs of the editor.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "EditorUtilitySubsystem.generated.h"

class UEditorUtilityWidget;
class UEditorUtilityWidgetBlueprint;

UCLASS(config = EditorPerProjectUserSettings)
class BLUTILITY_API UEditorUtilitySubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Opens the tool in a tab (or brings its tab to the front) and returns its widget. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	UEditorUtilityWidget* SpawnAndRegisterTab(class UEditorUtilityWidgetBlueprint* InBlueprint);

	/** As SpawnAndRegisterTab, and gives the id of the tab. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	UEditorUtilityWidget* SpawnAndRegisterTabAndGetID(class UEditorUtilityWidgetBlueprint* InBlueprint, FName& NewTabID);

	/** Registers the tool's tab without opening it, and gives the id of the tab. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	void RegisterTabAndGetID(class UEditorUtilityWidgetBlueprint* InBlueprint, FName& NewTabID);

	/** Opens the registered tab with that id; false when no tab of that id is registered. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	bool SpawnRegisteredTabByID(FName NewTabID);

	/** Whether a tab with that id is open. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	bool DoesTabExist(FName NewTabID);

	/** Closes the open tab with that id; false when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	bool CloseTabByID(FName NewTabID);

	/** Unregisters the tab with that id, closing it first; false when it was not registered. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	bool UnregisterTabByID(FName TabID);

	/** The widget of the tool's open tab, or null. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	UEditorUtilityWidget* FindUtilityWidgetFromBlueprint(class UEditorUtilityWidgetBlueprint* InBlueprint);

	/** Forgets every registered tool tab and closes the open ones. */
	static void ResetRegisteredTabs();
};
