/*
 * Makes the tab of a tool together with one widget instance of the Blueprint's generated class.
 * The widget is held by the root set rather than by a reflected property, so every place that
 * drops the pointer takes the widget off the root first. That happens on a respawn, when the
 * current tab closes and when the Blueprint is destroyed.
 */
#include "EditorUtilityWidgetBlueprint.h"

#include "EditorUtilityWidget.h"
#include "Framework/Docking/TabManager.h"
#include "UObject/Package.h"
#include "Widgets/Docking/SDockTab.h"

TSharedRef<SDockTab> UEditorUtilityWidgetBlueprint::SpawnEditorUITab(const FSpawnTabArgs& SpawnTabArgs)
{
	TSharedRef<SDockTab> SpawnedTab = MakeShared<SDockTab>(ETabRole::NomadTab);
	SpawnedTab->SetLabel(GetTabDisplayName());
	SpawnedTab->SetOnTabClosed(SDockTab::FOnTabClosedCallback::CreateLambda([this](TSharedRef<SDockTab> ClosedTab)
	{
		UpdateRespawnListIfNeeded(ClosedTab);
	}));
	// Held weakly, so the Blueprint does not keep a closed tab alive.
	CreatedTab = SpawnedTab;
	CreateUtilityWidget();
	return SpawnedTab;
}

FText UEditorUtilityWidgetBlueprint::GetTabDisplayName() const
{
	return FText::FromString(BlueprintDisplayName.IsEmpty() ? GetName() : BlueprintDisplayName);
}

void UEditorUtilityWidgetBlueprint::CreateUtilityWidget()
{
	// A respawn replaces the earlier instance, which would otherwise stay rooted with nothing
	// pointing to it.
	if (CreatedUMGWidget)
	{
		CreatedUMGWidget->RemoveFromRoot();
		CreatedUMGWidget = nullptr;
	}
	UClass* WidgetClass = GeneratedClass.Get();
	// An abstract class cannot be instantiated, so it is turned away along with a missing or
	// unrelated one.
	if (!WidgetClass || !WidgetClass->IsChildOf(UEditorUtilityWidget::StaticClass()) || WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		// The tab opens empty, as the editor's does when the Blueprint makes no utility widget.
		return;
	}
	CreatedUMGWidget = NewObject<UEditorUtilityWidget>(GetTransientPackage(), WidgetClass, NAME_None, RF_Transient);
	// The open tab keeps its widget alive.
	CreatedUMGWidget->AddToRoot();
}

void UEditorUtilityWidgetBlueprint::UpdateRespawnListIfNeeded(TSharedRef<SDockTab> TabBeingClosed)
{
	// Only the latest tab may release the widget; an older tab closing late leaves the newer
	// instance alone.
	if (CreatedTab.Pin() == TabBeingClosed && CreatedUMGWidget)
	{
		CreatedUMGWidget->RemoveFromRoot();
		CreatedUMGWidget = nullptr;
	}
}

void UEditorUtilityWidgetBlueprint::BeginDestroy()
{
	if (CreatedUMGWidget)
	{
		CreatedUMGWidget->RemoveFromRoot();
		CreatedUMGWidget = nullptr;
	}
	Super::BeginDestroy();
}
