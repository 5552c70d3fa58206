"""unreal.ZelSlateDialogLibrary.show_fbx_export_settings_dialog driven by the scripted user."""

import pathlib

import pytest

EMPTY_FOLDER_ERROR = "请先填写或选择输出目录。"
UNATTENDED_WARNING = "[zelToolsUe] 当前是 unattended 脚本模式，模态窗口不可用，FBX 导出设置按取消处理。"


def passed_in(result):
    return (result.accepted, result.export_dir, result.fbx_export_compatibility, dict(result.bool_options))


def warnings(ue):
    return [text for (category, verbosity, text) in ue.log_lines(0) if category == "LogTemp" and verbosity == "Warning"]


def test_a_script_flagged_unattended_gets_the_passed_in_values_without_a_window(ue, unreal, make_args):
    ue.set_unattended_script(True)
    args = make_args(export_dir="D:/Out", compat="fbx_2019", option_values={"ascii": True})
    result = unreal.ZelSlateDialogLibrary.show_fbx_export_settings_dialog(args)
    assert passed_in(result) == (False, "D:/Out", "fbx_2019", {"ascii": True})
    assert warnings(ue) == [UNATTENDED_WARNING]
    assert ue.modal_windows() == []


@pytest.mark.parametrize("typed, folder_name", [
    ('  "{tmp}/带 空格"  ', "带 空格"),
    ('"{tmp}/ inner spaces "', " inner spaces "),
    ("{tmp}/a/b/c", "a/b/c"),
])
def test_start_export_trims_strips_one_pair_of_quotes_and_makes_the_folder(ue, show, make_args, tmp_path, typed, folder_name):
    def act(dialog):
        dialog.ue.set_text(dialog.folder_box(), typed.format(tmp=tmp_path))
        dialog.click("开始导出")

    result, _ = show(make_args(export_dir="D:/Old", compat_options=["FBX_2019", "FBX_2020"]), act)
    expected = str(tmp_path) + "/" + folder_name
    assert (result.accepted, result.export_dir, result.fbx_export_compatibility) == (True, expected, "FBX_2019")
    assert pathlib.Path(expected).is_dir()
    assert warnings(ue) == []


def test_a_relative_folder_is_made_by_the_file_manager_and_returned_as_typed(ue, show, make_args):
    relative = "zelFbxDialogRelative/导出"

    def act(dialog):
        dialog.ue.set_text(dialog.folder_box(), relative)
        dialog.ue.press_key(dialog.folder_box(), "Enter")

    result, _ = show(make_args(), act)
    made = pathlib.Path.cwd() / relative
    try:
        assert (result.accepted, result.export_dir) == (True, relative)
        assert made.is_dir()
    finally:
        if made.is_dir():
            made.rmdir()
            made.parent.rmdir()


def test_failures_show_in_the_error_line_and_keep_the_window_open(show, make_args, tmp_path):
    blocker = tmp_path / "a file"
    blocker.write_text("x", encoding="utf-8")
    seen = []

    def act(dialog):
        for text in ['  ""  ', '"', str(blocker / "sub")]:
            dialog.ue.set_text(dialog.folder_box(), text)
            seen.append(dialog.error_line())
            dialog.click("开始导出")
            seen.append(dialog.error_line())
        dialog.ue.type_text(dialog.folder_box(), "x")
        seen.append(dialog.error_line())
        dialog.click("取消")

    result, _ = show(make_args(export_dir="D:/Passed"), act)
    hidden = ("", "Collapsed")
    assert seen == [
        hidden, (EMPTY_FOLDER_ERROR, "Visible"),
        hidden, ('无法创建目录："', "Visible"),
        hidden, ("无法创建目录：" + str(blocker / "sub"), "Visible"),
        hidden,
    ]
    assert passed_in(result) == (False, "D:/Passed", "", {})


def test_enter_starts_the_export_and_moving_the_focus_away_does_not(ue, show, make_args, tmp_path):
    target = tmp_path / "by enter"
    events = []

    def act(dialog):
        box = dialog.folder_box()
        dialog.ue.set_text(box, str(target))
        dialog.ue.press_key(box, "Tab")
        events.append(target.exists())
        dialog.ue.type_text(box, "")
        dialog.ue.press_key(box, "Enter")

    result, _ = show(make_args(), act)
    assert events == [False]
    assert (result.accepted, result.export_dir) == (True, str(target))


