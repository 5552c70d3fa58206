// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "zelToolsUeSlateDialog.h"

/** How the FBX export dialog's check-box map and its results are made from the arguments. */
namespace ZelFbxExportOptions
{
	/** The map the dialog edits: the defaults, then every entry of the current values over them. */
	ZELTOOLSUE_API TMap<FString, bool> MakeWorkingOptions(const FZelFbxExportDialogArgs& Args);

	/** A click on a check box stores that box's key with its new state. */
	ZELTOOLSUE_API void ApplyOptionClick(TMap<FString, bool>& WorkingOptions, const FString& OptionKey, bool bChecked);

	/** What the dialog returns when the user started the export with a valid folder. */
	ZELTOOLSUE_API FZelFbxExportDialogResult MakeAcceptedResult(const FString& ExportDir, const FString& Compatibility, const TMap<FString, bool>& WorkingOptions);
}
