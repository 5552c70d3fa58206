"""The three Nanite tools on the static-mesh batch frame, on saved static mesh assets."""
import pytest

from conftest import python_lines, select_assets

CHANGED_BY_DEFAULT = {"enabled": True, "keep_percent_triangles": 1.0, "trim_relative_error": 0.0,
                      "fallback_target": "RELATIVE_ERROR", "fallback_relative_error": 0.0}
SET_EMPTY = "请在内容浏览器中选中要修改的静态网格资产，脚本终止。"


def nanite(unreal, mesh):
    settings = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_nanite_settings(mesh)
    values = {}
    for name in ("enabled", "preserve_area", "explicit_tangents", "lerp_u_vs", "position_precision", "normal_precision",
                 "tangent_precision", "keep_percent_triangles", "trim_relative_error", "fallback_target",
                 "fallback_percent_triangles", "fallback_relative_error", "max_edge_length_factor"):
        value = settings.get_editor_property(name)
        values[name] = value.name if name == "fallback_target" else value
    return values


def set_nanite(unreal, mesh, **values):
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    settings = subsystem.get_nanite_settings(mesh)
    for name, value in values.items():
        settings.set_editor_property(name, value)
    subsystem.set_nanite_settings(mesh, settings, True)
    assert unreal.EditorAssetLibrary.save_loaded_asset(mesh)


def test_disable_writes_the_enabled_meshes_and_lists_the_skipped(ue, unreal, zel_asset, make_mesh):
    on_a, off, on_b = make_mesh("DisableA"), make_mesh("DisableOff"), make_mesh("DisableB")
    for mesh, enabled in ((on_a, True), (off, False), (on_b, True)):
        set_nanite(unreal, mesh, enabled=enabled, position_precision=4)
    texture = make_mesh.texture("DisableTex")
    select_assets(ue, [texture, on_a, off, on_b])

    mark = ue.log_mark()
    assert zel_asset.DisableNaniteToSelectStaticMesh() is None
    paths = [mesh.get_path_name() for mesh in (on_a, off, on_b)]
    assert python_lines(ue, since=mark) == [
        "已关闭 %s 的 Nanite" % paths[0], "已关闭 %s 的 Nanite" % paths[2],
        "处理完成，共关闭 2 个 StaticMesh 的 Nanite。", "跳过（本来就是关闭状态）1 个: " + paths[1]]
    assert [nanite(unreal, mesh)["enabled"] for mesh in (on_a, off, on_b)] == [False, False, False]
    assert nanite(unreal, on_a)["position_precision"] == 4
    assert [nanite(unreal, make_mesh.saved(mesh))["enabled"] for mesh in (on_a, off, on_b)] == [False, False, False]
    assert ue.viewport_invalidations() == 1


def test_every_mesh_skipped_still_reports_and_refreshes(ue, unreal, zel_asset, make_mesh):
    meshes = [make_mesh("AllOff%d" % index) for index in range(2)]
    select_assets(ue, meshes)
    mark = ue.log_mark()
    zel_asset.DisableNaniteToSelectStaticMesh()
    assert python_lines(ue, since=mark) == [
        "处理完成，共关闭 0 个 StaticMesh 的 Nanite。",
        "跳过（本来就是关闭状态）2 个: " + ", ".join(mesh.get_path_name() for mesh in meshes)]
    assert ue.viewport_invalidations() == 1


@pytest.mark.parametrize("tool, message", [
    ("DisableNaniteToSelectStaticMesh", "请在内容浏览器中选中要关闭 Nanite 的静态网格资产，脚本终止。"),
    ("SetNaniteToSelectStaticMesh", SET_EMPTY),
    ("RemoveNaniteHiResSourceForSelectStaticMesh", SET_EMPTY),
])
def test_a_selection_without_meshes_is_one_error_line(ue, zel_asset, make_mesh, tool, message):
    select_assets(ue, [make_mesh.texture("OnlyTex" + tool)])
    mark = ue.log_mark()
    getattr(zel_asset, tool)()
    assert python_lines(ue, since=mark) == [message]
    assert ue.viewport_invalidations() == 0
    assert ue.undo_count() == 0


