// FMessageDialog: modal message boxes. The editor shows them through
// FCoreDelegates::ModalMessageDialog; unattended runs log them and take the default answer.
#pragma once

#include "CoreTypes.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Internationalization/Text.h"

struct CORE_API FMessageDialog
{
	static void Debugf(const FText& Message);
	static void Debugf(const FText& Message, const FText& Title);
	static void ShowLastError();

	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, const FText& Message, const FText& Title);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message);
	static EAppReturnType::Type Open(EAppMsgCategory MessageCategory, EAppMsgType::Type MessageType, EAppReturnType::Type DefaultValue, const FText& Message, const FText& Title);

	// The answer of a box closed without a choice: Ok, Cancel where there is one, otherwise No.
	static EAppReturnType::Type GetDefaultReturnType(EAppMsgType::Type MessageType) { return FGenericPlatformMisc::GetDefaultReturnType(MessageType); }
};
