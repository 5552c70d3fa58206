// FFeedbackContext (GWarn): an output device for warnings and errors with progress reporting.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

// Extends an output device with error and warning totals and with hooks for long-running work. The
// progress hooks do nothing here and cancellation is never reported, so a subclass with a user
// interface overrides them.
class FText;

class CORE_API FFeedbackContext : public FOutputDevice
{
public:
	FFeedbackContext() = default;
	~FFeedbackContext() override;

	// Forwards to GLog; warnings and errors are also counted.
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	bool CanBeUsedOnAnyThread() const override { return true; }

	virtual bool YesNof(const FText& Question);
	virtual bool ReceivedUserCancel() { return false; }
	// Tasks may nest, so a depth is kept and not a flag: after two begins and one end, a task is
	// still active.
	virtual void BeginSlowTask(const FText& Task, bool ShowProgressDialog, bool bShowCancelButton = false) { ++SlowTaskDepth; }
	// The guard keeps an unmatched end from driving the depth negative, which would hide the next
	// task.
	virtual void EndSlowTask() { if (SlowTaskDepth > 0) { --SlowTaskDepth; } }
	virtual bool IsSlowTaskActive() const { return SlowTaskDepth > 0; }
	virtual void UpdateProgress(int32 Numerator, int32 Denominator) {}
	virtual void StatusUpdate(int32 Numerator, int32 Denominator, const FText& StatusText) {}
	virtual void StatusForceUpdate(int32 Numerator, int32 Denominator, const FText& StatusText) {}

	int32 GetNumErrors() const { return NumErrors; }
	int32 GetNumWarnings() const { return NumWarnings; }
	void ResetErrorsAndWarnings() { NumErrors = 0; NumWarnings = 0; }

	bool TreatWarningsAsErrors = false;

private:
	int32 NumErrors = 0;
	int32 NumWarnings = 0;
	int32 SlowTaskDepth = 0;
};

CORE_API extern FFeedbackContext* GWarn;
