/*
 * Shows message dialogs and returns the user's answer. The shorter overloads fill in a Warning
 * category, an empty title or the default answer for the button set, and all of them end in the
 * last Open. That one decides between three routes: an unattended run gets the default answer at
 * once, the editor's bound delegate comes next, and the platform message box handles the rest. The
 * outcome is logged on each route.
 */
#include "Misc/MessageDialog.h"

#include "CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Misc/App.h"
#include "Misc/CoreDelegates.h"

#include <cerrno>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogMessageDialog, Log, All);

namespace
{
	// The editor's message box, when FCoreDelegates provides one and it is bound.
	template <typename DelegatesType>
	bool TryModalMessageDialog(EAppMsgCategory Category, EAppMsgType::Type Type, const FText& Message, const FText& Title, EAppReturnType::Type& OutAnswer)
	{
		// The requires test depends on the template parameter, so a delegates type without this
		// member compiles to the plain false return instead of an error.
		if constexpr (requires { DelegatesType::ModalMessageDialog.IsBound(); })
		{
			// An unbound delegate must not be executed; returning false lets the caller fall back
			// to the platform box and leaves OutAnswer untouched.
			if (DelegatesType::ModalMessageDialog.IsBound())
			{
				OutAnswer = DelegatesType::ModalMessageDialog.Execute(Category, Type, Message, Title);
				return true;
			}
		}
		return false;
	}
}

void FMessageDialog::Debugf(const FText& Message)
{
	Debugf(Message, FText::GetEmpty());
}

void FMessageDialog::Debugf(const FText& Message, const FText& Title)
{
	// With a single button there is nothing to choose, so the answer is dropped.
	Open(EAppMsgCategory::Info, EAppMsgType::Ok, EAppReturnType::Ok, Message, Title);
}

void FMessageDialog::ShowLastError()
{
	// Read before anything else, because the formatting and string calls below may change errno.
	const int32 LastError = errno;
	Open(EAppMsgCategory::Error, EAppMsgType::Ok, EAppReturnType::Ok,
		FText::FromString(FString::Printf(TEXT("Error %d: %s"), LastError, *FString(std::strerror(LastError)))), FText::FromString(TEXT("System Error")));
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message)
{
	// The default answer matters only in unattended runs, where it is what the caller gets back.
	return Open(EAppMsgCategory::Warning, MessageType, GetDefaultReturnType(MessageType), Message, FText::GetEmpty());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title)
{
	return Open(EAppMsgCategory::Warning, MessageType, GetDefaultReturnType(MessageType), Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message)
{
	return Open(EAppMsgCategory::Warning, MessageType, DefaultValue, Message, FText::GetEmpty());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title)
{
	return Open(EAppMsgCategory::Warning, MessageType, DefaultValue, Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message)
{
	return Open(MessageCategory, MessageType, GetDefaultReturnType(MessageType), Message, FText::GetEmpty());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message, const FText& Title)
{
	return Open(MessageCategory, MessageType, GetDefaultReturnType(MessageType), Message, Title);
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message)
{
	return Open(MessageCategory, MessageType, DefaultValue, Message, FText::GetEmpty());
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title)
{
	// Nobody is there to answer, so opening a box would block the run. Callers should therefore
	// pass a DefaultValue that is acceptable without a user's consent.
	if (FApp::IsUnattended() || GIsRunningUnattendedScript)
	{
		UE_LOG(LogMessageDialog, Log, TEXT("Message dialog closed, result: %s, title: %s, text: %s"), LexToString(DefaultValue), *Title.ToString(), *Message.ToString());
		return DefaultValue;
	}
	EAppReturnType::Type Answer = DefaultValue;
	// Outside the editor, the && stops before the delegate is consulted. The platform box opens
	// only if the delegate gave no answer, so the user sees one dialog.
	if (!(GIsEditor && TryModalMessageDialog<FCoreDelegates>(MessageCategory, MessageType, Message, Title, Answer)))
	{
		Answer = FGenericPlatformMisc::MessageBoxExt(MessageType, *Message.ToString(), *Title.ToString());
	}
	UE_LOG(LogMessageDialog, Log, TEXT("Message dialog closed, result: %s, title: %s, text: %s"), LexToString(Answer), *Title.ToString(), *Message.ToString());
	return Answer;
}
