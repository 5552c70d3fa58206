"""unreal.ZelDirectoryDialog.open_directory_dialog over the platform's folder dialog."""

import pytest


@pytest.mark.parametrize("default_kind", ["existing", "empty", "missing"])
def test_start_folder_and_answer(editor, tmp_path, default_kind):
    import unreal

    default = {"existing": str(tmp_path), "empty": "", "missing": str(tmp_path / "gone")}[default_kind]
    chosen = str(tmp_path / "选中的 目录")
    editor.answer_folder_dialog(chosen)
    assert unreal.ZelDirectoryDialog.open_directory_dialog("选择目标文件夹", default) == chosen

    dialog = editor.platform_dialogs()[-1]
    assert dialog["title"] == "选择目标文件夹"
    expected_start = str(tmp_path) if default_kind == "existing" else unreal.Paths.project_dir()
    assert dialog["default_path"] == expected_start


def test_cancel_gives_an_empty_string(editor):
    import unreal

    editor.answer_folder_dialog(None)
    assert unreal.ZelDirectoryDialog.open_directory_dialog("选择", "") == ""