# (overrides, changes besides the untouched settings, error line before the run)
KEYWORD_TABLE = [
    ({}, CHANGED_BY_DEFAULT, None),
    ({"enabled": None, "keep_percent_triangles": 0.5}, {**CHANGED_BY_DEFAULT, "enabled": False, "keep_percent_triangles": 0.5}, None),
    ({"fallback_target": "Percent_Triangles"}, {**CHANGED_BY_DEFAULT, "fallback_target": "PERCENT_TRIANGLES"}, None),
    ({"fallback_target": "auto"}, {**CHANGED_BY_DEFAULT, "fallback_target": "AUTO"}, None),
    ("member", {**CHANGED_BY_DEFAULT, "fallback_target": "AUTO"}, None),
    ({"lerp_u_vs": False, "position_precision": 3, "max_edge_length_factor": 2.0, "shape_preservation": None},
     {**CHANGED_BY_DEFAULT, "lerp_u_vs": False, "position_precision": 3, "max_edge_length_factor": 2.0}, None),
    ({"bogus": 1, "nanite": True}, CHANGED_BY_DEFAULT, "忽略未知参数: bogus, nanite"),
]


@pytest.mark.parametrize("overrides, changes, error", KEYWORD_TABLE)
def test_set_nanite_keyword_table(ue, unreal, zel_asset, make_mesh, overrides, changes, error):
    if overrides == "member":
        overrides = {"fallback_target": unreal.NaniteFallbackTarget.AUTO}
    mesh = make_mesh("Keywords")
    before = nanite(unreal, mesh)
    select_assets(ue, [mesh])

    mark = ue.log_mark()
    zel_asset.SetNaniteToSelectStaticMesh(**overrides)
    after = nanite(unreal, mesh)
    assert {name: value for name, value in after.items() if value != before[name]} == {
        name: value for name, value in changes.items() if value != before[name]}
    lines = python_lines(ue, since=mark)
    assert lines == ([error] if error else []) + [
        "已设置 %s 的 Nanite 参数 (enabled=%s)" % (mesh.get_path_name(), after["enabled"]),
        "处理完成，共设置 1 个 StaticMesh 的 Nanite 参数。"]


@pytest.mark.parametrize("overrides, error", [
    ({"fallback_target": "Nearest"}, "fallback_target 不支持取值 Nearest"),
    ({"keep_percent_triangles": "half"}, None),
    ({"shape_preservation": "voxelize"}, None),
    ({"generate_fallback": 1}, None),
])
def test_a_refused_value_fails_every_mesh_and_saves_nothing(ue, unreal, zel_asset, make_mesh, overrides, error):
    meshes = [make_mesh("Refused%d" % index) for index in range(3)]
    files = [make_mesh.file_bytes(mesh) for mesh in meshes]
    before = [nanite(unreal, mesh) for mesh in meshes]
    select_assets(ue, meshes)

    mark = ue.log_mark()
    zel_asset.SetNaniteToSelectStaticMesh(**overrides)
    errors = python_lines(ue, "Error", since=mark)
    paths = [mesh.get_path_name() for mesh in meshes]
    assert [line.split(" 设置 Nanite 失败: ")[0] for line in errors] == paths
    if error:
        assert all(line.endswith(" 设置 Nanite 失败: " + error) for line in errors)
    assert python_lines(ue, "Warning", since=mark) == ["失败 3 个: " + ", ".join(paths)]
    assert "处理完成，共设置 0 个 StaticMesh 的 Nanite 参数。" in python_lines(ue, since=mark)
    assert [nanite(unreal, mesh) for mesh in meshes] == before
    assert [make_mesh.file_bytes(mesh) for mesh in meshes] == files


def test_enum_classes_the_engine_lacks_do_not_stop_the_settings_it_has(ue, unreal, zel_asset, make_mesh):
    assert not hasattr(unreal, "NaniteShapePreservation")
    mesh = make_mesh("NoEnumNeeded")
    select_assets(ue, [mesh])
    zel_asset.SetNaniteToSelectStaticMesh(keep_percent_triangles=0.25)
    assert nanite(unreal, mesh)["keep_percent_triangles"] == 0.25


def test_hi_res_source_tool_stops_on_this_engine(ue, unreal, zel_asset, make_mesh):
    mesh = make_mesh("HiRes", hi_res=True)
    select_assets(ue, [mesh])
    mark = ue.log_mark()
    zel_asset.RemoveNaniteHiResSourceForSelectStaticMesh()
    assert python_lines(ue, since=mark) == ["当前引擎未暴露 update_nanite_source_filename（需 UE5.6+），脚本终止。"]
    assert ue.undo_count() == 0 and ue.viewport_invalidations() == 0
