/*
 * Edits one menu's ordered list of sections, each holding its own entries. Names identify
 * sections: the adding methods look for an existing one first, and a new one is placed relative to
 * its neighbours at the moment it is added. Sections without an explicit owner take the current
 * one from UToolMenus, which lets RemoveByOwner undo an owner's additions later.
 */
#include "ToolMenu.h"

#include "ToolMenus.h"

void UToolMenu::AddSectionScript(const FName SectionName, const FText& Label, const FName InsertName, const EToolMenuInsertType InsertType)
{
	AddSection(SectionName, TAttribute<FText>(Label), InsertName, InsertType);
}

UToolMenu* UToolMenu::AddSubMenuScript(const FName Owner, const FName SectionName, const FName Name, const FText& Label, const FText& ToolTip)
{
	FToolMenuEntry Args = FToolMenuEntry::InitSubMenu(Name, Label, ToolTip);
	Args.Owner = FToolMenuOwner(Owner);
	FindOrAddSection(SectionName).AddEntry(Args);
	// The submenu's content is a menu of its own, found by its joined path: the entry "Recent" in
	// the menu "File" opens "File.Recent". ExtendMenu creates it if nobody has yet.
	return UToolMenus::Get()->ExtendMenu(UToolMenus::JoinMenuPaths(MenuName, Name));
}

void UToolMenu::AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args)
{
	FindOrAddSection(SectionName).AddEntry(Args);
}

void UToolMenu::RemoveSection(const FName SectionName)
{
	Sections.RemoveAll([SectionName](const FToolMenuSection& Section) { return Section.Name == SectionName; });
}

// Adds a section or updates the one of that name. An update changes only what the caller gave: an
// unset label or a None anchor keeps the old value, and the section stays where it is in Sections.
// The returned reference points into the array, so adding or removing sections can invalidate it.
FToolMenuSection& UToolMenu::AddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FName InsertName, const EToolMenuInsertType InsertType)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		if (InLabel.IsSet())
		{
			Existing->Label = InLabel;
		}
		if (!InsertName.IsNone())
		{
			Existing->InsertPosition = FToolMenuInsert(InsertName, InsertType);
		}
		return *Existing;
	}

	FToolMenuSection NewSection;
	NewSection.Name = SectionName;
	NewSection.Label = InLabel;
	NewSection.InsertPosition = FToolMenuInsert(InsertName, InsertType);
	if (UToolMenus* ToolMenus = UToolMenus::TryGet())
	{
		NewSection.Owner = ToolMenus->CurrentOwner();
	}

	// Appending is the default, also when the anchor is not found. With sections A, B, C, Before B
	// gives index 1, After B gives 2, and After an unknown name gives 3.
	int32 Index = Sections.Num();
	if (InsertType == EToolMenuInsertType::First)
	{
		Index = 0;
	}
	else if (InsertType == EToolMenuInsertType::Before || InsertType == EToolMenuInsertType::After)
	{
		for (int32 Candidate = 0; Candidate < Sections.Num(); ++Candidate)
		{
			if (Sections[Candidate].Name == InsertName)
			{
				Index = InsertType == EToolMenuInsertType::Before ? Candidate : Candidate + 1;
				break;
			}
		}
	}
	Sections.Insert(MoveTemp(NewSection), Index);
	return Sections[Index];
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return AddSection(SectionName);
}

// Uses the label and position only for a new section; unlike AddSection, it leaves an existing one
// untouched.
FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel, const FToolMenuInsert InPosition)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return AddSection(SectionName, InLabel, InPosition.Name, InPosition.Position);
}

FToolMenuSection* UToolMenu::FindSection(const FName SectionName)
{
	for (FToolMenuSection& Section : Sections)
	{
		if (Section.Name == SectionName)
		{
			return &Section;
		}
	}
	return nullptr;
}

const FToolMenuSection* UToolMenu::FindSection(const FName SectionName) const
{
	return const_cast<UToolMenu*>(this)->FindSection(SectionName);
}

bool UToolMenu::RemoveByOwner(const FToolMenuOwner InOwner)
{
	if (!InOwner.IsSet())
	{
		return false;
	}
	bool bRemoved = false;
	// Runs backwards because RemoveAt shifts the later sections down, which would make a forward
	// loop skip one.
	for (int32 Index = Sections.Num() - 1; Index >= 0; --Index)
	{
		FToolMenuSection& Section = Sections[Index];
		bRemoved |= Section.RemoveEntriesByOwner(InOwner) > 0;
		// A section still holding other owners' entries stays, even when its own owner is being
		// removed.
		if (Section.Owner == InOwner && Section.Blocks.Num() == 0)
		{
			Sections.RemoveAt(Index);
			bRemoved = true;
		}
	}
	return bRemoved;
}
