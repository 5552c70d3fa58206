// Where a section or entry goes, and the string commands that menu entries can run.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "ToolMenuMisc.generated.h"

/** Where a section or an entry is put relative to another one. */
UENUM(BlueprintType)
enum class EToolMenuInsertType : uint8
{
	/** At the end, in the order added. */
	Default,
	/** Just before the named one. */
	Before,
	/** Just after the named one. */
	After,
	/** First of all. */
	First,
};

/** The language of a menu entry's string command. */
UENUM(BlueprintType)
enum class EToolMenuStringCommandType : uint8
{
	/** A console command. */
	Command,
	/** Python code, run like code typed into the editor's Python console. */
	Python,
	/** A command for a handler registered under a custom name. */
	Custom,
};

/** Where something goes: before, after or instead of a named neighbour. */
USTRUCT(BlueprintType)
struct TOOLMENUS_API FToolMenuInsert
{
	GENERATED_BODY()

	FToolMenuInsert() = default;
	FToolMenuInsert(FName InName, EToolMenuInsertType InPosition) : Name(InName), Position(InPosition) {}

	/** The neighbour. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FName Name;

	/** Where, relative to the neighbour. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	EToolMenuInsertType Position = EToolMenuInsertType::Default;

	bool IsDefault() const { return Position == EToolMenuInsertType::Default; }
	bool IsBeforeOrAfter() const { return Position == EToolMenuInsertType::Before || Position == EToolMenuInsertType::After; }
	bool operator==(const FToolMenuInsert& Other) const { return Name == Other.Name && Position == Other.Position; }
	bool operator!=(const FToolMenuInsert& Other) const { return !(*this == Other); }
};

/** A command given as text: what a scripted menu entry runs when it is clicked. */
USTRUCT(BlueprintType)
struct TOOLMENUS_API FToolMenuStringCommand
{
	GENERATED_BODY()

	FToolMenuStringCommand() = default;
	FToolMenuStringCommand(EToolMenuStringCommandType InType, FName InCustomType, const FString& InString) : Type(InType), CustomType(InCustomType), String(InString) {}

	/** The language of the command. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	EToolMenuStringCommandType Type = EToolMenuStringCommandType::Command;

	/** For a custom command, the name its handler is registered under. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FName CustomType;

	/** The command. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FString String;

	bool IsBound() const { return String.Len() > 0; }

	/** The name of the command's language: "Command", "Python" or the custom type. */
	FName GetTypeName() const;

	/** Runs the command. */
	void Execute() const;

	/** An action that runs the command; unbound when there is no command. */
	FUIAction ToUIAction() const;
};
