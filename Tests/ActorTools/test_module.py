"""zelActor_def as a module: what its import binds, its tool table and how the tools are called."""

import importlib
import sys

import pytest

TOOLS = ["BatchHarvestInstances", "setPivotToBottomPreserveLocation", "ClearnMatSlotsForSelectActor",
         "SetMatToSelectActor", "DeleteAllEmptyLayers", "RemoveSelectedActorsFromAllLayers",
         "convertInstancestoStaticMeshActors"]


def test_imports_and_editor_handles(zel_actor, unreal):
    for name in ("unreal", "random", "re", "math", "os", "json", "traceback"):
        assert getattr(zel_actor, name) is sys.modules[name]
    classes = {"editor_util": unreal.EditorUtilityLibrary, "editor_asset": unreal.EditorAssetLibrary,
               "editor_assetSub": unreal.EditorAssetSubsystem, "editor_System": unreal.SystemLibrary,
               "editor_Subsys": unreal.EditorSubsystem, "editor_ueSubsys": unreal.UnrealEditorSubsystem,
               "editor_Render": unreal.RenderingLibrary}
    for name, cls in classes.items():
        assert getattr(zel_actor, name) is cls, name
    assert zel_actor.editor_subsystem == unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem)
    assert zel_actor.editor_Actorsubsystem == unreal.get_editor_subsystem(unreal.EditorActorSubsystem)
    assert zel_actor.editor_world == unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
    assert zel_actor.asset_tools == unreal.AssetToolsHelpers.get_asset_tools()
    assert zel_actor.asset_registry == unreal.AssetRegistryHelpers.get_asset_registry()


def test_tools_are_plain_functions_bound_as_zelActor(zel_actor):
    import __main__

    assert __main__.zelActor is zel_actor
    for name in TOOLS:
        assert callable(getattr(zel_actor, name)), name
        assert not getattr(zel_actor, name).__doc__
    assert zel_actor.__doc__ is None


@pytest.mark.parametrize("call", [lambda tool: tool(1), lambda tool: tool(actor=None)], ids=["positional", "keyword"])
@pytest.mark.parametrize("name", TOOLS)
def test_tools_refuse_arguments_and_change_nothing(zel_actor, level, name, call):
    mesh = level.box_mesh("SM_Args")
    level.select(level.mesh_actor(mesh, location=(0, 0, 100)))
    before = level.snapshot([mesh])
    with pytest.raises(TypeError):
        call(getattr(zel_actor, name))
    assert level.snapshot([mesh]) == before


def test_import_again_keeps_the_first_module(zel_actor, ue):
    handles = {name: getattr(zel_actor, name) for name in ("editor_world", "editor_Actorsubsystem", *TOOLS)}
    mark = ue.log_mark()
    del sys.modules["zelActor_def"]
    again = importlib.import_module("zelActor_def")
    assert again is zel_actor
    assert importlib.reload(again) is zel_actor
    assert {name: getattr(zel_actor, name) for name in handles} == handles
    assert list(ue.log_lines(mark)) == []
