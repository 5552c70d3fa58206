/*
 * Supplies platform services through the C and C++ standard libraries and POSIX calls: environment
 * variables, core counts, debug output and message boxes. No dialog is shown here; a message box
 * is logged and answered at once with a default chosen from its button set. Text is converted to
 * UTF-8 before it goes to the system.
 */
#include "GenericPlatform/GenericPlatformMisc.h"

#include "Logging/LogMacros.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogGenericPlatformMisc, Log, All);

const TCHAR* LexToString(EAppMsgType::Type Value)
{
	switch (Value)
	{
	case EAppMsgType::Ok: return TEXT("Ok");
	case EAppMsgType::YesNo: return TEXT("YesNo");
	case EAppMsgType::OkCancel: return TEXT("OkCancel");
	case EAppMsgType::YesNoCancel: return TEXT("YesNoCancel");
	case EAppMsgType::CancelRetryContinue: return TEXT("CancelRetryContinue");
	case EAppMsgType::YesNoYesAllNoAll: return TEXT("YesNoYesAllNoAll");
	case EAppMsgType::YesNoYesAllNoAllCancel: return TEXT("YesNoYesAllNoAllCancel");
	case EAppMsgType::YesNoYesAll: return TEXT("YesNoYesAll");
	}
	// Reached only by values outside the listed ones, since the switch has no default.
	return TEXT("Unknown");
}

const TCHAR* LexToString(EAppReturnType::Type Value)
{
	switch (Value)
	{
	case EAppReturnType::No: return TEXT("No");
	case EAppReturnType::Yes: return TEXT("Yes");
	case EAppReturnType::YesAll: return TEXT("YesAll");
	case EAppReturnType::NoAll: return TEXT("NoAll");
	case EAppReturnType::Cancel: return TEXT("Cancel");
	case EAppReturnType::Ok: return TEXT("Ok");
	case EAppReturnType::Retry: return TEXT("Retry");
	case EAppReturnType::Continue: return TEXT("Continue");
	}
	return TEXT("Unknown");
}

EAppReturnType::Type FGenericPlatformMisc::GetDefaultReturnType(EAppMsgType::Type MsgType)
{
	switch (MsgType)
	{
	case EAppMsgType::Ok: return EAppReturnType::Ok;
	// Sets that offer Cancel answer with it, and the remaining question sets answer No, so an
	// unattended run does not agree to anything on the user's behalf.
	case EAppMsgType::OkCancel:
	case EAppMsgType::YesNoCancel:
	case EAppMsgType::CancelRetryContinue:
	case EAppMsgType::YesNoYesAllNoAllCancel: return EAppReturnType::Cancel;
	case EAppMsgType::YesNo:
	case EAppMsgType::YesNoYesAllNoAll:
	case EAppMsgType::YesNoYesAll:
	default: return EAppReturnType::No;
	}
}

EAppReturnType::Type FGenericPlatformMisc::MessageBoxExt(EAppMsgType::Type MsgType, const TCHAR* Text, const TCHAR* Caption)
{
	const EAppReturnType::Type Answer = GetDefaultReturnType(MsgType);
	UE_LOG(LogGenericPlatformMisc, Warning, TEXT("MessageBox (%s) \"%s\": %s -> %s"), LexToString(MsgType), Caption ? Caption : TEXT(""), Text ? Text : TEXT(""), LexToString(Answer));
	return Answer;
}

FString FGenericPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	const char* Value = std::getenv(TCHAR_TO_UTF8(VariableName));
	// An unset variable and one set to nothing both come back as an empty string.
	return Value ? FString(Value) : FString();
}

void FGenericPlatformMisc::SetEnvironmentVar(const TCHAR* VariableName, const TCHAR* Value)
{
	const std::string Name = FString(VariableName).ToUtf8();
	// A null or empty value removes the variable instead of storing an empty one.
	if (Value == nullptr || *Value == 0)
	{
		unsetenv(Name.c_str());
	}
	else
	{
		// The final 1 overwrites an existing value.
		setenv(Name.c_str(), FString(Value).ToUtf8().c_str(), 1);
	}
}

int32 FGenericPlatformMisc::NumberOfCores()
{
	const unsigned Count = std::thread::hardware_concurrency();
	// hardware_concurrency may return 0 when the count is unknown, so callers get at least 1.
	return Count ? int32(Count) : 1;
}

int32 FGenericPlatformMisc::NumberOfCoresIncludingHyperthreads()
{
	return NumberOfCores();
}

void FGenericPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	// Written as it is, without an added newline.
	std::fputs(FString(Message).ToUtf8().c_str(), stderr);
}
