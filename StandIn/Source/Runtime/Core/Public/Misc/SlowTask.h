// FSlowTask: progress reporting for long operations, through a feedback context (GWarn).
#pragma once

#include "CoreTypes.h"
#include "Internationalization/Text.h"
#include "Misc/FeedbackContext.h"

struct CORE_API FSlowTask
{
	FText DefaultMessage;
	FText FrameMessage;
	float TotalAmountOfWork;
	float CompletedWork = 0.0f;
	float CurrentFrameScope = 0.0f;

	FSlowTask(float InAmountOfWork, const FText& InDefaultMessage = FText(), bool bInEnabled = true, FFeedbackContext& InContext = *GWarn);
	FSlowTask(const FSlowTask&) = delete;
	FSlowTask& operator=(const FSlowTask&) = delete;
	~FSlowTask();

	void Initialize();
	void Destroy();
	// Shows the progress dialog (asks the feedback context to begin a slow task).
	void MakeDialog(bool bShowCancelButton = false, bool bAllowInPIE = false);
	void MakeDialogDelayed(float Threshold, bool bShowCancelButton = false, bool bAllowInPIE = false) { MakeDialog(bShowCancelButton, bAllowInPIE); }
	// Completes the previous frame and starts a new one of ExpectedWorkThisFrame units.
	void EnterProgressFrame(float ExpectedWorkThisFrame = 1.0f, const FText& Text = FText());
	void TickProgress() {}
	void ForceRefresh() {}
	FText GetCurrentMessage() const { return FrameMessage.IsEmpty() ? DefaultMessage : FrameMessage; }
	bool ShouldCancel() const;
	bool IsDialogShown() const { return bCreatedDialog; }
	// Fraction done, 0..1.
	float GetPercentageComplete() const { return TotalAmountOfWork > 0.0f ? CompletedWork / TotalAmountOfWork : 0.0f; }

private:
	bool bEnabled;
	bool bInitialized = false;
	bool bCreatedDialog = false;
	FFeedbackContext& Context;
};

struct FScopedSlowTask : FSlowTask
{
	FScopedSlowTask(float InAmountOfWork, const FText& InDefaultMessage = FText(), bool bInEnabled = true, FFeedbackContext& InContext = *GWarn)
		: FSlowTask(InAmountOfWork, InDefaultMessage, bInEnabled, InContext)
	{
		Initialize();
	}
	~FScopedSlowTask() { Destroy(); }
};
