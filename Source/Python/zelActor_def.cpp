// Copyright 青石鹤. All Rights Reserved.

// zelActor_def: the level-actor tools. The body imports what the tools use, binds the editor
// handles once and defines the tools, which take no arguments and work on the selection.

#include "ZelPythonModule.h"
#include "zelActor/ActorToolCommon.h"
#include "zelActor/HarvestTool.h"
#include "zelActor/InstanceExpansion.h"
#include "zelActor/LayerCleanup.h"
#include "zelActor/MaterialSlots.h"
#include "zelActor/PivotToBottom.h"

namespace py = pybind11;

namespace
{
	/** Binds a tool under its name: no parameters, no docstring. */
	template <void (*Tool)()>
	void DefineTool(py::module_& Module, const char* Name)
	{
		// The tool is a template argument, so the lambda captures nothing; it takes no parameters,
		// and a Python call that passes an argument raises TypeError.
		Module.def(Name, [] { Tool(); });
	}

	// Order matters: later lines read back attributes that earlier ones set, first unreal and then
	// editor_subsystem. A failed import or lookup throws and leaves the remaining tools undefined.
	void ModuleBody(py::module_& Module)
	{
		for (const char* Name : {"unreal", "random", "re", "math", "os", "json", "traceback"})
		{
			Module.attr(Name) = py::module_::import(Name);
		}

		const py::object Unreal = Module.attr("unreal");
		// This and the next six lines bind classes, not instances; the subsystem objects come from
		// get_editor_subsystem below.
		Module.attr("editor_util") = Unreal.attr("EditorUtilityLibrary");
		Module.attr("editor_asset") = Unreal.attr("EditorAssetLibrary");
		Module.attr("editor_assetSub") = Unreal.attr("EditorAssetSubsystem");
		Module.attr("editor_System") = Unreal.attr("SystemLibrary");
		Module.attr("editor_Subsys") = Unreal.attr("EditorSubsystem");
		Module.attr("editor_ueSubsys") = Unreal.attr("UnrealEditorSubsystem");
		Module.attr("editor_Render") = Unreal.attr("RenderingLibrary");
		Module.attr("editor_subsystem") = Unreal.attr("get_editor_subsystem")(Unreal.attr("UnrealEditorSubsystem"));
		Module.attr("editor_Actorsubsystem") = Unreal.attr("get_editor_subsystem")(Unreal.attr("EditorActorSubsystem"));
		// Fetched once, when the body runs; nothing here rebinds it when another level is opened.
		Module.attr("editor_world") = Module.attr("editor_subsystem").attr("get_editor_world")();
		Module.attr("asset_tools") = Unreal.attr("AssetToolsHelpers").attr("get_asset_tools")();
		Module.attr("asset_registry") = Unreal.attr("AssetRegistryHelpers").attr("get_asset_registry")();

		// The setting lasts as long as this object, so it must stay in scope until the last
		// DefineTool call; otherwise pybind11 would write signatures into the docstrings.
		py::options Options;
		Options.disable_function_signatures();
		// Python callers depend on the quoted spelling, which can differ from the C++ name, as in
		// setPivotToBottomPreserveLocation and convertInstancestoStaticMeshActors.
		DefineTool<&ZelActor::BatchHarvestInstances>(Module, "BatchHarvestInstances");
		DefineTool<&ZelActor::SetPivotToBottomPreserveLocation>(Module, "setPivotToBottomPreserveLocation");
		DefineTool<&ZelActor::ClearnMatSlotsForSelectActor>(Module, "ClearnMatSlotsForSelectActor");
		DefineTool<&ZelActor::SetMatToSelectActor>(Module, "SetMatToSelectActor");
		DefineTool<&ZelActor::DeleteAllEmptyLayers>(Module, "DeleteAllEmptyLayers");
		DefineTool<&ZelActor::RemoveSelectedActorsFromAllLayers>(Module, "RemoveSelectedActorsFromAllLayers");
		DefineTool<&ZelActor::ConvertInstancesToStaticMeshActors>(Module, "convertInstancestoStaticMeshActors");
	}
}

ZEL_PYTHON_MODULE(zelActor_def, ModuleBody)
