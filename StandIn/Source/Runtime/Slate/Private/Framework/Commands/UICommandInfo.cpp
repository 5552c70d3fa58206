/*
 * Builds UI commands and registers them with the input binding manager under their context's name.
 * MakeUICommand_InternalUseOnly turns raw strings into localized texts and an icon name, then
 * hands over to MakeCommandInfo, which fills the command and registers it. Unregistering goes
 * through the same manager.
 */
#include "Framework/Commands/UICommandInfo.h"

#include "Framework/Commands/InputBindingManager.h"

// Static, so all binding contexts share this one delegate.
FBindingContext::FCommandsChanged FBindingContext::CommandsChanged;

FUICommandInfo::FUICommandInfo(const FName InBindingContext)
	: BindingContext(InBindingContext)
{
}

void FUICommandInfo::MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName,
	const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType InUserInterfaceType,
	const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord)
{
	// An empty label is reported, but the command is still created.
	ensureMsgf(!InCommandLabel.IsEmpty(), TEXT("A command needs a label"));
	OutCommand = MakeShareable(new FUICommandInfo(InContext->GetContextName()));
	OutCommand->CommandName = InCommandName;
	OutCommand->Label = InCommandLabel;
	OutCommand->Description = InCommandDesc;
	OutCommand->Icon = InIcon;
	OutCommand->UserInterfaceType = InUserInterfaceType;
	OutCommand->DefaultChords[0] = InDefaultChord;
	OutCommand->DefaultChords[1] = InAlternateDefaultChord;
	// The active chords start out equal to the defaults and are stored apart from them, so one set
	// can change without the other.
	OutCommand->ActiveChords[0] = InDefaultChord;
	OutCommand->ActiveChords[1] = InAlternateDefaultChord;
	// Registration comes last because the manager reads the command's name to look for duplicates.
	FInputBindingManager::Get().CreateInputCommand(InContext, OutCommand.ToSharedRef());
}

void FUICommandInfo::UnregisterCommandInfo(const TSharedRef<FBindingContext>& InContext, const TSharedRef<FUICommandInfo>& InCommand)
{
	FInputBindingManager::Get().RemoveInputCommand(InContext, InCommand);
}

FText FUICommandInfo::GetInputText() const
{
	// The primary chord wins; without a valid one the alternate's text is used, whether or not
	// that chord is valid.
	return ActiveChords[0].IsValidChord() ? ActiveChords[0].GetInputText() : ActiveChords[1].GetInputText();
}

void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace,
	const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName,
	const TCHAR* InDescription, const EUserInterfaceActionType CommandType, const FInputChord& InDefaultChord,
	const FInputChord& InAlternateDefaultChord)
{
	static const FString UICommandsStr(TEXT("UICommands"));
	// A sub-namespace "Foo" gives "UICommands.Foo"; a null or empty one gives plain "UICommands".
	const FString Namespace = InSubNamespace && *InSubNamespace ? UICommandsStr + TEXT(".") + InSubNamespace : UICommandsStr;
	const FText Label = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(FriendlyName, *Namespace, InCommandName);
	const FText Description = FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(InDescription, *Namespace, InCommandNameUnderscoreTooltip);
	// Nothing is inserted between the parts, so DotCommandName must bring its own dot: context
	// "Editor" with ".Save" gives "Editor.Save".
	const FName StyleName(This->GetContextName().ToString() + FString(DotCommandName));
	FUICommandInfo::MakeCommandInfo(This->AsShared(), OutCommand, InCommandName, Label, Description,
		FSlateIcon(This->GetStyleSetName(), StyleName), CommandType, InDefaultChord, InAlternateDefaultChord);
}
