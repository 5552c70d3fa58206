// Copyright 青石鹤. All Rights Reserved.

// The modal "FBX 导出设置" window: output folder, check-box options, FBX compatibility, and the
// buttons that start the export or leave it. The result holder starts out as the cancelled
// answer; only a successful start-export overwrites it.

#include "zelToolsUeSlateDialog.h"

#include "CoreGlobals.h"
#include "DesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "HAL/FileManager.h"
#include "IDesktopPlatform.h"
#include "Misc/App.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "zelToolsUeFbxExportOptions.h"

namespace
{
	// ShowFbxExportSettingsDialog hosts an SFbxExportSettingsDialog in a modal window, waits until
	// it closes and returns a copy of the result object that both hold. Until then, edits live in
	// the widget's working state: the text box, SelectedCompat and WorkingOptionValues. Handlers
	// change those fields, while the check boxes, compatibility label and error line read them
	// back through bound getters, so no handler has to refresh them. OnAccept validates the folder
	// before copying the working state into the result. The widget must receive its window before
	// the modal loop starts, because the buttons close it through that reference.
	const TCHAR* const FallbackCompat = TEXT("FBX_2020");

	/** The first non-null item equal to Text without regard to case, or null. */
	TSharedPtr<FString> FindCompatItem(const TArray<TSharedPtr<FString>>& Items, const FString& Text)
	{
		for (const TSharedPtr<FString>& Item : Items)
		{
			if (Item.IsValid() && Item->Equals(Text, ESearchCase::IgnoreCase))
			{
				return Item;
			}
		}
		return nullptr;
	}
}

// Args is copied in Construct and not modified by the handlers, so the starting and default values
// stay available however much the user edits. Pending edits are kept apart from Result, which is
// why leaving the window needs no undo.
class SFbxExportSettingsDialog : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SFbxExportSettingsDialog)
		{
		}
		SLATE_ARGUMENT(FZelFbxExportDialogArgs, Args)
		SLATE_ARGUMENT(TSharedPtr<FZelFbxExportDialogResult>, Result)
	SLATE_END_ARGS()

	virtual ~SFbxExportSettingsDialog() override = default;

	void Construct(const FArguments& InArgs);

	FZelFbxExportDialogArgs Args;
	TSharedPtr<FZelFbxExportDialogResult> Result;
	TSharedPtr<SEditableTextBox> ExportDirTextBox;
	// The combo box keeps a pointer to this array rather than a copy, so the array must live as
	// long as the widget and is filled before MakeOptionsBlock runs.
	TArray<TSharedPtr<FString>> CompatItems;
	// Points at an element of CompatItems, not at an equal string made elsewhere, because the
	// combo box identifies its items by shared pointer.
	TSharedPtr<FString> SelectedCompat;
	TMap<FString, bool> WorkingOptionValues;
	// Weak because the window already owns this widget through its content; a strong pointer back
	// would form a cycle that keeps both alive.
	TWeakPtr<SWindow> Window;
	// Empty means no error: the same field supplies the message and, through GetErrorVisibility,
	// decides whether the line is shown.
	FText ErrorText;

private:
	TSharedRef<SWidget> MakeSection(const FString& Title, const TSharedRef<SWidget>& Content) const;
	TSharedRef<SWidget> MakeOutputDirRow();
	TSharedRef<SWidget> MakeOptionsBlock();
	TSharedRef<SWidget> MakeButtonRow();

	FReply OnAccept();
	FReply OnBrowse();
	FReply OnRestoreDefaults();
	FReply OnCancel();
	void CloseWindow();

	void OnExportDirTextChanged(const FText& NewText);
	void OnExportDirTextCommitted(const FText& NewText, ETextCommit::Type CommitType);
	void OnCompatSelectionChanged(TSharedPtr<FString> NewSelection, ESelectInfo::Type SelectInfo);
	void OnOptionCheckStateChanged(ECheckBoxState NewState, FString OptionKey);

	ECheckBoxState GetOptionCheckState(FString OptionKey) const;
	FText GetSelectedCompatText() const;
	FText GetErrorText() const;
	EVisibility GetErrorVisibility() const;
	TSharedRef<SWidget> MakeCompatItemWidget(TSharedPtr<FString> Item) const;
};

