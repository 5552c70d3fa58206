// The asset of an editor utility widget: opened in an editor tab rather than placed in a game.
#pragma once

#include "CoreMinimal.h"
#include "WidgetBlueprint.h"
#include "Templates/SharedPointer.h"
#include "EditorUtilityWidgetBlueprint.generated.h"

class SDockTab;
class UEditorUtilityWidget;
struct FSpawnTabArgs;

UCLASS()
class BLUTILITY_API UEditorUtilityWidgetBlueprint : public UWidgetBlueprint
{
	GENERATED_BODY()

public:
	/** Makes the tab of this tool: creates the widget from the generated class and shows it. */
	TSharedRef<SDockTab> SpawnEditorUITab(const FSpawnTabArgs& SpawnTabArgs);

	/** The widget shown in this tool's open tab; null when no tab is open or the class is not a utility widget. */
	UEditorUtilityWidget* GetCreatedWidget() const { return CreatedUMGWidget; }

	/** The name of this tool's tab spawner. */
	FName GetRegistrationName() const { return RegistrationName; }
	void SetRegistrationName(FName InRegistrationName) { RegistrationName = InRegistrationName; }

	/** The tab title: the Blueprint's display name, or the asset name. */
	FText GetTabDisplayName() const;

	virtual void BeginDestroy() override;

private:
	/** Creates the widget instance of the generated class; null when that is not an editor utility widget. */
	void CreateUtilityWidget();
	void UpdateRespawnListIfNeeded(TSharedRef<SDockTab> TabBeingClosed);

	UEditorUtilityWidget* CreatedUMGWidget = nullptr;
	TWeakPtr<SDockTab> CreatedTab;
	FName RegistrationName;
};
