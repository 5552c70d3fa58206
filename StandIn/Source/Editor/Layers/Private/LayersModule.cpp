/*
 * Makes a new Layers panel per request and drops the menu extenders at shutdown.
 */
#include "LayersModule.h"

#include "Modules/ModuleManager.h"
#include "SLayerBrowser.h"

void FLayersModule::StartupModule()
{
}

void FLayersModule::ShutdownModule()
{
	LayersMenuExtenders.Reset();
}

TSharedRef<SWidget> FLayersModule::CreateLayerBrowser()
{
	return SNew(SLayerBrowser);
}

IMPLEMENT_MODULE(FLayersModule, Layers);
