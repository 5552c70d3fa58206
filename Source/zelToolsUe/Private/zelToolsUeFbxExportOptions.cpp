// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeFbxExportOptions.h"

namespace ZelFbxExportOptions
{
	TMap<FString, bool> MakeWorkingOptions(const FZelFbxExportDialogArgs& Args)
	{
		TMap<FString, bool> WorkingOptions = Args.DefaultOptionValues;
		for (const TPair<FString, bool>& Option : Args.OptionValues)
		{
			// Add replaces a pair whose key matches without regard to case, key letters included.
			WorkingOptions.Add(Option.Key, Option.Value);
		}
		return WorkingOptions;
	}

	void ApplyOptionClick(TMap<FString, bool>& WorkingOptions, const FString& OptionKey, bool bChecked)
	{
		WorkingOptions.Add(OptionKey, bChecked);
	}

	FZelFbxExportDialogResult MakeAcceptedResult(const FString& ExportDir, const FString& Compatibility, const TMap<FString, bool>& WorkingOptions)
	{
		FZelFbxExportDialogResult Result;
		Result.bAccepted = true;
		Result.ExportDir = ExportDir;
		Result.FbxExportCompatibility = Compatibility;
		Result.BoolOptions = WorkingOptions;
		return Result;
	}
}