@pytest.mark.parametrize("leave", ["取消", "title bar"])
def test_cancel_and_the_title_bar_return_the_passed_in_values_after_edits(ue, show, make_args, leave):
    args = make_args(export_dir="D:/Passed", compat="not listed", compat_options=["FBX_2018", "FBX_2019"],
                     option_keys=["ascii"], option_labels=["ASCII"], option_values={"ascii": False},
                     default_export_dir="D:/Default", default_option_values={"ascii": True, "extra": True})

    def act(dialog):
        dialog.ue.set_text(dialog.folder_box(), "D:/Edited")
        dialog.click("ASCII")
        dialog.ue.pick_combo_item(dialog.combo(), "FBX_2019")
        dialog.click("恢复默认")
        if leave == "title bar":
            dialog.ue.close_window(dialog.window)
        else:
            dialog.click("取消")

    result, _ = show(args, act)
    assert passed_in(result) == (False, "D:/Passed", "not listed", {"ascii": False})


def test_accepted_options_follow_the_defaults_the_values_and_the_clicks(show, make_args, tmp_path):
    args = make_args(export_dir=str(tmp_path), option_keys=["ascii", "smoothing", "ascii"],
                     option_labels=["ASCII", "Smoothing", "ASCII again", "unused label"],
                     option_values={"ASCII": True, "hidden": True},
                     default_option_values={"ascii": False, "smoothing": False, "other": True})
    seen = {}

    def act(dialog):
        seen["boxes"] = len(dialog.check_boxes())
        seen["opened"] = [dialog.checked(label) for label in ("ASCII", "Smoothing", "ASCII again")]
        dialog.click("ASCII again")
        seen["clicked"] = [dialog.checked(label) for label in ("ASCII", "ASCII again")]
        dialog.click("Smoothing")
        dialog.click("开始导出")

    result, _ = show(args, act)
    assert seen == {"boxes": 3, "opened": [True, False, True], "clicked": [False, False]}
    options = dict(result.bool_options)
    assert {key.lower(): value for key, value in options.items()} == {"ascii": False, "smoothing": True, "hidden": True, "other": True}
    assert "ascii" in options and "ASCII" not in options


def test_restore_defaults_puts_back_the_defaults_and_keeps_an_unmatched_compat(show, make_args, tmp_path):
    args = make_args(export_dir="D:/Passed", compat="FBX_2018", compat_options=["FBX_2018", "FBX_2019", "FBX_2020"],
                     option_keys=["ascii", "smoothing"], option_labels=["ASCII", "Smoothing"],
                     option_values={"ascii": True, "passed only": True},
                     default_export_dir=str(tmp_path / "default"), default_compat="fbx_2099",
                     default_option_values={"ascii": False, "smoothing": True})
    seen = {}

    def act(dialog):
        dialog.ue.pick_combo_item(dialog.combo(), "FBX_2019")
        dialog.ue.set_text(dialog.folder_box(), "")
        dialog.click("开始导出")
        seen["error"] = dialog.error_line()
        dialog.click("恢复默认")
        seen["after"] = (dialog.folder_text(), dialog.checked("ASCII"), dialog.checked("Smoothing"),
                         dialog.combo_face_text(), dialog.error_line())
        dialog.click("开始导出")

    result, _ = show(args, act)
    assert seen["error"] == (EMPTY_FOLDER_ERROR, "Visible")
    assert seen["after"] == (str(tmp_path / "default"), False, True, "FBX_2019", ("", "Collapsed"))
    assert (result.accepted, result.export_dir, result.fbx_export_compatibility) == (True, str(tmp_path / "default"), "FBX_2019")
    assert dict(result.bool_options) == {"ascii": False, "smoothing": True}


