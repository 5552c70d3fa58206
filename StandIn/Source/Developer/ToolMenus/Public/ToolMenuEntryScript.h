// Script methods of ToolMenuEntry: `entry.set_label(...)` and its kin in Python.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ToolMenuEntry.h"
#include "ToolMenuEntryScript.generated.h"

UCLASS()
class TOOLMENUS_API UToolMenuEntryExtensions : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Sets the entry's label.
	 * @param Target The entry.
	 * @param Label The label.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "SetLabel"))
	static void SetLabel(UPARAM(ref) FToolMenuEntry& Target, const FText& Label);

	/** The entry's label. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "GetLabel"))
	static FText GetLabel(const FToolMenuEntry& Target);

	/**
	 * Sets the entry's tooltip.
	 * @param Target The entry.
	 * @param ToolTip The tooltip.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "SetToolTip"))
	static void SetToolTip(UPARAM(ref) FToolMenuEntry& Target, const FText& ToolTip);

	/** The entry's tooltip. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "GetToolTip"))
	static FText GetToolTip(const FToolMenuEntry& Target);

	/**
	 * Sets the entry's icon: a style of a registered style set.
	 * @param Target The entry.
	 * @param StyleSetName The style set.
	 * @param StyleName The style (brush) in it.
	 * @param SmallStyleName The style for small icons.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "SetIcon"))
	static void SetIcon(UPARAM(ref) FToolMenuEntry& Target, const FName StyleSetName, const FName StyleName = NAME_None, const FName SmallStyleName = NAME_None);

	/**
	 * Sets the command a click runs.
	 * @param Target The entry.
	 * @param Type The command's language.
	 * @param CustomType For a custom command, its handler's name.
	 * @param String The command.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptMethod = "SetStringCommand"))
	static void SetStringCommand(UPARAM(ref) FToolMenuEntry& Target, const EToolMenuStringCommandType Type, const FName CustomType, const FString& String);

	/**
	 * A new entry.
	 * @param Name The entry's name.
	 * @param Type What the entry is.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	static FToolMenuEntry MakeToolMenuEntry(const FName Name, const EMultiBlockType Type = EMultiBlockType::MenuEntry);
};
