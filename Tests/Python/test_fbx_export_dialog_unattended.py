"""The FBX export settings dialog in an editor started with -unattended: no window, the values passed in."""

from conftest import log_texts

UNATTENDED_WARNING = "[zelToolsUe] 当前是 unattended 脚本模式，模态窗口不可用，FBX 导出设置按取消处理。"


def test_unattended_editor_returns_the_passed_in_values_with_a_warning(editor):
    import unreal

    args = unreal.ZelFbxExportDialogArgs()
    args.export_dir = "D:/Export/Level"
    args.compat = "not-an-item"
    args.compat_options = ["FBX_2019", "FBX_2020"]
    args.option_values = {"ascii": True}
    args.default_option_values = {"ascii": False, "smoothing": True}
    windows_before = len(editor.windows())

    result = unreal.ZelSlateDialogLibrary.show_fbx_export_settings_dialog(args)

    assert (result.accepted, result.export_dir, result.fbx_export_compatibility) == (False, "D:/Export/Level", "not-an-item")
    assert dict(result.bool_options) == {"ascii": True}
    assert log_texts(editor, category="LogTemp", verbosity="Warning") == [UNATTENDED_WARNING]
    assert len(editor.windows()) == windows_before