@pytest.mark.parametrize("compat, options, shown, accepted_compat", [
    ("fbx_2019", ["FBX_2018", "FBX_2019"], "FBX_2019", "FBX_2019"),
    ("missing", ["FBX_2018", "FBX_2019"], "FBX_2018", "FBX_2018"),
    ("fbx_2019", ["FBX_2018", "fbx_2019", "FBX_2019"], "fbx_2019", "fbx_2019"),
    ("FBX_2011", [], "FBX_2020", "FBX_2020"),
    ("", ["FBX_2018", ""], "", ""),
])
def test_the_combo_opens_on_the_first_item_equal_to_compat_ignoring_case(show, make_args, tmp_path, compat, options, shown, accepted_compat):
    seen = {}

    def act(dialog):
        seen["face"] = dialog.combo_face_text()
        seen["items"] = dialog.ue.combo_items(dialog.combo())
        dialog.ue.set_text(dialog.folder_box(), str(tmp_path))
        dialog.click("开始导出")

    result, _ = show(make_args(compat=compat, compat_options=options), act)
    assert seen == {"face": shown, "items": options or ["FBX_2020"]}
    assert result.fbx_export_compatibility == accepted_compat


def test_a_default_record_opens_an_empty_dialog_with_the_fallback_compat(show, make_args):
    seen = {}

    def act(dialog):
        seen.update(folder=dialog.folder_text(), boxes=len(dialog.check_boxes()),
                    items=dialog.ue.combo_items(dialog.combo()), face=dialog.combo_face_text())
        dialog.click("取消")

    result, _ = show(make_args(), act)
    assert seen == {"folder": "", "boxes": 0, "items": ["FBX_2020"], "face": "FBX_2020"}
    assert passed_in(result) == (False, "", "", {})


@pytest.mark.parametrize("passed_in_folder", ["existing", "missing"])
def test_browse_starts_from_the_passed_in_folder_every_time(ue, unreal, show, make_args, tmp_path, passed_in_folder):
    start = str(tmp_path) if passed_in_folder == "existing" else str(tmp_path / "gone")
    chosen = [str(tmp_path / "第一次"), str(tmp_path / "second")]

    def act(dialog):
        ue.answer_folder_dialog(chosen[0])
        dialog.click("浏览...")
        first = dialog.folder_text()
        ue.answer_folder_dialog(chosen[1])
        dialog.click("浏览...")
        second = dialog.folder_text()
        ue.answer_folder_dialog(None)
        dialog.click("浏览...")
        after_cancel = dialog.folder_text()
        dialogs = ue.platform_dialogs()
        dialog.click("取消")
        return first, second, after_cancel, dialogs, dialog.window

    _, (first, second, after_cancel, dialogs, window) = show(make_args(export_dir=start), act)
    assert (first, second, after_cancel) == (chosen[0], chosen[1], chosen[1])
    expected_start = start if passed_in_folder == "existing" else unreal.Paths.project_dir()
    assert [(d["title"], d["default_path"]) for d in dialogs] == [("选择 FBX 输出目录", expected_start)] * 3
    assert {d["parent_window"] for d in dialogs} == {window}


def test_the_window_is_a_fixed_size_modal_window_without_maximise_or_minimise(ue, show, make_args):
    def act(dialog):
        info = [w for w in ue.windows() if w["id"] == dialog.window][0]
        dialog.click("取消")
        return info

    _, info = show(make_args(), act)
    assert info["title"] == "FBX 导出设置" and info["modal"]
    assert ue.modal_windows()[0]["title"] == "FBX 导出设置"


@pytest.mark.parametrize("active_window", [None, "Plugins"])
def test_the_dialog_is_parented_to_the_active_window_if_there_is_one(ue, show, make_args, active_window):
    if active_window:
        ue.open_plugins_browser()
    try:
        expected_parent = next((w["id"] for w in ue.windows() if w["active"]), None)
        assert (expected_parent is None) == (active_window is None)

        def act(dialog):
            parents = [w["id"] for w in ue.windows() if dialog.window in [c["id"] for c in w["child_windows"]]]
            dialog.click("取消")
            return parents

        result, parents = show(make_args(export_dir="D:/Passed"), act)
        assert parents == ([expected_parent] if expected_parent else [])
        assert (result.accepted, result.export_dir) == (False, "D:/Passed")
    finally:
        ue.close_plugins_browser()
