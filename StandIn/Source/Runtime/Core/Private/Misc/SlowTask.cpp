/*
 * Tracks progress through a long job and reports it to a feedback context. The context is told
 * nothing until Initialize has run on an enabled task; before that, progress is merely counted.
 */
#include "Misc/SlowTask.h"

FSlowTask::FSlowTask(float InAmountOfWork, const FText& InDefaultMessage, bool bInEnabled, FFeedbackContext& InContext)
	: DefaultMessage(InDefaultMessage)
	, TotalAmountOfWork(InAmountOfWork)
	, bEnabled(bInEnabled)
	, Context(InContext)
{
}

FSlowTask::~FSlowTask()
{
	Destroy();
}

void FSlowTask::Initialize()
{
	bInitialized = bEnabled;
}

void FSlowTask::Destroy()
{
	if (bCreatedDialog)
	{
		// Cleared before the call, so an explicit Destroy followed by the destructor ends the
		// dialog once.
		bCreatedDialog = false;
		Context.EndSlowTask();
	}
	bInitialized = false;
}

void FSlowTask::MakeDialog(bool bShowCancelButton, bool bAllowInPIE)
{
	(void)bAllowInPIE;
	if (bInitialized && !bCreatedDialog)
	{
		bCreatedDialog = true;
		Context.BeginSlowTask(GetCurrentMessage(), true, bShowCancelButton);
	}
}

void FSlowTask::EnterProgressFrame(float ExpectedWorkThisFrame, const FText& Text)
{
	// The previous frame counts as done when the next one starts.
	CompletedWork += CurrentFrameScope;
	CurrentFrameScope = ExpectedWorkThisFrame;
	FrameMessage = Text;
	if (bInitialized)
	{
		const int32 Denominator = 1000;
		const int32 Numerator = int32(GetPercentageComplete() * float(Denominator));
		Context.StatusUpdate(Numerator, Denominator, GetCurrentMessage());
	}
}

bool FSlowTask::ShouldCancel() const
{
	return bInitialized && Context.ReceivedUserCancel();
}
