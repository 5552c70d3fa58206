/*
 * Counts the warnings and errors that pass through the feedback context and forwards each line to
 * GLog.
 */
#include "Misc/FeedbackContext.h"

#include "Internationalization/Text.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
	FFeedbackContext& GetDefaultFeedbackContext()
	{
		// Never deleted, so GWarn stays usable while static destructors run.
		static FFeedbackContext* Context = new FFeedbackContext();
		return *Context;
	}
}

FFeedbackContext* GWarn = &GetDefaultFeedbackContext();

FFeedbackContext::~FFeedbackContext() = default;

void FFeedbackContext::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	// The flag changes only which counter rises; the line still reaches GLog with its own
	// verbosity. Flag bits are masked off for the comparison but forwarded intact.
	if (Level == ELogVerbosity::Error || (Level == ELogVerbosity::Warning && TreatWarningsAsErrors))
	{
		++NumErrors;
	}
	else if (Level == ELogVerbosity::Warning)
	{
		++NumWarnings;
	}
	GLog->Serialize(V, Verbosity, Category);
}

bool FFeedbackContext::YesNof(const FText& Question)
{
	// Unattended: logs the question and answers no.
	GLog->Serialize(*Question.ToString(), ELogVerbosity::Display, NAME_None);
	return false;
}