void SFbxExportSettingsDialog::Construct(const FArguments& InArgs)
{
	Args = InArgs._Args;
	Result = InArgs._Result;

	WorkingOptionValues = ZelFbxExportOptions::MakeWorkingOptions(Args);

	// Prefills the values from the arguments but leaves bAccepted alone, so building the widget
	// never counts as an acceptance.
	if (Result.IsValid())
	{
		Result->ExportDir = Args.ExportDir;
		Result->FbxExportCompatibility = Args.Compat;
		Result->BoolOptions = Args.OptionValues;
	}

	for (const FString& Option : Args.CompatOptions)
	{
		CompatItems.Add(MakeShared<FString>(Option));
	}
	// The list must hold at least one entry, since CompatItems[0] is read unconditionally just
	// below.
	if (CompatItems.IsEmpty())
	{
		CompatItems.Add(MakeShared<FString>(FallbackCompat));
	}

	// The first entry is the default, replaced only when Args.Compat matches an item. With items
	// FBX_2018 and FBX_2020, "fbx_2020" selects the second, while an unknown name leaves FBX_2018
	// selected.
	SelectedCompat = CompatItems[0];
	if (TSharedPtr<FString> Match = FindCompatItem(CompatItems, Args.Compat))
	{
		SelectedCompat = Match;
	}

	ChildSlot
	[
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			MakeSection(TEXT("输出目录"), MakeOutputDirRow())
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			MakeSection(TEXT("FBX 导出选项"), MakeOptionsBlock())
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(STextBlock)
			.Text(this, &SFbxExportSettingsDialog::GetErrorText)
			.ColorAndOpacity(FLinearColor(1.0f, 0.35f, 0.35f, 1.0f))
			.Visibility(this, &SFbxExportSettingsDialog::GetErrorVisibility)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
		[
			MakeButtonRow()
		]
	];
}

TSharedRef<SWidget> SFbxExportSettingsDialog::MakeSection(const FString& Title, const TSharedRef<SWidget>& Content) const
{
	return SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
		[
			SNew(STextBlock)
			.Text(FText::FromString(Title))
			.Font(FCoreStyle::GetDefaultFontStyle("Bold", 9))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			SNew(SBorder)
			.BorderImage(FAppStyle::GetBrush("Border"))
			.BorderBackgroundColor(FLinearColor(0.5f, 0.5f, 0.5f, 0.12f))
			.Padding(8.0f)
			[
				Content
			]
		];
}

