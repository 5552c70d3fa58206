// Each function uses something this module may not link against.
#include "LayerViewModel.h"
#include "LevelEditor.h"
#include "Modules/ModuleManager.h"

// A member of a class the Layers module keeps unexported.
FName NameOfRow(const FLayerViewModel& Row)
{
	return Row.GetFName();
}

// An export of a module that is only on the include path, not among the dependencies.
FName LayersTabName()
{
	return LevelEditorTabIds::LevelEditorLayerBrowser;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, StandInLinkingViolations)
