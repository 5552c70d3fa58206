// FMenuBuilder: builds a menu block by block, applying the extender at every hook it names.
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBox.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Misc/Attribute.h"

class SWidget;

class SLATE_API FMultiBoxBuilder
{
public:
	FMultiBoxBuilder(const EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection, const TSharedPtr<const FUICommandList>& InCommandList, TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>());
	virtual ~FMultiBoxBuilder() = default;

	/** Entries added from now on run their commands through this list. */
	void PushCommandList(const TSharedRef<const FUICommandList> CommandList);
	void PopCommandList();
	TSharedPtr<const FUICommandList> GetTopCommandList() const;

	void PushExtender(TSharedRef<FExtender> InExtender);
	void PopExtender();

	/** The menu as built so far. */
	TSharedRef<FMultiBox> GetMultiBox() const { return MultiBox; }

	/** The widget that shows the menu (an SMultiBoxWidget). */
	TSharedRef<SWidget> MakeWidget();

protected:
	/** Runs the extensions at a hook. */
	virtual void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition) = 0;

	TArray<TSharedPtr<const FUICommandList>> CommandListStack;
	TArray<TSharedPtr<FExtender>> ExtenderStack;
	TSharedRef<FMultiBox> MultiBox;
};

class SLATE_API FMenuBuilder : public FMultiBoxBuilder
{
public:
	FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList, TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>(), const bool bInCloseSelfOnly = false);

	/**
	 * Starts a section. Extensions before the hook run first; the heading shows only once the
	 * section gets an entry, so a section that stays empty draws nothing.
	 */
	void BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText = TAttribute<FText>());
	/** Ends the section; extensions after its hook run. */
	void EndSection();

	/** An entry that runs a command through the command list in use. */
	void AddMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, FName InExtensionHook = NAME_None, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const FSlateIcon& InIconOverride = FSlateIcon(), FName InTutorialHighlightName = NAME_None);

	/** An entry that runs its own action. */
	void AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction, FName InExtensionHook = NAME_None,
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None,
		const TAttribute<FText>& InInputBindingOverride = TAttribute<FText>());

	/** An entry that opens a sub-menu; the delegate builds the sub-menu each time it opens. */
	void AddSubMenu(const TAttribute<FText>& InMenuLabel, const TAttribute<FText>& InToolTip, const FNewMenuDelegate& InSubMenu, const bool bInOpenSubMenuOnClick = false,
		const FSlateIcon& InIcon = FSlateIcon(), const bool bInShouldCloseWindowAfterMenuSelection = true, FName InExtensionHook = NAME_None, FName InTutorialHighlightName = NAME_None);

	void AddMenuSeparator(FName InExtensionHook = NAME_None);
	void AddSeparator(FName InExtensionHook = NAME_None) { AddMenuSeparator(InExtensionHook); }

	/** The heading of the section being built, shown above its first entry. */
	FText GetCurrentSectionHeading() const { return CurrentSectionHeadingText; }

protected:
	virtual void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition) override;

private:
	/** Puts the pending section's separator and heading in place before its first block. */
	void ApplySectionBeginning();
	void AddBlock(TSharedRef<FMultiBlock> InBlock, FName InExtensionHook);

	bool bCloseSelfOnly;
	bool bSectionNeedsToBeApplied = false;
	FName CurrentSectionExtensionHook;
	FText CurrentSectionHeadingText;
};
