/*
 * Keeps slow-task progress windows as records in one static list. The outermost task that asks for
 * a dialog adds a record, and each status update appends a frame to it and calls the user
 * function, if one is set. That function can press cancel through OnUserCancel, which
 * ReceivedUserCancel then reports to the running task.
 */
#include "FeedbackContextEditor.h"

#include "Internationalization/Text.h"

FFeedbackContextEditor::FUserFunction& FFeedbackContextEditor::GetUser()
{
	static FUserFunction User;
	return User;
}

TArray<FFeedbackContextEditor::FWindowRecord>& FFeedbackContextEditor::GetRecords()
{
	static TArray<FWindowRecord> Records;
	return Records;
}

void FFeedbackContextEditor::BeginSlowTask(const FText& Task, bool ShowProgressDialog, bool bShowCancelButton)
{
	FFeedbackContext::BeginSlowTask(Task, ShowProgressDialog, bShowCancelButton);
	// Nested slow tasks share the outermost window, as in the editor.
	if (ShowProgressDialog && WindowDepth++ == 0)
	{
		FWindowRecord Record;
		Record.Title = Task.ToString();
		Record.bShowCancelButton = bShowCancelButton;
		OpenWindow = GetRecords().Add(MoveTemp(Record));
	}
}

void FFeedbackContextEditor::EndSlowTask()
{
	FFeedbackContext::EndSlowTask();
	if (WindowDepth > 0 && --WindowDepth == 0)
	{
		// The records may have been reset while the window was open, so the index is checked
		// before use.
		if (GetRecords().IsValidIndex(OpenWindow))
		{
			GetRecords()[OpenWindow].bClosed = true;
		}
		OpenWindow = INDEX_NONE;
	}
}

void FFeedbackContextEditor::StatusUpdate(int32 Numerator, int32 Denominator, const FText& StatusText)
{
	if (!GetRecords().IsValidIndex(OpenWindow))
	{
		return;
	}
	// The frame goes in before the user function runs, so the copy it gets already holds this
	// update.
	GetRecords()[OpenWindow].Frames.Add(StatusText.ToString());
	if (GetUser())
	{
		// Copy: the user may reset the records.
		const FWindowRecord Window = GetRecords()[OpenWindow];
		GetUser()(*this, Window);
	}
}

bool FFeedbackContextEditor::ReceivedUserCancel()
{
	return GetRecords().IsValidIndex(OpenWindow) && GetRecords()[OpenWindow].bCancelPressed;
}

void FFeedbackContextEditor::OnUserCancel()
{
	if (GetRecords().IsValidIndex(OpenWindow) && GetRecords()[OpenWindow].bShowCancelButton)
	{
		GetRecords()[OpenWindow].bCancelPressed = true;
	}
}
