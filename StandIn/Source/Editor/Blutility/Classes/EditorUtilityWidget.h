// A user widget for editor tools, shown in a tab of the editor.
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "EditorUtilityWidget.generated.h"

UCLASS(meta = (ShowWorldContextPin))
class BLUTILITY_API UEditorUtilityWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	/** What the tool does, shown to its users. */
	UPROPERTY(Category = "Config", EditDefaultsOnly, BlueprintReadWrite, AssetRegistrySearchable)
	FString HelpText;

	/** Whether the tool is listed again in the Windows menu every time the editor starts. */
	UPROPERTY(Category = "Config", EditDefaultsOnly)
	bool bAlwaysReregisterWithWindowsMenu = false;

	/** Whether the default action runs when the widget is opened. */
	UPROPERTY(Category = "Config", EditDefaultsOnly)
	bool bAutoRunDefaultAction = false;
};
