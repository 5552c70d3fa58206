/*
 * Builds the Layers panel around a list view and fills it from the current world's layers. The
 * list is a snapshot: layers added later appear after another RefreshLayers. A right click in the
 * list comes back here to build the menu from the module's extenders.
 */
#include "SLayerBrowser.h"

#include "Engine/World.h"
#include "LayersModule.h"
#include "Modules/ModuleManager.h"
#include "SLayersCommandsMenu.h"

void SLayerBrowser::Construct(const FArguments& InArgs)
{
	ChildSlot
	[
		SAssignNew(LayersView, SLayersView)
		.ConstructContextMenu(FOnContextMenuOpening::CreateSP(this, &SLayerBrowser::ConstructLayerContextMenu))
	];
	// Needs LayersView, which the slot above assigns.
	RefreshLayers();
}

void SLayerBrowser::RefreshLayers()
{
	TArray<TSharedPtr<FLayerViewModel>> Layers;
	if (UWorld* World = GWorld.GetReference())
	{
		for (const TObjectPtr<ULayer>& Layer : World->Layers)
		{
			if (Layer)
			{
				Layers.Add(FLayerViewModel::Create(Layer.Get()));
			}
		}
	}
	// Also reached without a world, which empties the list.
	LayersView->SetLayers(Layers);
}

TSharedPtr<SWidget> SLayerBrowser::ConstructLayerContextMenu()
{
	TArray<TSharedPtr<FExtender>> Extenders;
	FLayersModule& LayersModule = FModuleManager::LoadModuleChecked<FLayersModule>("Layers");
	// A copy: an extender may change the list while it runs.
	const TArray<FLayersModule::FLayersMenuExtender> MenuExtenderDelegates = LayersModule.GetAllLayersMenuExtenders();
	for (const FLayersModule::FLayersMenuExtender& Delegate : MenuExtenderDelegates)
	{
		// Executing an unbound delegate would assert.
		if (Delegate.IsBound())
		{
			Extenders.Add(Delegate.Execute(CommandList));
		}
	}
	// The extenders and the menu get the same command list, so their commands resolve against this
	// panel's bindings.
	return SNew(SLayersCommandsMenu, CommandList)
		.CloseWindowAfterMenuSelection(true)
		.Extender(FExtender::Combine(Extenders));
}
