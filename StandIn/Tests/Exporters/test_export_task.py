"""unreal.FbxExportOption, unreal.AssetExportTask and unreal.Exporter.run_asset_export_task."""

import pytest

from conftest import exporter_errors

OPTION_DEFAULTS = {
    "fbx_export_compatibility": "FBX_2013",
    "ascii": False,
    "force_front_x_axis": False,
    "vertex_color": True,
    "level_of_detail": True,
    "collision": True,
    "export_source_mesh": False,
    "export_morph_targets": True,
    "export_preview_mesh": False,
    "map_skeletal_motion_to_root": False,
    "export_local_time": True,
}


def test_fbx_export_option_has_the_engine_defaults(unreal):
    options = unreal.FbxExportOption()
    seen = {name: options.get_editor_property(name) for name in OPTION_DEFAULTS}
    seen["fbx_export_compatibility"] = seen["fbx_export_compatibility"].name
    assert seen == OPTION_DEFAULTS


def test_compatibility_enumerators_keep_the_engine_values(unreal):
    names = ["FBX_2011", "FBX_2012", "FBX_2013", "FBX_2014", "FBX_2016", "FBX_2018", "FBX_2019", "FBX_2020"]
    assert [getattr(unreal.FbxExportCompatibility, name).value for name in names] == list(range(8))
    options = unreal.FbxExportOption()
    options.set_editor_property("fbx_export_compatibility", unreal.FbxExportCompatibility.FBX_2019)
    assert options.get_editor_property("fbx_export_compatibility") == unreal.FbxExportCompatibility.FBX_2019
    assert not hasattr(options, "ascii"), "editor-only properties are reached through get_editor_property"


def test_a_new_task_is_empty(unreal):
    task = unreal.AssetExportTask()
    assert (task.object, task.exporter, task.filename, task.options) == (None, None, "", None)
    assert (task.selected, task.replace_identical, task.prompt, task.automated) == (False, False, False, False)
    assert list(task.errors) == []


@pytest.mark.parametrize("make_object, filename, error", [
    (lambda unreal: None, "out.fbx", "Task does not have an object to export."),
    (lambda unreal: unreal.FbxExportOption(), "out.fbx", "Unable to find exporter for object: FbxExportOption "),
])
def test_a_task_no_exporter_takes_fails_with_an_error(ue, unreal, tmp_path, make_object, filename, error):
    task = unreal.AssetExportTask()
    task.object = make_object(unreal)
    task.filename = str(tmp_path / filename)
    task.automated = True
    assert unreal.Exporter.run_asset_export_task(task) is False
    assert [e[:len(error)] for e in task.errors] == [error]
    assert [e[:len(error)] for e in exporter_errors(ue)] == [error]
    assert list(tmp_path.iterdir()) == []
