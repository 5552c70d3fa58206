"""The static-mesh batch frame: module set-up, selection, subsystem, undo step, saving and the report."""
import math

import pytest

from conftest import python_lines, select_assets

SUBSYSTEM_ERROR = "拿不到 StaticMeshEditorSubsystem（StaticMeshEditor 模块未加载？）: "


def test_module_globals_and_function_table(unreal, zel_asset):
    assert zel_asset.editor_util is unreal.EditorUtilityLibrary
    assert zel_asset.editor_asset is unreal.EditorAssetLibrary
    assert zel_asset.editor_assetSub is unreal.EditorAssetSubsystem
    assert zel_asset.editor_System is unreal.SystemLibrary
    assert zel_asset.editor_Subsys is unreal.EditorSubsystem
    assert zel_asset.editor_ueSubsys is unreal.UnrealEditorSubsystem
    assert zel_asset.editor_Render is unreal.RenderingLibrary
    assert zel_asset.editor_subsystem == unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem)
    assert zel_asset.editor_world == unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
    assert zel_asset.asset_tools == unreal.AssetToolsHelpers.get_asset_tools()
    assert zel_asset.asset_registry == unreal.AssetRegistryHelpers.get_asset_registry()
    import json, math, os, pathlib, random, shutil
    assert (zel_asset.json, zel_asset.math, zel_asset.os, zel_asset.shutil, zel_asset.random, zel_asset.Path) == (
        json, math, os, shutil, random, pathlib.Path)
    for name in ("SetMatToSelectStaticMesh", "RemoveNaniteHiResSourceForSelectStaticMesh", "DisableNaniteToSelectStaticMesh",
                 "ExportSelectAssetToFolder", "openCreatPbrMaxAsset"):
        with pytest.raises(TypeError):
            getattr(zel_asset, name)(1)
    with pytest.raises(TypeError):
        zel_asset.SetNaniteToSelectStaticMesh(True)


@pytest.mark.parametrize("tool, description, run", [
    ("nanite", "批量设置所选 StaticMesh 的 Nanite 参数", lambda z: z.SetNaniteToSelectStaticMesh(keep_percent_triangles=0.5, lerp_u_vs=False)),
    ("disable", "批量关闭所选 StaticMesh 的 Nanite", lambda z: z.DisableNaniteToSelectStaticMesh()),
    ("material", "批量设置所选 StaticMesh 的材质", lambda z: z.SetMatToSelectStaticMesh()),
])
def test_one_undo_step_restores_every_mesh(ue, unreal, zel_asset, make_mesh, tool, description, run):
    meshes = [make_mesh("Undo%d" % index, slots=1 + index) for index in range(3)]
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    for mesh in meshes:
        settings = subsystem.get_nanite_settings(mesh)
        settings.set_editor_property("enabled", True)
        subsystem.set_nanite_settings(mesh, settings, True)
        mesh.set_material(0, make_mesh.material("Old" + mesh.get_name()))
    new_material = make_mesh.material("New")
    ue.new_level()  # no undo history from the set-up
    select_assets(ue, [*meshes, new_material])
    before = ue.snapshot(meshes)

    run(zel_asset)
    assert ue.snapshot(meshes) != before
    assert ue.undo_count() == 1 and ue.undo_title() == description
    assert ue.undo()
    assert ue.snapshot(meshes) == before


def test_subsystem_query_that_raises_is_one_error_line(ue, unreal, zel_asset, make_mesh, monkeypatch):
    mesh = make_mesh("NoSubsystem")
    select_assets(ue, [mesh])
    # What the editor's unreal looks like while the StaticMeshEditor module is not loaded.
    monkeypatch.delattr(unreal, "StaticMeshEditorSubsystem")
    for tool in (zel_asset.DisableNaniteToSelectStaticMesh, zel_asset.SetNaniteToSelectStaticMesh):
        mark = ue.log_mark()
        tool()
        line, = python_lines(ue, since=mark)
        assert line.startswith(SUBSYSTEM_ERROR) and "StaticMeshEditorSubsystem" in line[len(SUBSYSTEM_ERROR):]
    assert ue.undo_count() == 0 and ue.viewport_invalidations() == 0


