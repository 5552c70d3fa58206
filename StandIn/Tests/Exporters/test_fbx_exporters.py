"""The FBX exporters: the world's (selected actors only when asked) and the static mesh's, read back with assimp."""

import json
import subprocess

import pytest

from conftest import exporter_errors


def read_scene(path):
    out = path.with_suffix(".json")
    subprocess.run(["assimp", "export", str(path), str(out), "-fassjson", "-jiv"], check=True, capture_output=True)
    return json.loads(out.read_text(encoding="utf-8"))


def top_nodes(scene):
    return {node["name"]: node for node in scene["rootnode"].get("children", [])}


def node_vertices(scene, node):
    own = sum(len(scene["meshes"][i]["vertices"]) // 3 for i in node.get("meshes", []))
    return own + sum(node_vertices(scene, child) for child in node.get("children", []))


def export(unreal, obj, path, selected=False, **options):
    fbx = unreal.FbxExportOption()
    for name, value in options.items():
        fbx.set_editor_property(name, value)
    task = unreal.AssetExportTask()
    task.object = obj
    task.filename = str(path)
    task.selected = selected
    task.options = fbx
    task.automated = True
    return unreal.Exporter.run_asset_export_task(task), task


def test_the_world_exporter_writes_static_mesh_actors_with_names_meshes_and_placement(unreal, level, tmp_path):
    ok, task = export(unreal, level.world, tmp_path / "all.fbx", level_of_detail=False)
    assert ok and list(task.errors) == []
    scene = read_scene(tmp_path / "all.fbx")
    nodes = top_nodes(scene)
    assert sorted(nodes) == ["Crate", "Pillar"]
    assert node_vertices(scene, nodes["Pillar"]) == 8
    assert [round(v, 3) for v in nodes["Crate"]["transformation"][3::4][:3]] == [10, -20, 30]
    crate_meshes = [scene["meshes"][i] for i in nodes["Crate"].get("meshes", [])] + [
        scene["meshes"][i] for child in nodes["Crate"].get("children", []) for i in child.get("meshes", [])]
    assert len(crate_meshes) == 2 and sum(len(m["faces"]) for m in crate_meshes) == 12
    materials = sorted(m["properties"][0]["value"] for m in scene["materials"])
    assert materials == ["M_Side", "M_Top", "Slot0"]  # a slot without a material is named after the slot


def test_selected_exports_only_the_selection(unreal, level, tmp_path):
    level.select(["Pillar"])
    ok, _ = export(unreal, level.world, tmp_path / "sel.fbx", selected=True)
    assert ok
    assert list(top_nodes(read_scene(tmp_path / "sel.fbx"))) == ["Pillar"]


@pytest.mark.parametrize("ascii, head", [(True, b"; FBX 7.5.0 project file"), (False, b"Kaydara FBX Binary  \x00")])
def test_ascii_or_binary(unreal, level, tmp_path, ascii, head):
    assert export(unreal, level.world, tmp_path / "f.fbx", ascii=ascii)[0]
    assert (tmp_path / "f.fbx").read_bytes().startswith(head)


@pytest.mark.parametrize("force_front_x, front, sign", [(False, 1, -1), (True, 0, 1)])
def test_the_front_axis_is_declared_in_the_global_settings(unreal, level, tmp_path, force_front_x, front, sign):
    assert export(unreal, level.world, tmp_path / "f.fbx", ascii=True, force_front_x_axis=force_front_x)[0]
    text = (tmp_path / "f.fbx").read_text(encoding="utf-8")
    assert f'P: "UpAxis", "int", "Integer", "", 2' in text
    assert f'P: "FrontAxis", "int", "Integer", "", {front}' in text
    assert f'P: "FrontAxisSign", "int", "Integer", "", {sign}' in text


@pytest.mark.parametrize("options, children, vertices", [
    ({"level_of_detail": True}, ["Pillar_LOD0", "Pillar_LOD1"], 8 + 8),
    ({"level_of_detail": False}, [], 8),
    ({"level_of_detail": True, "export_source_mesh": True}, [], 8),
])
def test_lods_become_child_nodes_only_when_asked(unreal, level, tmp_path, options, children, vertices):
    assert export(unreal, level.world, tmp_path / "f.fbx", **options)[0]
    scene = read_scene(tmp_path / "f.fbx")
    pillar = top_nodes(scene)["Pillar"]
    assert [child["name"] for child in pillar.get("children", []) if "_LOD" in child["name"]] == children
    assert node_vertices(scene, pillar) == vertices


@pytest.mark.parametrize("vertex_color", [True, False])
def test_vertex_colours_are_written_only_when_asked(unreal, level, tmp_path, vertex_color):
    assert export(unreal, level.world, tmp_path / "f.fbx", vertex_color=vertex_color)[0]
    scene = read_scene(tmp_path / "f.fbx")
    assert all(bool(mesh.get("colors")) == vertex_color for mesh in scene["meshes"])


def test_the_static_mesh_exporter_is_chosen_by_the_object_class(unreal, level, tmp_path):
    ok, _ = export(unreal, level.crate_mesh, tmp_path / "mesh.FBX")
    assert ok
    scene = read_scene(tmp_path / "mesh.FBX")
    assert list(top_nodes(scene)) == [level.crate_mesh.get_name()]


def test_an_unwritable_file_fails_with_an_error(ue, unreal, level, tmp_path):
    (tmp_path / "taken.fbx").mkdir()
    ok, task = export(unreal, level.world, tmp_path / "taken.fbx")
    assert ok is False
    message = f"Can't write FBX file '{tmp_path / 'taken.fbx'}': "
    assert [e[:len(message)] for e in exporter_errors(ue)] == [message]
    assert [e[:len(message)] for e in task.errors] == [message]


def test_a_world_has_no_exporter_for_an_unknown_extension(ue, unreal, level, tmp_path):
    ok, task = export(unreal, level.world, tmp_path / "world.xyz")
    assert ok is False and len(task.errors) == 1
    assert list(tmp_path.iterdir()) == []
