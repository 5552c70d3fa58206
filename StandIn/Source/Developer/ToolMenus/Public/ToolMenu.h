// One registered menu or toolbar of the tool menus: its sections and their entries.
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Misc/Optional.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"
#include "ToolMenu.generated.h"

UCLASS(BlueprintType)
class TOOLMENUS_API UToolMenu : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Adds a section, or updates the section of that name: a label given replaces its label.
	 * @param SectionName The section's name.
	 * @param Label The heading shown above the section.
	 * @param InsertName The section to put this one next to.
	 * @param InsertType Where, relative to InsertName.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptName = "AddSection", DisplayName = "Add Section", AutoCreateRefTerm = "Label", AdvancedDisplay = "InsertName,InsertType"))
	void AddSectionScript(const FName SectionName, const FText& Label = FText(), const FName InsertName = NAME_None, const EToolMenuInsertType InsertType = EToolMenuInsertType::Default);

	/**
	 * Adds an entry that opens the sub-menu "<this menu>.<Name>" and returns that sub-menu.
	 * Adding it again with the same name replaces the entry where it stands.
	 * @param Owner Who adds it.
	 * @param SectionName The section the entry goes into.
	 * @param Name The sub-menu's name.
	 * @param Label The entry's label.
	 * @param ToolTip The entry's tooltip.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus", meta = (ScriptName = "AddSubMenu", AutoCreateRefTerm = "ToolTip"))
	UToolMenu* AddSubMenuScript(const FName Owner, const FName SectionName, const FName Name, const FText& Label, const FText& ToolTip = FText());

	/**
	 * Adds an entry to a section, making the section when there is none of that name.
	 * @param SectionName The section.
	 * @param Args The entry.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args);

	/** Removes a section and its entries. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void RemoveSection(const FName SectionName);

	/** The menu's full name, such as "LevelEditor.MainMenu.Window". */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	FName GetMenuName() const { return MenuName; }

	/** Adds a section or updates it; see AddSectionScript. */
	FToolMenuSection& AddSection(const FName SectionName, const TAttribute<FText>& InLabel = TAttribute<FText>(), const FName InsertName = NAME_None, const EToolMenuInsertType InsertType = EToolMenuInsertType::Default);

	/** The section of that name, made (under the current owner) when there is none. */
	FToolMenuSection& FindOrAddSection(const FName SectionName);
	FToolMenuSection& FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FToolMenuInsert InPosition = FToolMenuInsert());

	FToolMenuSection* FindSection(const FName SectionName);
	const FToolMenuSection* FindSection(const FName SectionName) const;

	/** The sections in the order shown. */
	const TArray<FToolMenuSection>& GetSections() const { return Sections; }
	TArray<FToolMenuSection>& GetSections() { return Sections; }

	/** Removes what an owner added: its entries, and its sections that are then empty. True when anything was removed. */
	bool RemoveByOwner(const FToolMenuOwner InOwner);

	/** Whether RegisterMenu made this menu (rather than ExtendMenu only). */
	bool IsRegistered() const { return bRegistered; }

	/** The menu's full name. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tool Menus")
	FName MenuName;

	/** The menu whose sections this one inherits. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tool Menus")
	FName MenuParent;

	/** What the menu is shown as. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Tool Menus")
	EMultiBoxType MenuType = EMultiBoxType::Menu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	bool bShouldCloseWindowAfterMenuSelection = true;

	/** Who registered the menu. */
	FToolMenuOwner MenuOwner;

private:
	friend class UToolMenus;

	bool bRegistered = false;
	TArray<FToolMenuSection> Sections;
};
