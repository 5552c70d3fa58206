// A UI command (label, description, icon, shortcuts) and the binding context that owns it.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/InputChord.h"
#include "Textures/SlateIcon.h"

/** How a command shows in menus and toolbars. */
enum class EUserInterfaceActionType : uint8
{
	/** An action that shows nothing of its state. */
	None,
	/** A button that runs its action. */
	Button,
	/** A button that shows whether it is on or off. */
	ToggleButton,
	/** A button in a group of which one is on. */
	RadioButton,
	/** A check box. */
	Check,
	/** A button with a drop-down arrow. */
	CollapsedButton
};

class FUICommandInfo;

/** A named set of commands, such as an editor's or a plug-in's. */
class SLATE_API FBindingContext : public TSharedFromThis<FBindingContext>
{
public:
	FBindingContext(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
		: ContextName(InContextName), ContextParent(InContextParent), ContextDesc(InContextDesc), StyleSetName(InStyleSetName)
	{
		check(!InContextName.IsNone());
	}
	virtual ~FBindingContext() = default;

	FName GetContextName() const { return ContextName; }
	FName GetContextParent() const { return ContextParent; }
	const FText& GetContextDesc() const { return ContextDesc; }
	/** The style set the icons of the context's commands come from. */
	FName GetStyleSetName() const { return StyleSetName; }

	/** Raised when a context's commands are registered or unregistered. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FCommandsChanged, const FBindingContext&);
	static FCommandsChanged CommandsChanged;

private:
	FName ContextName;
	FName ContextParent;
	FText ContextDesc;
	FName StyleSetName;
};

class SLATE_API FUICommandInfo
{
	friend class FInputBindingManager;

public:
	FUICommandInfo(const FName InBindingContext);

	/** Makes a command in a context and registers it with the input binding manager. */
	static void MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName,
		const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType InUserInterfaceType,
		const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord = FInputChord());

	/** Removes a command from the input binding manager and releases it. */
	static void UnregisterCommandInfo(const TSharedRef<FBindingContext>& InContext, const TSharedRef<FUICommandInfo>& InCommand);

	FName GetCommandName() const { return CommandName; }
	const FText& GetLabel() const { return Label; }
	const FText& GetDescription() const { return Description; }
	const FSlateIcon& GetIcon() const { return Icon; }
	EUserInterfaceActionType GetUserInterfaceType() const { return UserInterfaceType; }
	FName GetBindingContext() const { return BindingContext; }
	const FInputChord& GetDefaultChord(const EMultipleKeyBindingIndex InChordIndex) const { return DefaultChords[static_cast<int32>(InChordIndex)]; }
	const FInputChord& GetActiveChord(const EMultipleKeyBindingIndex InChordIndex) const { return ActiveChords[static_cast<int32>(InChordIndex)]; }
	bool HasActiveChord(const FInputChord InChord) const { return InChord.IsValidChord() && (ActiveChords[0] == InChord || ActiveChords[1] == InChord); }
	/** The shortcut as the user reads it; empty when the command has none. */
	FText GetInputText() const;

private:
	FName CommandName;
	FName BindingContext;
	FText Label;
	FText Description;
	FSlateIcon Icon;
	EUserInterfaceActionType UserInterfaceType = EUserInterfaceActionType::Button;
	FInputChord DefaultChords[2];
	FInputChord ActiveChords[2];
};

/** Used by UI_COMMAND: makes a command with localised texts and the context's icon "<Context>.<Command>". */
SLATE_API void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace,
	const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName,
	const TCHAR* InDescription, const EUserInterfaceActionType CommandType, const FInputChord& InDefaultChord,
	const FInputChord& InAlternateDefaultChord = FInputChord());

/** Declares a command inside RegisterCommands; LOCTEXT_NAMESPACE gives the texts' sub-namespace. */
#define UI_COMMAND(CommandId, FriendlyName, InDescription, CommandType, InDefaultChord, ...) \
	MakeUICommand_InternalUseOnly(this, CommandId, TEXT(LOCTEXT_NAMESPACE), TEXT(#CommandId), TEXT(#CommandId) TEXT("_ToolTip"), "." #CommandId, TEXT(FriendlyName), TEXT(InDescription), CommandType, InDefaultChord, ##__VA_ARGS__);
