"""CopyParentMaterialInstance and createParentMaterialInstance: instances of the installed parent materials."""

import hashlib
import os
import re
import shutil

import pytest

from conftest import LAYER_PARENTS, MATERIAL_PARENTS, python_lines, write_asset

LIBRARY = "/Game/ZEL_Common/ParentMaterial"
MISSING_TITLE = "未检测到母材质"
MISSING_MESSAGE = "未检测到母材质文件夹，是否执行 初始化母材质 操作"
UNRECOGNISED = "发现错误，没有检测到需要的母材质"

INSTANCE_CLASS = {"Material": "MaterialInstanceConstant",
                  "MaterialFunctionMaterialLayerBlend": "MaterialFunctionMaterialLayerBlendInstance",
                  "MaterialFunctionMaterialLayer": "MaterialFunctionMaterialLayerInstance"}

# name -> (parent's content path, class of the new instance)
KINDS = {name: (f"{LIBRARY}/{name}", "MaterialInstanceConstant") for name in MATERIAL_PARENTS}
KINDS.update({name: (f"{LIBRARY}/layerMatFun/{name}", INSTANCE_CLASS[cls]) for name, cls in LAYER_PARENTS.items()})


def remove_tree(folder):
    if folder.exists():
        for path in folder.rglob("*"):
            os.chmod(path, 0o755 if path.is_dir() else 0o644)
        shutil.rmtree(folder)


@pytest.fixture
def library(content):
    """The library as installed in the project."""
    root = content / "ZEL_Common"
    remove_tree(root)
    for name in MATERIAL_PARENTS:
        write_asset(root / "ParentMaterial", name, "/Script/Engine.Material", LIBRARY)
    for name, cls in LAYER_PARENTS.items():
        write_asset(root / "ParentMaterial" / "layerMatFun", name, f"/Script/Engine.{cls}", f"{LIBRARY}/layerMatFun")
    yield root / "ParentMaterial"
    remove_tree(root)


@pytest.fixture
def no_library(content):
    remove_tree(content / "ZEL_Common")


@pytest.fixture
def folder(unreal, content, request):
    """A project folder of the test's own, shown in the Content Browser."""
    name = request.node.name
    leaf = re.sub(r"[^A-Za-z0-9_]", "_", name)[:50] + "_" + hashlib.sha1(name.encode("utf-8")).hexdigest()[:8]
    (content / "Instances" / leaf).mkdir(parents=True)
    path = f"/Game/Instances/{leaf}"
    unreal.EditorUtilityLibrary.sync_browser_to_folders([path])
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == path
    return path


def listed(unreal, path):
    return unreal.EditorAssetLibrary.list_assets(path, False, False)


def package_file(content, object_path):
    return content / (object_path.split(".")[0][len("/Game/"):] + ".uasset")


@pytest.mark.parametrize("name", list(KINDS))
def test_each_parent_gives_its_kind_of_instance_with_that_parent_saved(ue, unreal, zel_mat, library, folder, content, name):
    parent_path, class_name = KINDS[name]
    mark = ue.log_mark()

    assert zel_mat.CopyParentMaterialInstance(name) is None

    object_path = f"{folder}/{name}Instance.{name}Instance"
    assert listed(unreal, folder) == [object_path]
    instance = unreal.EditorAssetLibrary.load_asset(object_path)
    assert instance.get_class().get_name() == class_name
    parent = instance.get_editor_property("parent")
    assert parent.get_path_name() == f"{parent_path}.{name}"
    saved = package_file(content, object_path)
    assert saved.is_file() and f"{parent_path}.{name}" in saved.read_text(encoding="utf-8")
    assert ue.message_boxes() == []
    assert python_lines(ue, mark) == []


def test_keyword_call_works_like_the_positional_one(ue, unreal, zel_mat, library, folder):
    assert zel_mat.CopyParentMaterialInstance(MaterialInstanceName="Glass_NoVT") is None
    instance = unreal.EditorAssetLibrary.load_asset(f"{folder}/Glass_NoVTInstance")
    assert instance.get_editor_property("parent").get_path_name() == f"{LIBRARY}/Glass_NoVT.Glass_NoVT"


def test_saved_instance_loads_back_with_its_parent(ue, unreal, zel_mat, library, folder, content):
    zel_mat.CopyParentMaterialInstance("layerMatFun_VT")
    text = package_file(content, f"{folder}/layerMatFun_VTInstance").read_text(encoding="utf-8")
    assert "Class=/Script/Engine.MaterialFunctionMaterialLayerInstance" in text
    assert f"{LIBRARY}/layerMatFun/layerMatFun_VT.layerMatFun_VT" in text


