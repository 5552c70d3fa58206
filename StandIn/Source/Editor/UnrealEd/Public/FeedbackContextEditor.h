// FFeedbackContextEditor: the editor's feedback context (GWarn while the editor runs). Its slow
// tasks open the slow-task progress window; Slate draws no window in the stand-in, so every window
// is recorded and whoever scripts the user is given the window each time it repaints.
#pragma once

#include "CoreMinimal.h"
#include "Misc/FeedbackContext.h"

class UNREALED_API FFeedbackContextEditor : public FFeedbackContext
{
public:
	/** One slow-task progress window, from its opening to its closing. */
	struct FWindowRecord
	{
		FString Title;
		bool bShowCancelButton = false;
		/** The status text of every repaint, in order. */
		TArray<FString> Frames;
		bool bCancelPressed = false;
		bool bClosed = false;
	};

	typedef TFunction<void(FFeedbackContextEditor& /*Context*/, const FWindowRecord& /*Window*/)> FUserFunction;

	void BeginSlowTask(const FText& Task, bool ShowProgressDialog, bool bShowCancelButton = false) override;
	void EndSlowTask() override;
	void StatusUpdate(int32 Numerator, int32 Denominator, const FText& StatusText) override;
	void StatusForceUpdate(int32 Numerator, int32 Denominator, const FText& StatusText) override { StatusUpdate(Numerator, Denominator, StatusText); }
	bool ReceivedUserCancel() override;

	/** The Cancel button of the open progress window was pressed (ignored when the window has none). */
	void OnUserCancel();

	/** Whoever acts in the progress window while it repaints; unbound, nobody presses anything. */
	static FUserFunction& GetUser();
	static TArray<FWindowRecord>& GetRecords();

private:
	/** Index of the open window in the records, INDEX_NONE when none is open. */
	int32 OpenWindow = INDEX_NONE;
	int32 WindowDepth = 0;
};
