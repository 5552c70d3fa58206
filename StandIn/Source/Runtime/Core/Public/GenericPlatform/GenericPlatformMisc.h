// Message box types and answers, and the platform helpers that do not fit elsewhere.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

namespace EAppMsgType
{
	enum Type
	{
		Ok,
		YesNo,
		OkCancel,
		YesNoCancel,
		CancelRetryContinue,
		YesNoYesAllNoAll,
		YesNoYesAllNoAllCancel,
		YesNoYesAll,
	};
}

namespace EAppReturnType
{
	enum Type
	{
		No,
		Yes,
		YesAll,
		NoAll,
		Cancel,
		Ok,
		Retry,
		Continue,
	};
}

enum class EAppMsgCategory : uint8
{
	Warning,
	Error,
	Success,
	Info,
};

// "Ok", "YesNo", ...
CORE_API const TCHAR* LexToString(EAppMsgType::Type Value);
// "No", "Yes", ...
CORE_API const TCHAR* LexToString(EAppReturnType::Type Value);

struct CORE_API FGenericPlatformMisc
{
	// No window system here: logs the box and gives the answer of a box closed without a choice
	// (Ok for Ok, Cancel where there is one, otherwise No).
	static EAppReturnType::Type MessageBoxExt(EAppMsgType::Type MsgType, const TCHAR* Text, const TCHAR* Caption);
	static EAppReturnType::Type GetDefaultReturnType(EAppMsgType::Type MsgType);

	static FString GetEnvironmentVariable(const TCHAR* VariableName);
	static void SetEnvironmentVar(const TCHAR* VariableName, const TCHAR* Value);
	static int32 NumberOfCores();
	static int32 NumberOfCoresIncludingHyperthreads();
	static void LowLevelOutputDebugString(const TCHAR* Message);
	static bool IsDebuggerPresent() { return false; }
	static const TCHAR* GetPlatformName() { return TEXT("Linux"); }
	static FString GetDefaultLanguage() { return TEXT("en"); }
	static FString GetDefaultLocale() { return TEXT("en"); }
};
