"""Python names of reflected types, functions, properties and enum entries."""
import pytest


@pytest.mark.parametrize("native, python", [
    ("RegisterContextMenuEntry", "register_context_menu_entry"),
    ("FbxExportCompatibility", "fbx_export_compatibility"),
    ("InArgs", "in_args"),
    ("ToolTip", "tool_tip"),
    ("IconName", "icon_name"),
    ("GetSelectedLayerNames", "get_selected_layer_names"),
    ("OpenDirectoryDialog", "open_directory_dialog"),
    ("HLODLayer", "hlod_layer"),
    ("SetActorRelativeScale3D", "set_actor_relative_scale3d"),
    ("Int32Value", "int32_value"),
    ("K2_GetActorLocation", "k2_get_actor_location"),
    ("UVChannel", "uv_channel"),
    ("global", "global_"),
    ("None", "none"),
])
def test_pythonize_name_lower(pythonize_name, native, python):
    assert pythonize_name(native) == python


@pytest.mark.parametrize("native, python", [
    ("AutoCompletion", "AUTO_COMPLETION"),
    ("OK_CANCEL", "OK_CANCEL"),
    ("YesNoYesAllNoAll", "YES_NO_YES_ALL_NO_ALL"),
    ("BLEND_Translucent", "BLEND_TRANSLUCENT"),
    ("RTF_RGBA8_SRGB", "RTF_RGBA8_SRGB"),
    ("FBX_2011", "FBX_2011"),
    ("HiResSourceModel", "HI_RES_SOURCE_MODEL"),
])
def test_pythonize_name_upper(pythonize_name, native, python):
    assert pythonize_name(native, upper=True) == python


def test_types_lose_their_prefix(unreal):
    assert unreal.PyTestLibrary.__name__ == "PyTestLibrary"
    assert unreal.PyTestRecord.__name__ == "PyTestRecord"
    assert unreal.PyTestColor.__name__ == "PyTestColor"
    assert unreal.PyTestObject.__module__ == "unreal"
    for prefixed in ("UPyTestLibrary", "FPyTestRecord", "EPyTestColor"):
        assert not hasattr(unreal, prefixed)


def test_script_name_metadata_renames_the_type(unreal):
    assert unreal.PyTestRenamedForScript.__name__ == "PyTestRenamedForScript"
    assert not hasattr(unreal, "PyTestScriptNamedObject")


@pytest.mark.parametrize("name", [
    "register_context_menu_entry", "get_last_registration", "store_record", "get_stored_record",
    "split_name", "count_options", "describe_defaults", "get_layer_names", "join_strings",
])
def test_library_functions_are_snake_case(unreal, name):
    assert callable(getattr(unreal.PyTestLibrary, name))


def test_unreflected_functions_are_invisible(unreal):
    assert not hasattr(unreal.PyTestLibrary, "not_reflected")
    assert not hasattr(unreal.PyTestLibrary, "NotReflected")
    assert not hasattr(unreal.PyTestLibrary, "RegisterContextMenuEntry")


@pytest.mark.parametrize("name", [
    "accepted", "label", "option_keys", "option_values", "color", "inner", "layer_name",
    "layer_count", "small_value", "ratio", "read_only_count",
])
def test_struct_properties_are_snake_case(unreal, name):
    assert hasattr(unreal.PyTestRecord(), name)


@pytest.mark.parametrize("name", ["b_accepted", "bAccepted", "Label", "hidden_value"])
def test_struct_has_no_other_spellings(unreal, name):
    assert not hasattr(unreal.PyTestRecord(), name)


def test_enum_entries_are_upper_snake_case(unreal):
    color = unreal.PyTestColor
    assert [entry.name for entry in color] == ["RED", "AUTO_COMPLETION", "OK_CANCEL", "RTF_RGBA8", "HI_RES_SOURCE_MODEL"]
    assert [entry.value for entry in color] == [0, 1, 2, 3, 4]
    assert getattr(color, "OK_CANCEL") is color.OK_CANCEL
    assert not hasattr(color, "PY_TEST_COLOR_MAX")
    assert len(color) == 5


def test_unknown_module_attribute_raises_attribute_error(unreal):
    with pytest.raises(AttributeError):
        unreal.NoSuchReflectedType
    assert not hasattr(unreal, "PyTestNothing")
