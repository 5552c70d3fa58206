/*
 * Answers dialogs without drawing them: Show passes the request to the shared answerer, settles
 * the result and appends the finished dialog to the shared records.
 */
#include "DesktopPlatformDialogs.h"

FDesktopPlatformDialogs::FAnswerFunction& FDesktopPlatformDialogs::GetAnswerer()
{
	static FAnswerFunction Answerer;
	return Answerer;
}

TArray<FDesktopPlatformDialogs::FRecord>& FDesktopPlatformDialogs::GetRecords()
{
	static TArray<FRecord> Records;
	return Records;
}

bool FDesktopPlatformDialogs::Show(FRecord& Dialog, TArray<FString>& OutChosen)
{
	OutChosen.Reset();
	TArray<FString> Chosen;
	const FAnswerFunction& Answerer = GetAnswerer();
	const bool bAccepted = Answerer && Answerer(Dialog, Chosen);
	Dialog.Chosen = bAccepted ? Chosen : TArray<FString>();
	// Accepting without naming a path ends like a cancelled dialog.
	Dialog.bResult = bAccepted && Dialog.Chosen.Num() > 0;
	if (Dialog.bResult)
	{
		OutChosen = Dialog.Chosen;
	}
	GetRecords().Add(Dialog);
	return Dialog.bResult;
}
