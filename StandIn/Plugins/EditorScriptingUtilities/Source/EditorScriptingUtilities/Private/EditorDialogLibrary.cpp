/*
 * Forwards a message box request to FMessageDialog::Open, which takes the message before the
 * title.
 */
#include "EditorDialogLibrary.h"

TEnumAsByte<EAppReturnType::Type> UEditorDialogLibrary::ShowMessage(const FText& Title, const FText& Message, TEnumAsByte<EAppMsgType::Type> MessageType, TEnumAsByte<EAppReturnType::Type> DefaultValue, EAppMsgCategory MessageCategory)
{
	return FMessageDialog::Open(MessageCategory, MessageType, DefaultValue, Message, Title);
}