def test_a_failed_save_is_reported_and_not_counted(ue, unreal, zel_asset, make_mesh):
    kept, locked = make_mesh("SaveKept"), make_mesh("SaveLocked")
    locked_file = make_mesh.package_file(locked)
    locked_file.chmod(0o444)
    try:
        select_assets(ue, [locked, kept])
        mark = ue.log_mark()
        zel_asset.SetNaniteToSelectStaticMesh()
        lines = python_lines(ue, since=mark)
    finally:
        locked_file.chmod(0o644)
    locked_path, kept_path = locked.get_path_name(), kept.get_path_name()
    assert lines == [
        locked_path + " 已修改，但保存失败",
        "已设置 %s 的 Nanite 参数 (enabled=True)" % kept_path,
        "处理完成，共设置 1 个 StaticMesh 的 Nanite 参数。",
        "失败 1 个: " + locked_path]
    assert python_lines(ue, "Warning", since=mark) == [lines[0], lines[-1]]


def test_material_tool_reports_a_failed_save_too(ue, unreal, zel_asset, make_mesh):
    locked = make_mesh("MatLocked")
    locked_file = make_mesh.package_file(locked)
    select_assets(ue, [make_mesh.material("Only"), locked])
    locked_file.chmod(0o444)
    try:
        mark = ue.log_mark()
        zel_asset.SetMatToSelectStaticMesh()
    finally:
        locked_file.chmod(0o644)
    assert python_lines(ue, since=mark) == [
        locked.get_path_name() + " 已修改，但保存失败", "处理完成，共赋予材质 0 个 StaticMesh。", "失败 1 个: " + locked.get_path_name()]


@pytest.mark.parametrize("description, run", [
    ("批量关闭所选 StaticMesh 的 Nanite", lambda z: z.DisableNaniteToSelectStaticMesh()),
    ("批量设置所选 StaticMesh 的材质", lambda z: z.SetMatToSelectStaticMesh()),
], ids=["guarded", "unguarded"])
def test_an_error_without_a_traceback_leaves_through_the_undo_step(ue, unreal, zel_asset, make_mesh, monkeypatch, description, run):
    first, second = make_mesh("RaisesFirst"), make_mesh("RaisesSecond")
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    for mesh in (first, second):
        settings = subsystem.get_nanite_settings(mesh)
        settings.set_editor_property("enabled", True)
        subsystem.set_nanite_settings(mesh, settings, True)
    material = make_mesh.material("Raises")
    ue.new_level()
    select_assets(ue, [first, second, material])
    before = ue.snapshot([first, second])
    # A built-in raises as every editor function does: with no traceback.
    monkeypatch.setattr(unreal.EditorAssetLibrary, "save_loaded_asset", math.sqrt)
    mark = ue.log_mark()
    with pytest.raises(TypeError, match="must be real number, not StaticMesh"):
        run(zel_asset)
    assert python_lines(ue, since=mark) == []
    changed = ue.snapshot([first, second])
    assert changed != before
    assert ue.undo_count() == 1 and ue.undo_title() == description
    assert ue.undo()
    assert ue.snapshot([first, second]) == before


@pytest.mark.parametrize("description, run", [
    ("批量设置所选 StaticMesh 的 Nanite 参数", lambda z: z.SetNaniteToSelectStaticMesh()),
    ("批量设置所选 StaticMesh 的材质", lambda z: z.SetMatToSelectStaticMesh()),
])
def test_a_save_that_raises_stops_the_run_at_that_mesh_and_closes_the_undo_step(ue, unreal, zel_asset, make_mesh, monkeypatch, description, run):
    meshes = [make_mesh("Raise%d" % index) for index in range(3)]
    material = make_mesh.material("RaiseMat")
    ue.new_level()
    select_assets(ue, [*meshes, material])
    saved = []

    def save_loaded_asset(asset, *args):
        if asset == meshes[1]:
            raise OSError("disk gone")
        saved.append(asset)
        return True

    monkeypatch.setattr(unreal.EditorAssetLibrary, "save_loaded_asset", save_loaded_asset)
    mark = ue.log_mark()
    with pytest.raises(OSError, match="disk gone"):
        run(zel_asset)
    assert saved == [meshes[0]]
    lines = python_lines(ue, since=mark)
    assert len(lines) == 1 and meshes[0].get_path_name() in lines[0] and not lines[0].startswith("处理完成")
    assert not ue.transaction_active()
    assert ue.undo_count() == 1 and ue.undo_title() == description
    assert ue.viewport_invalidations() == 0