def test_clash_box_and_ok_selects_the_existing_asset_and_makes_nothing(ue, unreal, zel_mat, library, folder, content):
    zel_mat.CopyParentMaterialInstance("BaseShader_NoVT")
    existing = f"{folder}/BaseShader_NoVTInstance.BaseShader_NoVTInstance"
    saved = package_file(content, existing)
    before = (saved.read_bytes(), saved.stat().st_mtime_ns)
    unreal.EditorAssetLibrary.sync_browser_to_objects([])
    ue.answer_message(unreal.AppReturnType.OK)

    assert zel_mat.CopyParentMaterialInstance("BaseShader_NoVT") is None

    box, = ue.message_boxes()
    assert (box["title"], box["message"], box["type"], box["category"]) == (
        "名称冲突", "BaseShader_NoVTInstance已经存在于当前文件夹内", "OK", "ERROR")
    assert [asset.get_path_name() for asset in unreal.EditorUtilityLibrary.get_selected_assets()] == [existing]
    assert listed(unreal, folder) == [existing]
    assert (saved.read_bytes(), saved.stat().st_mtime_ns) == before


def test_clash_box_closed_otherwise_goes_on_and_the_refused_creation_ends_the_call(ue, unreal, zel_mat, library, folder, content):
    zel_mat.CopyParentMaterialInstance("DecalShader_VT")
    existing = f"{folder}/DecalShader_VTInstance.DecalShader_VTInstance"
    before = package_file(content, existing).read_bytes()
    ue.answer_message(unreal.AppReturnType.CANCEL)
    mark = ue.log_mark()

    with pytest.raises(AttributeError):
        zel_mat.CopyParentMaterialInstance("DecalShader_VT")

    assert [box["title"] for box in ue.message_boxes()] == ["名称冲突"]
    assert any("already exists" in text for (_, _, text) in ue.log_lines(mark))
    assert listed(unreal, folder) == [existing]
    assert package_file(content, existing).read_bytes() == before


def test_same_name_in_a_sub_folder_is_no_clash(ue, unreal, zel_mat, library, folder, content):
    sub = folder[len("/Game/"):] + "/Sub"
    write_asset(content / sub, "Layer_MaterialsInstance", "/Script/Engine.MaterialInstanceConstant", f"/Game/{sub}")

    assert zel_mat.CopyParentMaterialInstance("Layer_Materials") is None

    assert ue.message_boxes() == []
    assert f"{folder}/Layer_MaterialsInstance.Layer_MaterialsInstance" in listed(unreal, folder)


@pytest.mark.parametrize("name", ["baseshader_novt", "BaseShader_NoVTInstance", "", "LayerBlend_RGB_CHANEL "])
def test_unrecognised_name_logs_the_error_and_makes_nothing(ue, unreal, zel_mat, library, folder, name):
    mark = ue.log_mark()

    assert zel_mat.CopyParentMaterialInstance(name) is None

    assert python_lines(ue, mark) == [UNRECOGNISED]
    assert ue.message_boxes() == []
    assert listed(unreal, folder) == []


def test_name_that_is_not_text_raises_a_type_error_and_makes_nothing(ue, unreal, zel_mat, library, folder):
    with pytest.raises(TypeError):
        zel_mat.CopyParentMaterialInstance(5)
    assert ue.message_boxes() == []
    assert listed(unreal, folder) == []


@pytest.mark.parametrize("args, kwargs", [((), {}), (("Glass_NoVT", "Glass_NoVT"), {}), ((), {"name": "Glass_NoVT"})])
def test_wrong_arguments_raise_before_anything_is_shown(ue, unreal, zel_mat, no_library, args, kwargs):
    with pytest.raises(TypeError, match="CopyParentMaterialInstance"):
        zel_mat.CopyParentMaterialInstance(*args, **kwargs)
    assert ue.message_boxes() == []


def test_missing_library_declined_returns_the_cancel_text(ue, unreal, zel_mat, no_library, folder):
    ue.answer_message(unreal.AppReturnType.NO)
    mark = ue.log_mark()

    assert zel_mat.CopyParentMaterialInstance("BaseShader_NoVT") == "取消创建材质实例"

    box, = ue.message_boxes()
    assert (box["title"], box["message"], box["type"], box["category"]) == (MISSING_TITLE, MISSING_MESSAGE, "YES_NO", "WARNING")
    assert python_lines(ue, mark) == []
    assert listed(unreal, folder) == []


