"""The editor module's reflected structures and libraries as Python sees them."""

import pytest


def test_dialog_result_drops_the_b_prefix(editor):
    import unreal

    result = unreal.ZelFbxExportDialogResult()
    assert result.accepted is False
    assert not hasattr(result, "b_accepted")
    assert (result.export_dir, result.fbx_export_compatibility) == ("", "")
    assert dict(result.bool_options) == {}
    result.accepted = True
    assert result.get_editor_property("accepted") is True


def test_dialog_args_defaults_and_fields(editor):
    import unreal

    args = unreal.ZelFbxExportDialogArgs()
    assert args.layer_count == 0
    for name in ("export_dir", "compat", "default_export_dir", "default_compat"):
        assert getattr(args, name) == ""
    for name in ("option_keys", "option_labels", "compat_options"):
        assert list(getattr(args, name)) == []
    for name in ("option_values", "default_option_values"):
        assert dict(getattr(args, name)) == {}


def test_dialog_args_copy_in_and_case_insensitive_keys(editor):
    import unreal

    args = unreal.ZelFbxExportDialogArgs(export_dir="D:/导出", layer_count=3)
    args.option_values = {"ascii": False, "ASCII": True}
    args.option_keys = ["ascii", "level_of_detail"]
    assert args.export_dir == "D:/导出"
    assert args.layer_count == 3
    values = dict(args.option_values)
    assert len(values) == 1 and list(values.values()) == [True]
    assert list(args.option_keys) == ["ascii", "level_of_detail"]


def test_structure_and_field_docs(editor):
    import unreal

    assert "弹窗的输入：当前值、选项列表、以及「恢复默认」要用的默认值。" in unreal.ZelFbxExportDialogArgs.__doc__
    assert "一条由 Python 注册到「图层面板右键菜单」的条目。" in unreal.ZelLayerCtxMenuEntry.__doc__
    assert "弹窗的返回。" in unreal.ZelFbxExportDialogResult.__doc__


def test_layer_menu_entry_fields(editor):
    import unreal

    entry = unreal.ZelLayerCtxMenuEntry(label="删除空图层", sub_menu="图层操作")
    assert (entry.label, entry.tool_tip, entry.python_command, entry.icon_name, entry.sub_menu) == (
        "删除空图层", "", "", "", "图层操作")


def test_layer_menu_library_offers_only_its_reflected_functions(editor):
    import unreal

    library = unreal.ZelLayerCtxMenuLibrary
    assert callable(library.register_layer_ctx_menu_entry)
    assert callable(library.clear_layer_ctx_menu_entries)
    for hidden in ("execute_python", "get_registered_entries", "ExecutePython"):
        assert not hasattr(library, hidden)
    assert "注册 / 覆盖一条图层右键菜单项。" in library.register_layer_ctx_menu_entry.__doc__
    assert "清空所有 Python 注册的条目" in library.clear_layer_ctx_menu_entries.__doc__


@pytest.mark.parametrize(
    "kwargs, message_part",
    [
        ({"label": 1, "python_command": "x", "tool_tip": "", "icon_name": ""}, "label"),
        ({"label": "a", "python_command": None, "tool_tip": "", "icon_name": ""}, "python_command"),
        ({"label": "a", "python_command": "x", "tool_tip": "", "icon_name": "", "bogus": 1}, "bogus"),
    ],
)
def test_layer_menu_registration_rejects_bad_arguments(editor, kwargs, message_part):
    import unreal

    with pytest.raises(TypeError) as raised:
        unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry(**kwargs)
    assert "register_layer_ctx_menu_entry" in str(raised.value)
    assert message_part in str(raised.value)


def test_registering_an_empty_label_warns(editor):
    import unreal

    mark = editor.log_mark()
    unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry("", "print(1)", "", "")
    warnings = [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Warning"]
    assert warnings == ["zelToolsUe: RegisterLayerCtxMenuEntry 的 Label / PythonCommand 不能为空，已忽略"]


def test_web_browser_widget_class_has_no_functions_of_its_own(editor):
    import unreal

    assert issubclass(unreal.WebBrowserZhCn, unreal.WebBrowser)
    own = set(vars(unreal.WebBrowserZhCn)) - set(vars(unreal.WebBrowser))
    assert not [name for name in own if not name.startswith("_")]
    assert not (unreal.WebBrowserZhCn.__doc__ or "").strip()


def test_dialog_library_offers_the_dialog_with_its_doc(editor):
    import unreal

    library = unreal.ZelSlateDialogLibrary
    assert issubclass(library, unreal.BlueprintFunctionLibrary)
    doc = library.show_fbx_export_settings_dialog.__doc__
    for line in ("弹出「FBX 导出设置」Slate 模态窗口，阻塞到用户关闭为止。",
                 "阻塞期间 Slate 照常 tick（走 FSlateApplication::AddModalWindow 的模态循环），编辑器不会假死。",
                 "当前值 + 选项列表 + 默认值", "用户选择；accepted 为 false 时其余字段是传入值"):
        assert line in doc
    assert not (library.__doc__ or "").strip()
