/*
 * Builds a menu as a flat list of blocks in a shared MultiBox, which MakeWidget then hands to a
 * widget for display. Entries, submenus and separators take the command list on top of one stack
 * or the extenders of another, and let those extenders insert their own blocks around a named
 * hook. A section is announced by BeginSection but written lazily: its separator and heading
 * appear when the first block inside it is added. Sections are therefore opened and closed in
 * pairs, and pushes are matched by pops.
 */
#include "Framework/MultiBox/MultiBoxBuilder.h"

#include "Framework/MultiBox/SMultiBoxWidget.h"

FMultiBoxBuilder::FMultiBoxBuilder(const EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection, const TSharedPtr<const FUICommandList>& InCommandList, TSharedPtr<FExtender> InExtender)
	: MultiBox(FMultiBox::Create(InType, bInShouldCloseWindowAfterMenuSelection))
{
	// Both stacks start with one entry, which may be null, and the pop methods refuse to remove
	// it.
	CommandListStack.Add(InCommandList);
	ExtenderStack.Add(InExtender);
}

TSharedRef<SWidget> FMultiBoxBuilder::MakeWidget()
{
	TSharedRef<SMultiBoxWidget> Widget = SNew(SMultiBoxWidget);
	Widget->SetMultiBox(MultiBox);
	return Widget;
}

void FMultiBoxBuilder::PushCommandList(const TSharedRef<const FUICommandList> CommandList)
{
	CommandListStack.Add(CommandList);
}

void FMultiBoxBuilder::PopCommandList()
{
	check(CommandListStack.Num() > 1);
	CommandListStack.Pop();
}

// The base entry may itself be null, so callers must expect a null result even when the stack
// isn't empty.
TSharedPtr<const FUICommandList> FMultiBoxBuilder::GetTopCommandList() const
{
	return CommandListStack.Num() > 0 ? CommandListStack.Last() : TSharedPtr<const FUICommandList>();
}

void FMultiBoxBuilder::PushExtender(TSharedRef<FExtender> InExtender)
{
	ExtenderStack.Add(InExtender);
}

void FMultiBoxBuilder::PopExtender()
{
	check(ExtenderStack.Num() > 1);
	ExtenderStack.Pop();
}

FMenuBuilder::FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender, const bool bInCloseSelfOnly)
	: FMultiBoxBuilder(EMultiBoxType::Menu, bInShouldCloseWindowAfterMenuSelection, InCommandList, InExtender)
	, bCloseSelfOnly(bInCloseSelfOnly)
{
}

// Runs the extenders from the bottom of the stack to the top, so blocks from the base extender
// come first at a given position. A None hook is no anchor and ends the call at once.
void FMenuBuilder::ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	if (InExtensionHook.IsNone())
	{
		return;
	}
	// A copy: extensions may push and pop extenders while they run.
	const TArray<TSharedPtr<FExtender>> Extenders = ExtenderStack;
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			Extender->Apply(InExtensionHook, HookPosition, *this);
		}
	}
}

void FMenuBuilder::BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	// Sections can't nest, because a single set of fields holds the state of the open one.
	checkf(CurrentSectionExtensionHook.IsNone() && !bSectionNeedsToBeApplied, TEXT("BeginSection('%s') inside another section"), *InExtensionHook.ToString());
	// Before extensions run while no section is open, so their blocks land above the separator and
	// heading, and they may open and close a section of their own.
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	bSectionNeedsToBeApplied = true;
	CurrentSectionExtensionHook = InExtensionHook;
	// The heading is evaluated here once, so a bound attribute that changes later doesn't alter
	// it.
	CurrentSectionHeadingText = InHeadingText.Get(FText::GetEmpty());
	// The section is pending by now, so the first block added by a First extension brings out the
	// heading and then sits under it.
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

void FMenuBuilder::EndSection()
{
	// The hook is saved and the state cleared before the After extensions run, so that their
	// blocks fall outside this section and they can begin a new one. If nothing was added since
	// BeginSection, clearing the flag drops the section without a separator or heading.
	const FName SectionHook = CurrentSectionExtensionHook;
	CurrentSectionExtensionHook = NAME_None;
	bSectionNeedsToBeApplied = false;
	CurrentSectionHeadingText = FText::GetEmpty();
	ApplyHook(SectionHook, EExtensionHook::After);
}

