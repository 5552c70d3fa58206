/*
 * Keeps one section's entries in display order. The adding helpers build an entry with
 * FToolMenuEntry and pass it to AddEntry, the one place that assigns owners, replaces namesakes
 * and picks the position. Removal works by name or by the owner assigned there.
 */
#include "ToolMenuSection.h"

#include "ToolMenus.h"

// Stores a copy of Args and returns a reference into Blocks, which a later insertion or removal
// can invalidate.
FToolMenuEntry& FToolMenuSection::AddEntry(const FToolMenuEntry& Args)
{
	FToolMenuEntry NewEntry = Args;
	// An owner set by the caller is kept; otherwise the one pushed last on UToolMenus is used, if
	// the registry exists.
	if (!NewEntry.Owner.IsSet())
	{
		if (UToolMenus* ToolMenus = UToolMenus::TryGet())
		{
			NewEntry.Owner = ToolMenus->CurrentOwner();
		}
	}
	if (!NewEntry.Name.IsNone())
	{
		// A namesake is replaced where it stands, so the new entry's insert position does not move
		// it. Nameless entries skip this step and can be added repeatedly.
		if (FToolMenuEntry* Existing = FindEntry(NewEntry.Name))
		{
			*Existing = MoveTemp(NewEntry);
			return *Existing;
		}
	}
	// Goes to the end unless told otherwise. With entries X, Y, Before Y gives index 1 and After Y
	// gives 2; an anchor not in the section also gives 2.
	int32 Index = Blocks.Num();
	if (NewEntry.InsertPosition.Position == EToolMenuInsertType::First)
	{
		Index = 0;
	}
	else if (NewEntry.InsertPosition.IsBeforeOrAfter())
	{
		for (int32 Candidate = 0; Candidate < Blocks.Num(); ++Candidate)
		{
			if (Blocks[Candidate].Name == NewEntry.InsertPosition.Name)
			{
				Index = NewEntry.InsertPosition.Position == EToolMenuInsertType::Before ? Candidate : Candidate + 1;
				break;
			}
		}
	}
	// Comes last because the move may empty NewEntry, whose position was needed to find the index.
	Blocks.Insert(MoveTemp(NewEntry), Index);
	return Blocks[Index];
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon,
	const FUIAction& InAction, const EUserInterfaceActionType UserInterfaceActionType, const FName InTutorialHighlightName)
{
	return AddEntry(FToolMenuEntry::InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, UserInterfaceActionType, InTutorialHighlightName));
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName, const FName InNameOverride)
{
	return AddEntry(FToolMenuEntry::InitMenuEntry(InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName, InNameOverride));
}

FToolMenuEntry& FToolMenuSection::AddMenuEntryWithCommandList(const TSharedPtr<const FUICommandInfo>& InCommand, const TSharedPtr<const FUICommandList>& InCommandList,
	const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride,
	const FName InTutorialHighlightName, const FName InNameOverride)
{
	return AddEntry(FToolMenuEntry::InitMenuEntryWithCommandList(InCommand, InCommandList, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName, InNameOverride));
}

FToolMenuEntry& FToolMenuSection::AddSeparator(const FName InName)
{
	// Separators with the same name replace each other; those named None do not.
	return AddEntry(FToolMenuEntry::InitSeparator(InName));
}

FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName)
{
	for (FToolMenuEntry& Entry : Blocks)
	{
		if (Entry.Name == InName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

const FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName) const
{
	// Reuses the search above, which changes nothing, so casting away const has no effect on the
	// section.
	return const_cast<FToolMenuSection*>(this)->FindEntry(InName);
}

int32 FToolMenuSection::RemoveEntriesByOwner(const FToolMenuOwner InOwner)
{
	// Without this check an unset owner could match entries that have none, removing what nobody
	// claimed.
	if (!InOwner.IsSet())
	{
		return 0;
	}
	return Blocks.RemoveAll([&InOwner](const FToolMenuEntry& Entry) { return Entry.Owner == InOwner; });
}

bool FToolMenuSection::RemoveEntry(const FName InName)
{
	// Removes all entries with the name, including all nameless ones when InName is None.
	return Blocks.RemoveAll([InName](const FToolMenuEntry& Entry) { return Entry.Name == InName; }) > 0;
}