TSharedRef<SWidget> SFbxExportSettingsDialog::MakeOutputDirRow()
{
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		.VAlign(VAlign_Center)
		[
			SAssignNew(ExportDirTextBox, SEditableTextBox)
			.Text(FText::FromString(Args.ExportDir))
			.SelectAllTextWhenFocused(true)
			.OnTextChanged(this, &SFbxExportSettingsDialog::OnExportDirTextChanged)
			.OnTextCommitted(this, &SFbxExportSettingsDialog::OnExportDirTextCommitted)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
		[
			SNew(SButton)
			.Text(FText::FromString(TEXT("浏览...")))
			.OnClicked(this, &SFbxExportSettingsDialog::OnBrowse)
		];
}

TSharedRef<SWidget> SFbxExportSettingsDialog::MakeOptionsBlock()
{
	TSharedRef<SVerticalBox> Block = SNew(SVerticalBox);

	// Keys and labels are parallel arrays. Taking the shorter length keeps both indexes in range:
	// 5 keys with 4 labels give 4 check boxes, and the fifth key gets none.
	const int32 OptionCount = FMath::Min(Args.OptionKeys.Num(), Args.OptionLabels.Num());
	if (OptionCount > 0)
	{
		TSharedRef<SUniformGridPanel> Grid = SNew(SUniformGridPanel).SlotPadding(FMargin(6.0f, 3.0f, 6.0f, 3.0f));
		for (int32 Index = 0; Index < OptionCount; ++Index)
		{
			// A copy, because the lambda and the click delegate below are called long after this
			// loop has ended.
			const FString OptionKey = Args.OptionKeys[Index];
			// Arguments are column, then row, which fills two columns from left to right: index 0
			// goes to (0,0), 1 to (1,0), 2 to (0,1) and 3 to (1,1).
			Grid->AddSlot(Index % 2, Index / 2)
			[
				SNew(SCheckBox)
				.IsChecked_Lambda([this, OptionKey]() { return GetOptionCheckState(OptionKey); })
				.OnCheckStateChanged(this, &SFbxExportSettingsDialog::OnOptionCheckStateChanged, OptionKey)
				[
					SNew(STextBlock).Text(FText::FromString(Args.OptionLabels[Index]))
				]
			];
		}
		Block->AddSlot().AutoHeight()[Grid];
	}

	Block->AddSlot()
		.AutoHeight()
		.Padding(FMargin(6.0f, 8.0f, 0.0f, 0.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(FMargin(0.0f, 0.0f, 8.0f, 0.0f))
			[
				SNew(STextBlock).Text(FText::FromString(TEXT("FBX 版本兼容")))
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SNew(SComboBox<TSharedPtr<FString>>)
				.OptionsSource(&CompatItems)
				.InitiallySelectedItem(SelectedCompat)
				.OnGenerateWidget(this, &SFbxExportSettingsDialog::MakeCompatItemWidget)
				.OnSelectionChanged(this, &SFbxExportSettingsDialog::OnCompatSelectionChanged)
				[
					SNew(STextBlock).Text(this, &SFbxExportSettingsDialog::GetSelectedCompatText)
				]
			]
		];

	return Block;
}

TSharedRef<SWidget> SFbxExportSettingsDialog::MakeButtonRow()
{
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			SNew(SButton)
			.Text(FText::FromString(TEXT("恢复默认")))
			.OnClicked(this, &SFbxExportSettingsDialog::OnRestoreDefaults)
		]
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		[
			SNew(SSpacer)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
		[
			SNew(SButton)
			.Text(FText::FromString(TEXT("取消")))
			.OnClicked(this, &SFbxExportSettingsDialog::OnCancel)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
		[
			SNew(SButton)
			.Text(FText::FromString(TEXT("开始导出")))
			.OnClicked(this, &SFbxExportSettingsDialog::OnAccept)
		];
}

// Runs for the start button and for Enter in the folder box. Both failure paths set ErrorText and
// return before Result is touched, so the window stays open and the user can correct the folder.
FReply SFbxExportSettingsDialog::OnAccept()
{
	FString Folder = ExportDirTextBox.IsValid() ? ExportDirTextBox->GetText().ToString() : FString();
	Folder.TrimStartAndEndInline();
	// Strips one pair of quotes, as found around a pasted path: "D:\Out" with its quotes is 8
	// characters, and Mid(1, 6) leaves D:\Out. The length test keeps a lone quote, which both
	// starts and ends with a quote, from asking for a negative count. An empty quoted pair becomes
	// empty and is rejected below.
	if (Folder.Len() >= 2 && Folder.StartsWith(TEXT("\"")) && Folder.EndsWith(TEXT("\"")))
	{
		Folder = Folder.Mid(1, Folder.Len() - 2);
	}

	if (Folder.IsEmpty())
	{
		ErrorText = FText::FromString(TEXT("请先填写或选择输出目录。"));
		return FReply::Handled();
	}

	IFileManager& FileManager = IFileManager::Get();
	// The folder is created only if it doesn't exist yet; the true argument also creates missing
	// parent folders. This happens before the result is written, so an accepted folder existed or
	// was created at that moment.
	if (!FileManager.DirectoryExists(*Folder) && !FileManager.MakeDirectory(*Folder, true))
	{
		ErrorText = FText::FromString(FString::Printf(TEXT("无法创建目录：%s"), *Folder));
		return FReply::Handled();
	}

	// The result must be complete before CloseWindow, since closing lets the waiting caller go on
	// to read it.
	if (Result.IsValid())
	{
		*Result = ZelFbxExportOptions::MakeAcceptedResult(Folder, SelectedCompat.IsValid() ? *SelectedCompat : FString(), WorkingOptionValues);
	}
	CloseWindow();
	return FReply::Handled();
}

FReply SFbxExportSettingsDialog::OnBrowse()
{
	IDesktopPlatform* DesktopPlatform = FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).Get();
	if (!DesktopPlatform)
	{
		ErrorText = FText::FromString(TEXT("取不到 DesktopPlatform，无法打开目录选择框。"));
		return FReply::Handled();
	}

	// The picker starts in the folder passed to the dialog if that exists on disk, otherwise in
	// the project folder.
	const FString StartFolder = FPaths::DirectoryExists(Args.ExportDir) ? Args.ExportDir : FPaths::ProjectDir();
	const void* ParentWindowHandle = FSlateApplication::Get().FindBestParentWindowHandleForDialogs(Window.Pin(), ESlateParentWindowSearchMethod::ActiveWindow);

	FString ChosenFolder;
	// Dismissing the picker returns false, which leaves both the typed folder and the current
	// error as they were.
	if (DesktopPlatform->OpenDirectoryDialog(ParentWindowHandle, TEXT("选择 FBX 输出目录"), StartFolder, ChosenFolder) && ExportDirTextBox.IsValid())
	{
		ExportDirTextBox->SetText(FText::FromString(ChosenFolder));
		ErrorText = FText::GetEmpty();
	}
	return FReply::Handled();
}

// Resets only the widget's working state; nothing reaches Result until OnAccept runs.
FReply SFbxExportSettingsDialog::OnRestoreDefaults()
{
	if (ExportDirTextBox.IsValid())
	{
		ExportDirTextBox->SetText(FText::FromString(Args.DefaultExportDir));
	}
	// Replaces the whole map instead of merging, so an option without an entry in the defaults
	// shows as unchecked afterwards.
	WorkingOptionValues = Args.DefaultOptionValues;
	// If the default compatibility isn't among the offered items, the current selection is kept,
	// so SelectedCompat still points into CompatItems.
	if (TSharedPtr<FString> Match = FindCompatItem(CompatItems, Args.DefaultCompat))
	{
		SelectedCompat = Match;
	}
	ErrorText = FText::GetEmpty();
	return FReply::Handled();
}

FReply SFbxExportSettingsDialog::OnCancel()
{
	if (Result.IsValid())
	{
		Result->bAccepted = false;
	}
	CloseWindow();
	return FReply::Handled();
}

// Requesting destruction of the window is what ends the modal loop in ShowFbxExportSettingsDialog.
// If the window is already gone, the weak pointer pins to null and nothing happens.
void SFbxExportSettingsDialog::CloseWindow()
{
	if (const TSharedPtr<SWindow> HostWindow = Window.Pin())
	{
		HostWindow->RequestDestroyWindow();
	}
}

void SFbxExportSettingsDialog::OnExportDirTextChanged(const FText& /*NewText*/)
{
	ErrorText = FText::GetEmpty();
}

void SFbxExportSettingsDialog::OnExportDirTextCommitted(const FText& /*NewText*/, ETextCommit::Type CommitType)
{
	// Commits also occur when the box loses focus, for example on a click elsewhere in the window;
	// only Enter may start the export.
	if (CommitType == ETextCommit::OnEnter)
	{
		OnAccept();
	}
}

void SFbxExportSettingsDialog::OnCompatSelectionChanged(TSharedPtr<FString> NewSelection, ESelectInfo::Type /*SelectInfo*/)
{
	// A cleared selection arrives as null and is ignored, so the last valid choice remains.
	if (NewSelection.IsValid())
	{
		SelectedCompat = NewSelection;
	}
}

void SFbxExportSettingsDialog::OnOptionCheckStateChanged(ECheckBoxState NewState, FString OptionKey)
{
	ZelFbxExportOptions::ApplyOptionClick(WorkingOptionValues, OptionKey, NewState == ECheckBoxState::Checked);
}

ECheckBoxState SFbxExportSettingsDialog::GetOptionCheckState(FString OptionKey) const
{
	// A key missing from the map counts as unchecked, so the map needn't hold an entry for every
	// key.
	const bool* Value = WorkingOptionValues.Find(OptionKey);
	return Value && *Value ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

FText SFbxExportSettingsDialog::GetSelectedCompatText() const
{
	return SelectedCompat.IsValid() ? FText::FromString(*SelectedCompat) : FText::GetEmpty();
}

FText SFbxExportSettingsDialog::GetErrorText() const
{
	return ErrorText;
}

EVisibility SFbxExportSettingsDialog::GetErrorVisibility() const
{
	// Collapsed takes up no layout space, so the autosized window grows only while there is a
	// message to show.
	return ErrorText.IsEmpty() ? EVisibility::Collapsed : EVisibility::Visible;
}

TSharedRef<SWidget> SFbxExportSettingsDialog::MakeCompatItemWidget(TSharedPtr<FString> Item) const
{
	return SNew(STextBlock).Text(Item.IsValid() ? FText::FromString(*Item) : FText::GetEmpty());
}

FZelFbxExportDialogResult UZelSlateDialogLibrary::ShowFbxExportSettingsDialog(const FZelFbxExportDialogArgs& InArgs)
{
	TSharedPtr<FZelFbxExportDialogResult, ESPMode::ThreadSafe> Result = MakeShared<FZelFbxExportDialogResult, ESPMode::ThreadSafe>();
	Result->ExportDir = InArgs.ExportDir;
	Result->FbxExportCompatibility = InArgs.Compat;
	Result->BoolOptions = InArgs.OptionValues;

	// With nobody present to answer, a modal window would block the script indefinitely, so the
	// prefilled result is returned instead. This and the Slate check below must come before any
	// widget is created.
	if (GIsRunningUnattendedScript || FApp::IsUnattended())
	{
		UE_LOG(LogTemp, Warning, TEXT("[zelToolsUe] 当前是 unattended 脚本模式，模态窗口不可用，FBX 导出设置按取消处理。"));
		return *Result;
	}
	if (!FSlateApplication::IsInitialized())
	{
		UE_LOG(LogTemp, Warning, TEXT("[zelToolsUe] Slate 未初始化，无法弹出 FBX 导出设置窗口。"));
		return *Result;
	}

	TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(FText::FromString(TEXT("FBX 导出设置")))
		.SizingRule(ESizingRule::Autosized)
		.SupportsMaximize(false)
		.SupportsMinimize(false)
		.AutoCenter(EAutoCenter::PreferredWorkArea);

	TSharedRef<SFbxExportSettingsDialog> Dialog = SNew(SFbxExportSettingsDialog)
		.Args(InArgs)
		.Result(Result);

	Window->SetContent(
		SNew(SBox)
		.Padding(14.0f)
		.MinDesiredWidth(640.0f)
		[
			Dialog
		]);

	// Must come before AddModalWindow, which doesn't return until the window closes. Without it,
	// CloseWindow would find no window and the buttons could not end the dialog.
	Dialog->Window = Window;

	FSlateApplication::Get().AddModalWindow(Window, FSlateApplication::Get().GetActiveTopLevelWindow(), false);

	return *Result;
}
