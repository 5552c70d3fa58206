"""AssetTools.create_asset through the material-instance factories, and the instances' parent."""

import pytest


def write_package(content, package, class_path):
    name = package.rsplit("/", 1)[1]
    path = content / (package[len("/Game/"):] + ".uasset")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f"StandInPackage 1\nPackage={package}\nPackageFlags=0\n"
                    f"Begin Object Class={class_path} Name={name} Flags=Public|Standalone|Transactional\nEnd Object\n",
                    encoding="utf-8")
    return f"{package}.{name}"


@pytest.fixture
def content(project):
    return project.parent / "Content"


@pytest.fixture
def tools(unreal):
    return unreal.AssetToolsHelpers.get_asset_tools()


FACTORIES = [("MaterialInstanceConstant", "MaterialInstanceConstantFactoryNew"),
             ("MaterialFunctionMaterialLayerInstance", "MaterialFunctionMaterialLayerInstanceFactory"),
             ("MaterialFunctionMaterialLayerBlendInstance", "MaterialFunctionMaterialLayerBlendInstanceFactory")]


@pytest.mark.parametrize("class_name, factory_name", FACTORIES)
def test_create_asset_makes_an_unsaved_asset_of_the_class_in_a_new_package(unreal, tools, content, class_name, factory_name):
    folder = f"/Game/Created/{class_name}"
    by_keyword = tools.create_asset(asset_name="ByKeyword", package_path=folder, asset_class=getattr(unreal, class_name),
                                    factory=getattr(unreal, factory_name)())
    by_position = tools.create_asset("ByPosition", folder, getattr(unreal, class_name), getattr(unreal, factory_name)())

    for asset, name in ((by_keyword, "ByKeyword"), (by_position, "ByPosition")):
        assert asset.get_class().get_name() == class_name
        assert asset.get_path_name() == f"{folder}/{name}.{name}"
        assert asset.get_outer().get_name() == f"{folder}/{name}"
        assert asset.get_editor_property("parent") is None
        assert not (content / "Created" / class_name / f"{name}.uasset").exists()
    assert unreal.EditorAssetLibrary.list_assets(folder, False, False) == [f"{folder}/ByKeyword.ByKeyword", f"{folder}/ByPosition.ByPosition"]


def test_parent_is_set_as_an_editor_property_and_saved(unreal, tools, content):
    parent = unreal.EditorAssetLibrary.load_asset(write_package(content, "/Game/Parents/M_Base", "/Script/Engine.Material"))
    layer = unreal.EditorAssetLibrary.load_asset(write_package(content, "/Game/Parents/ML_Layer", "/Script/Engine.MaterialFunctionMaterialLayer"))
    instance = tools.create_asset("MI_Saved", "/Game/Saved", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew())
    layer_instance = tools.create_asset("MLI_Saved", "/Game/Saved", unreal.MaterialFunctionMaterialLayerInstance,
                                        unreal.MaterialFunctionMaterialLayerInstanceFactory())

    with pytest.raises(Exception):
        instance.parent = parent
    instance.set_editor_property("parent", parent)
    layer_instance.set_editor_property("parent", layer)
    # A material function instance's parent is a material function, never a material.
    with pytest.raises(TypeError):
        layer_instance.set_editor_property("parent", parent)

    assert instance.parent == parent
    assert layer_instance.get_editor_property("parent") == layer
    assert unreal.EditorAssetLibrary.save_asset(instance.get_path_name())
    assert unreal.EditorAssetLibrary.save_asset(layer_instance.get_path_name())
    assert "/Game/Parents/M_Base.M_Base" in (content / "Saved" / "MI_Saved.uasset").read_text(encoding="utf-8")
    assert "/Game/Parents/ML_Layer.ML_Layer" in (content / "Saved" / "MLI_Saved.uasset").read_text(encoding="utf-8")


def test_create_asset_refuses_bad_requests_with_a_logged_reason(ue, unreal, tools, content):
    write_package(content, "/Game/Refused/OnDisk", "/Script/Engine.MaterialInstanceConstant")
    tools.create_asset("InMemory", "/Game/Refused", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew())
    cases = [
        ("OnDisk", "/Game/Refused", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew(), "already exists"),
        ("InMemory", "/Game/Refused", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew(), "already exists"),
        ("Wrong", "/Game/Refused", unreal.MaterialFunctionMaterialLayerInstance, unreal.MaterialInstanceConstantFactoryNew(), "cannot make"),
        ("Blend", "/Game/Refused", unreal.MaterialFunctionMaterialLayerBlendInstance, unreal.MaterialFunctionMaterialLayerInstanceFactory(), "cannot make"),
        ("NoFactory", "/Game/Refused", unreal.MaterialInstanceConstant, None, "no factory"),
        ("Bad Name", "NotAPath", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew(), "not a valid"),
        ("", "/Game/Refused", unreal.MaterialInstanceConstant, unreal.MaterialInstanceConstantFactoryNew(), "not a valid"),
    ]
    for name, path, asset_class, factory, reason in cases:
        mark = ue.log_mark()
        assert tools.create_asset(name, path, asset_class, factory) is None, name
        errors = [text for (category, verbosity, text) in ue.log_lines(mark) if category == "LogAssetTools"]
        assert len(errors) == 1 and reason in errors[0], (name, errors)
    assert unreal.EditorAssetLibrary.list_assets("/Game/Refused", False, False) == [
        "/Game/Refused/InMemory.InMemory", "/Game/Refused/OnDisk.OnDisk"]
    # The asset on disk is not replaced.
    assert "MaterialInstanceConstant" in (content / "Refused" / "OnDisk.uasset").read_text(encoding="utf-8")


def test_the_factory_class_is_used_when_no_class_is_given(unreal, tools):
    asset = tools.create_asset("FromFactory", "/Game/Created", None, unreal.MaterialFunctionMaterialLayerBlendInstanceFactory())
    assert asset.get_class().get_name() == "MaterialFunctionMaterialLayerBlendInstance"


def test_a_function_instance_base_comes_from_set_parent_only(unreal, tools, content):
    layer = unreal.EditorAssetLibrary.load_asset(write_package(content, "/Game/Parents/ML_Base", "/Script/Engine.MaterialFunctionMaterialLayer"))
    first = tools.create_asset("MLI_First", "/Game/Based", unreal.MaterialFunctionMaterialLayerInstance,
                               unreal.MaterialFunctionMaterialLayerInstanceFactory())
    # Base is no editor property: scripts see it only as the asset's registry tag.
    with pytest.raises(Exception):
        first.get_editor_property("base")

    def base(asset):
        return unreal.AssetRegistryHelpers.create_asset_data(asset).get_tag_value("Base")

    assert base(first) == "None"
    first.set_editor_property("parent", layer)
    assert base(first) == "None"  # the parent property alone leaves the base unset
    assert base(layer) is None  # a material function has no base tag
