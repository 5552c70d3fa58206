// Modal message boxes for editor scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Misc/MessageDialog.h"
#include "UObject/NoExportTypes.h"
#include "EditorDialogLibrary.generated.h"

/** Simple pop-up dialogs that tell the user something or ask for a decision (Yes/No, OK/Cancel, ...). */
UCLASS(meta = (ScriptName = "EditorDialog"))
class EDITORSCRIPTINGUTILITIES_API UEditorDialogLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Opens a modal message box and waits for the user's choice. Unattended, nobody is asked and
	 * DefaultValue is returned at once.
	 * @param Title The title of the box
	 * @param Message The text of the box
	 * @param MessageType The buttons of the box
	 * @param DefaultValue The answer when nobody can be asked
	 * @param MessageCategory What the box is about (its icon)
	 * @return The button chosen, or DefaultValue when unattended
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Message Dialog", meta = (DisplayName = "Show Message Dialog"))
	static TEnumAsByte<EAppReturnType::Type> ShowMessage(const FText& Title, const FText& Message, TEnumAsByte<EAppMsgType::Type> MessageType, TEnumAsByte<EAppReturnType::Type> DefaultValue = EAppReturnType::No, EAppMsgCategory MessageCategory = EAppMsgCategory::Warning);
};
