"""SetMatToSelectStaticMesh: one random material of the selection on every slot of each selected mesh."""
import random

import pytest

from conftest import python_lines, select_assets

NO_MATERIAL = "请在内容浏览器中选中至少一个材质或材质实例，脚本终止。"
NO_MESH = "请在内容浏览器中同时选中要修改的静态网格资产，脚本终止。"
RED = (1.0, 0.1, 0.1, 1.0)


def slot_materials(mesh):
    return [slot.material_interface for slot in mesh.static_materials]


def test_seeded_choice_one_material_per_mesh_on_every_slot(ue, unreal, zel_asset, make_mesh):
    materials = [make_mesh.material("Seeded%d" % index) for index in range(3)]
    meshes = [make_mesh("SeededMesh%d" % index, slots=2 + index % 2) for index in range(8)]
    bare = make_mesh("SeededBare", slots=0)
    selection = [materials[0], meshes[0], bare, *meshes[1:], *materials[1:]]
    select_assets(ue, selection)

    random.seed(20261227)
    expected = [random.choice(materials) for _ in meshes]
    random.seed(20261227)
    mark = ue.log_mark()
    assert zel_asset.SetMatToSelectStaticMesh() is None

    assert [slot_materials(mesh) for mesh in meshes] == [[chosen] * len(mesh.static_materials) for mesh, chosen in zip(meshes, expected)]
    assert len(set(expected)) > 1
    assert bare.static_materials == []
    assert python_lines(ue, since=mark) == [
        "已为 %s 设置材质: %s" % (mesh.get_path_name(), chosen.get_name()) for mesh, chosen in zip(meshes, expected)
    ] + ["处理完成，共赋予材质 8 个 StaticMesh。"]
    assert [slot_materials(make_mesh.saved(mesh)) for mesh in meshes] == [
        [chosen] * len(mesh.static_materials) for mesh, chosen in zip(meshes, expected)]
    assert ue.screen_messages() == [] and ue.viewport_invalidations() == 1


def test_material_instances_alone_count_as_a_material_selection(ue, unreal, zel_asset, make_mesh):
    tools = unreal.AssetToolsHelpers.get_asset_tools()
    instances = [tools.create_asset("MI_Only%d" % index, "/Game/%s" % make_mesh.folder, unreal.MaterialInstanceConstant,
                                    unreal.MaterialInstanceConstantFactoryNew()) for index in range(2)]
    meshes = [make_mesh("InstanceMesh%d" % index, slots=2) for index in range(2)]
    select_assets(ue, [*instances, *meshes])

    mark = ue.log_mark()
    zel_asset.SetMatToSelectStaticMesh()
    assert python_lines(ue, "Error", since=mark) == [] and ue.screen_messages() == []
    assert all(slot_materials(mesh) in ([instances[0]] * 2, [instances[1]] * 2) for mesh in meshes)
    assert python_lines(ue, since=mark)[-1] == "处理完成，共赋予材质 2 个 StaticMesh。"


@pytest.mark.parametrize("kinds, message", [
    ([], NO_MATERIAL),
    (["mesh", "texture"], NO_MATERIAL),
    (["material"], NO_MESH),
    (["material", "texture"], NO_MESH),
])
def test_selection_errors_log_and_show_the_red_notice(ue, zel_asset, make_mesh, kinds, message):
    makers = {"mesh": make_mesh, "texture": make_mesh.texture, "material": make_mesh.material}
    select_assets(ue, [makers[kind]("Notice" + kind) for kind in kinds])
    mark = ue.log_mark()
    zel_asset.SetMatToSelectStaticMesh()
    assert python_lines(ue, "Error", since=mark) == [message]
    notice, = ue.screen_messages()
    assert (notice["text"], notice["duration"], notice["key"]) == (message, 5.0, "zel_msg")
    assert notice["color"] == pytest.approx(RED)
    assert ue.undo_count() == 0 and ue.viewport_invalidations() == 0
