/*
 * Builds a modal Slate dialog, runs it to its end and keeps what happened for later queries.
 * ShowTestDialog resets one static FDialogState, builds widgets whose lambdas read and write that
 * state, and blocks until the window closes. GetDialogEvents and GetDialogText then read the same
 * state, so they describe the latest dialog until the next call resets it. With one state for the
 * whole process, two dialogs open at once would mix their data. The remaining functions pass file
 * operations straight to the engine.
 */
#include "DialogTestLibrary.h"

#include "DesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/FileManager.h"
#include "IDesktopPlatform.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Indexed directly by ETextCommit::Type, so the order must match the enum's values; 1 gives
	// OnEnter.
	const TCHAR* const GCommitNames[] = { TEXT("Default"), TEXT("OnEnter"), TEXT("OnUserMovedFocus"), TEXT("OnCleared") };
	// Indexed by ESelectInfo::Type in the same way; 3 gives Direct, a selection made by code.
	const TCHAR* const GSelectInfoNames[] = { TEXT("OnKeyPress"), TEXT("OnNavigation"), TEXT("OnMouseClick"), TEXT("Direct") };

	struct FDialogState
	{
		TArray<FString> Events;
		FText Text;
		ECheckBoxState CheckState = ECheckBoxState::Unchecked;
		TArray<TSharedPtr<FString>> Options;
		TSharedPtr<FString> Selected;
		FString Result;
	};

	FDialogState& GetState()
	{
		static FDialogState State;
		return State;
	}

	// Stores the result before asking the window to close, so ShowTestDialog finds it once the
	// modal call returns. If the window has already gone, only the result is stored.
	FReply CloseWith(const TWeakPtr<SWindow>& WeakWindow, const TCHAR* Result)
	{
		GetState().Result = Result;
		if (const TSharedPtr<SWindow> Window = WeakWindow.Pin())
		{
			Window->RequestDestroyWindow();
		}
		return FReply::Handled();
	}
}

FString UDialogTestLibrary::ShowTestDialog(const FString& Title, const FString& InitialText)
{
	FDialogState& State = GetState();
	// Assigning a fresh value clears the previous events and choices while the object keeps its
	// address, so State and the combo box's pointer to Options stay valid.
	State = FDialogState();
	State.Text = FText::FromString(InitialText);
	for (const TCHAR* Option : { TEXT("Alpha"), TEXT("Beta"), TEXT("Gamma") })
	{
		State.Options.Add(MakeShared<FString>(Option));
	}
	State.Selected = State.Options[0];
	// Stays in place unless CloseWith overwrites it, which is how closing by the title bar is told
	// from the two buttons.
	State.Result = TEXT("Closed");

	const TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(Title)).SizingRule(ESizingRule::Autosized);
	// The button lambdas are owned by widgets inside the window, so a strong pointer in them would
	// form a cycle and keep the window alive.
	const TWeakPtr<SWindow> WeakWindow = Window;
	Window->SetContent(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SEditableTextBox)
			.Text_Lambda([]() { return GetState().Text; })
			.SelectAllTextWhenFocused(true)
			.OnTextChanged_Lambda([](const FText& Text) { GetState().Events.Add(TEXT("TextChanged:") + Text.ToString()); })
			.OnTextCommitted_Lambda([](const FText& Text, ETextCommit::Type CommitType)
			{
				// Typing only records an event; the stored text, and the label built from it,
				// change on a commit or after a successful Browse.
				GetState().Text = Text;
				GetState().Events.Add(FString::Printf(TEXT("TextCommitted:%s:%s"), *Text.ToString(), GCommitNames[CommitType]));
			})
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SCheckBox)
			.IsChecked_Lambda([]() { return GetState().CheckState; })
			.OnCheckStateChanged_Lambda([](ECheckBoxState NewState)
			{
				GetState().CheckState = NewState;
				GetState().Events.Add(NewState == ECheckBoxState::Checked ? TEXT("CheckStateChanged:Checked") : TEXT("CheckStateChanged:Unchecked"));
			})
			[
				SNew(STextBlock).Text(FText::FromString(TEXT("Overwrite")))
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SComboBox<TSharedPtr<FString>>)
			.OptionsSource(&State.Options)
			.InitiallySelectedItem(State.Selected)
			.OnGenerateWidget_Lambda([](TSharedPtr<FString> Item) { return SNew(STextBlock).Text(FText::FromString(*Item)); })
			.OnSelectionChanged_Lambda([](TSharedPtr<FString> Item, ESelectInfo::Type SelectInfo)
			{
				GetState().Selected = Item;
				// The item may be null, so it is tested before its name is read.
				GetState().Events.Add(FString::Printf(TEXT("SelectionChanged:%s:%s"), Item ? **Item : TEXT(""), GSelectInfoNames[SelectInfo]));
			})
			[
				SNew(STextBlock).Text_Lambda([]() { return FText::FromString(GetState().Selected ? *GetState().Selected : FString()); })
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(STextBlock)
			.Text_Lambda([]() { return FText::FromString(TEXT("Will overwrite ") + GetState().Text.ToString()); })
			.Visibility_Lambda([]() { return GetState().CheckState == ECheckBoxState::Checked ? EVisibility::Visible : EVisibility::Collapsed; })
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot().AutoWidth()
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Browse...")))
				.OnClicked_Lambda([WeakWindow]()
				{
					FString Folder;
					const void* Parent = FSlateApplication::Get().FindBestParentWindowHandleForDialogs(nullptr, ESlateParentWindowSearchMethod::ActiveWindow);
					if (FDesktopPlatformModule::Get()->OpenDirectoryDialog(Parent, TEXT("Choose a folder"), GetState().Text.ToString(), Folder))
					{
						GetState().Text = FText::FromString(Folder);
					}
					// Recorded even when OpenDirectoryDialog returns false, so a cancelled Browse
					// leaves an event too.
					GetState().Events.Add(TEXT("Browse:") + Folder);
					return FReply::Handled();
				})
			]
			+ SHorizontalBox::Slot().AutoWidth()
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("OK")))
				.OnClicked_Lambda([WeakWindow]() { return CloseWith(WeakWindow, TEXT("OK")); })
			]
			+ SHorizontalBox::Slot().AutoWidth()
			[
				SNew(SButton)
				.Text(FText::FromString(TEXT("Cancel")))
				.OnClicked_Lambda([WeakWindow]() { return CloseWith(WeakWindow, TEXT("Cancel")); })
			]
		]);

	// Does not return until the window closes; the widgets' lambdas run inside this call, and
	// Result is final only after it.
	FSlateApplication::Get().AddModalWindow(Window, nullptr, false);
	return State.Result;
}

TArray<FString> UDialogTestLibrary::GetDialogEvents()
{
	return GetState().Events;
}

FString UDialogTestLibrary::GetDialogText()
{
	return GetState().Text.ToString();
}

bool UDialogTestLibrary::MakeDirectory(const FString& Path, bool bTree)
{
	return IFileManager::Get().MakeDirectory(*Path, bTree);
}

bool UDialogTestLibrary::DirectoryExists(const FString& Path)
{
	return FPaths::DirectoryExists(Path);
}

bool UDialogTestLibrary::SaveStringToFile(const FString& Text, const FString& Filename)
{
	return FFileHelper::SaveStringToFile(Text, *Filename);
}