void FMenuBuilder::ApplySectionBeginning()
{
	if (!bSectionNeedsToBeApplied)
	{
		return;
	}
	// Cleared before anything is written, so later blocks of the same section don't repeat its
	// beginning.
	bSectionNeedsToBeApplied = false;
	const TArray<TSharedRef<const FMultiBlock>>& Blocks = MultiBox->GetBlocks();
	// No separator goes at the top of a menu or after another one. With a heading set, an empty
	// menu gets just the heading, while a menu ending in an entry gets a separator and then the
	// heading.
	if (Blocks.Num() > 0 && Blocks.Last()->GetType() != EMultiBlockType::Separator)
	{
		MultiBox->AddMultiBlock(MakeShared<FMultiBlock>(FUIAction(), CurrentSectionExtensionHook, EMultiBlockType::Separator));
	}
	if (!CurrentSectionHeadingText.IsEmpty())
	{
		TSharedRef<FMultiBlock> Heading = MakeShared<FMultiBlock>(FUIAction(), CurrentSectionExtensionHook, EMultiBlockType::Heading);
		Heading->LabelOverride = CurrentSectionHeadingText;
		MultiBox->AddMultiBlock(Heading);
	}
}

void FMenuBuilder::AddBlock(TSharedRef<FMultiBlock> InBlock, FName InExtensionHook)
{
	// The section's beginning must come before the Before extensions, or their blocks would be
	// placed above the heading.
	ApplySectionBeginning();
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	MultiBox->AddMultiBlock(InBlock);
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FMenuBuilder::AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, FName InExtensionHook, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const FSlateIcon& InIconOverride, FName InTutorialHighlightName)
{
	// The command list is taken from the stack now, so popping it later doesn't change this entry.
	TSharedRef<FMultiBlock> Block = MakeShared<FMultiBlock>(InCommand, GetTopCommandList(), InExtensionHook, EMultiBlockType::MenuEntry);
	Block->LabelOverride = InLabelOverride;
	Block->ToolTipOverride = InToolTipOverride;
	Block->IconOverride = InIconOverride;
	Block->bShouldCloseWindowAfterMenuSelection = MultiBox->ShouldCloseWindowAfterMenuSelection();
	AddBlock(Block, InExtensionHook);
}

void FMenuBuilder::AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction, FName InExtensionHook,
	const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName, const TAttribute<FText>& InInputBindingOverride)
{
	TSharedRef<FMultiBlock> Block = MakeShared<FMultiBlock>(UIAction, InExtensionHook, EMultiBlockType::MenuEntry);
	// An unset label or tooltip is turned into a set but empty one.
	Block->LabelOverride = InLabel.IsSet() ? InLabel : TAttribute<FText>(FText::GetEmpty());
	Block->ToolTipOverride = InToolTip.IsSet() ? InToolTip : TAttribute<FText>(FText::GetEmpty());
	Block->IconOverride = InIcon;
	Block->UserInterfaceActionType = UserInterfaceActionType;
	Block->ActionList = GetTopCommandList();
	Block->bShouldCloseWindowAfterMenuSelection = MultiBox->ShouldCloseWindowAfterMenuSelection();
	AddBlock(Block, InExtensionHook);
}

void FMenuBuilder::AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu, const bool bInOpenSubMenuOnClick,
	const FSlateIcon& InIcon, const bool bInShouldCloseWindowAfterMenuSelection, FName InExtensionHook, FName InTutorialHighlightName)
{
	TSharedRef<FMultiBlock> Block = MakeShared<FMultiBlock>(FUIAction(), InExtensionHook, EMultiBlockType::MenuEntry);
	Block->LabelOverride = InMenuLabel.IsSet() ? InMenuLabel : TAttribute<FText>(FText::GetEmpty());
	Block->ToolTipOverride = InToolTip.IsSet() ? InToolTip : TAttribute<FText>(FText::GetEmpty());
	Block->IconOverride = InIcon;
	Block->SubMenuDelegate = InSubMenu;
	Block->bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	// A submenu takes this flag from the caller, whereas plain entries copy it from the MultiBox.
	Block->bShouldCloseWindowAfterMenuSelection = bInShouldCloseWindowAfterMenuSelection;
	Block->ActionList = GetTopCommandList();
	// The submenu gets the base extender at the bottom of the stack, not one pushed for the
	// moment.
	Block->SubMenuExtender = ExtenderStack.Num() > 0 ? ExtenderStack[0] : TSharedPtr<FExtender>();
	AddBlock(Block, InExtensionHook);
}

void FMenuBuilder::AddMenuSeparator(FName InExtensionHook)
{
	ApplySectionBeginning();
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	const TArray<TSharedRef<const FMultiBlock>>& Blocks = MultiBox->GetBlocks();
	// Tested after the section beginning and the Before extensions, since either may have just
	// added a separator. The After extensions run whether or not one is added here.
	if (Blocks.Num() > 0 && Blocks.Last()->GetType() != EMultiBlockType::Separator)
	{
		MultiBox->AddMultiBlock(MakeShared<FMultiBlock>(FUIAction(), InExtensionHook, EMultiBlockType::Separator));
	}
	ApplyHook(InExtensionHook, EExtensionHook::After);
}
