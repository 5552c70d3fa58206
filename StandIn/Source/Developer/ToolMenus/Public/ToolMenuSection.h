// A section of a tool menu: a heading and its entries.
#pragma once

#include "CoreMinimal.h"
#include "ToolMenuEntry.h"
#include "ToolMenuSection.generated.h"

USTRUCT(BlueprintType)
struct TOOLMENUS_API FToolMenuSection
{
	GENERATED_BODY()

	/** Adds an entry; one with the same name is replaced where it stands. Takes the current owner when the entry has none. */
	FToolMenuEntry& AddEntry(const FToolMenuEntry& Args);

	FToolMenuEntry& AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon,
		const FUIAction& InAction, const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	FToolMenuEntry& AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		const FName InTutorialHighlightName = NAME_None, const FName InNameOverride = NAME_None);

	/** An entry that runs the command through the given command list; the command gives label, tooltip and icon unless overridden. */
	FToolMenuEntry& AddMenuEntryWithCommandList(const TSharedPtr<const FUICommandInfo>& InCommand, const TSharedPtr<const FUICommandList>& InCommandList,
		const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None, const FName InNameOverride = NAME_None);

	FToolMenuEntry& AddSeparator(const FName InName);

	FToolMenuEntry* FindEntry(const FName InName);
	const FToolMenuEntry* FindEntry(const FName InName) const;

	/** Removes the entries of an owner; returns how many. */
	int32 RemoveEntriesByOwner(const FToolMenuOwner InOwner);
	/** Removes the entry of that name; true when there was one. */
	bool RemoveEntry(const FName InName);

	/** The section's name, unique in its menu. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FName Name;

	/** The entries in the order shown. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	TArray<FToolMenuEntry> Blocks;

	/** Where the section goes in its menu. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FToolMenuInsert InsertPosition;

	/** The heading; a section without one shows none. */
	TAttribute<FText> Label;

	/** What added the section. */
	FToolMenuOwner Owner;
};