def test_missing_library_accepted_runs_the_install_and_makes_no_instance(ue, unreal, zel_mat, no_library, folder, content):
    ue.answer_message(unreal.AppReturnType.YES)
    ue.answer_message(unreal.AppReturnType.CANCEL)  # the install's own confirmation

    try:
        assert zel_mat.CopyParentMaterialInstance("BaseShader_NoVT") is None
        assert [box["title"] for box in ue.message_boxes()] == [MISSING_TITLE, "材质初始化"]
        assert listed(unreal, folder) == []
    finally:
        remove_tree(content / "ZEL_Common")


def test_create_parent_material_instance_adds_an_unsaved_instance_without_parent(ue, unreal, zel_mat, library):
    assert zel_mat.createParentMaterialInstance() is None

    object_path = f"{LIBRARY}/ParentMaterialInstance.ParentMaterialInstance"
    assert object_path in listed(unreal, LIBRARY)
    instance = unreal.EditorAssetLibrary.load_asset(object_path)
    assert instance.get_class().get_name() == "MaterialInstanceConstant"
    assert instance.get_editor_property("parent") is None
    assert not (library / "ParentMaterialInstance.uasset").exists()


@pytest.mark.parametrize("name", list(LAYER_PARENTS))
def test_layer_and_blend_instances_get_their_parent_as_base_function(ue, unreal, zel_mat, library, folder, content, name):
    parent_path = KINDS[name][0]
    zel_mat.CopyParentMaterialInstance(name)
    instance = unreal.EditorAssetLibrary.load_asset(f"{folder}/{name}Instance")
    tags = unreal.AssetRegistryHelpers.create_asset_data(instance)
    assert tags.get_tag_value("Base") == tags.get_tag_value("Parent") != "None"
    assert f"{parent_path}.{name}" in tags.get_tag_value("Base")
    text = package_file(content, f"{folder}/{name}Instance").read_text(encoding="utf-8")
    assert f"Base={tags.get_tag_value('Base')}" in text.replace("\t", "")


def test_the_base_setter_refuses_a_missing_instance_or_parent(unreal, zel_mat, library, folder):
    zel_mat.CopyParentMaterialInstance("layerMatFun_NoVT")
    instance = unreal.EditorAssetLibrary.load_asset(f"{folder}/layerMatFun_NoVTInstance")
    before = unreal.AssetRegistryHelpers.create_asset_data(instance).get_tag_value("Base")
    library_call = unreal.ZelMaterialFunctionLibrary.set_material_function_instance_parent
    assert library_call(None, instance.get_editor_property("parent")) is False
    assert library_call(instance, None) is False
    assert unreal.AssetRegistryHelpers.create_asset_data(instance).get_tag_value("Base") == before != "None"


def base_tag(unreal, asset):
    return unreal.AssetRegistryHelpers.create_asset_data(asset).get_tag_value("Base")


def test_the_base_setter_takes_the_root_of_a_chain_and_is_one_undo_step(ue, unreal, zel_mat, library, folder):
    zel_mat.CopyParentMaterialInstance("layerMatFun_NoVT")
    first = unreal.EditorAssetLibrary.load_asset(f"{folder}/layerMatFun_NoVTInstance")
    tools = unreal.AssetToolsHelpers.get_asset_tools()
    second, third = (tools.create_asset(name, folder, unreal.MaterialFunctionMaterialLayerInstance,
                                        unreal.MaterialFunctionMaterialLayerInstanceFactory()) for name in ("MLI_Second", "MLI_Third"))
    set_parent = unreal.ZelMaterialFunctionLibrary.set_material_function_instance_parent
    with unreal.ScopedEditorTransaction("Parent"):
        assert set_parent(second, first) is True
    assert base_tag(unreal, second) == base_tag(unreal, first)  # an instance of an instance: the layer at the root
    assert ue.undo()
    assert base_tag(unreal, second) == "None" and second.get_editor_property("parent") is None
    # A chain that loops has no base.
    second.set_editor_property("parent", third)
    third.set_editor_property("parent", second)
    assert set_parent(first, second) is True
    assert base_tag(unreal, first) == "None"
