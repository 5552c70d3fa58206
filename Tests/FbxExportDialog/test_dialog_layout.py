"""The dialog's window and layout as numbers, read from the stand-in's arranged widget tree."""

import struct

import pytest

DIALOG = "SBox/SFbxExportSettingsDialog"
ROOT_COLUMN = DIALOG + "/SVerticalBox"
OPTIONS_SECTION = ROOT_COLUMN + "/SVerticalBox[1]"
ERROR_LINE = ROOT_COLUMN + "/STextBlock"
BUTTON_ROW = ROOT_COLUMN + "/SHorizontalBox"
WORK_AREA = (1920, 1040)


def at(dialog, path):
    [widget] = dialog.ue.find_widgets(path=path, root=dialog.window)
    return dialog.ue.layout(widget)


def bottom(box):
    return box["y"] + box["height"]


def window_record(ue, window):
    """The window's record, whether it is a top-level window or a child of one."""
    records = list(ue.windows())
    while records:
        record = records.pop(0)
        if record["id"] == window:
            return record
        records.extend(record["child_windows"])
    raise LookupError(window)


def test_the_window_is_autosized_centred_and_has_only_a_close_button(show, make_args):
    def act(dialog):
        record = window_record(dialog.ue, dialog.window)
        dialog.click("取消")
        return record

    _, record = show(make_args(), act)
    assert record["title"] == "FBX 导出设置" and record["modal"]
    assert (record["sizing_rule"], record["auto_center"]) == ("AUTOSIZED", "PREFERRED_WORK_AREA")
    assert (record["has_close_button"], record["supports_maximize"], record["supports_minimize"]) == (True, False, False)
    assert (record["x"] * 2 + record["width"], record["y"] * 2 + record["height"]) == pytest.approx(WORK_AREA, abs=1)


@pytest.mark.parametrize("label", ["短", "一个很长很长的选项标签，" * 4])
def test_the_window_follows_its_content_and_never_gets_narrower_than_the_box(show, make_args, label):
    def act(dialog):
        record = window_record(dialog.ue, dialog.window)
        dialog_box = at(dialog, DIALOG)
        dialog.click("取消")
        return record, dialog_box

    _, (record, dialog_box) = show(make_args(option_keys=["k"], option_labels=[label]), act)
    # The box reports at least 640 with its padding of 14 on each side, as SBox does.
    assert record["client_width"] == pytest.approx(max(640, dialog_box["desired_width"] + 28))
    assert record["client_height"] == pytest.approx(dialog_box["desired_height"] + 28)
    assert (dialog_box["x"], dialog_box["y"] - record["title_bar_height"]) == pytest.approx((14, 14))
    assert dialog_box["width"] == pytest.approx(record["client_width"] - 28)


def test_the_error_line_takes_no_space_until_it_shows(show, make_args):
    seen = {}

    def act(dialog):
        seen["hidden"] = (at(dialog, OPTIONS_SECTION), at(dialog, ERROR_LINE), at(dialog, BUTTON_ROW),
                          window_record(dialog.ue, dialog.window)["client_height"])
        dialog.ue.set_text(dialog.folder_box(), "")
        dialog.click("开始导出")
        seen["shown"] = (at(dialog, OPTIONS_SECTION), at(dialog, ERROR_LINE), at(dialog, BUTTON_ROW),
                         window_record(dialog.ue, dialog.window)["client_height"])
        dialog.click("取消")

    show(make_args(), act)
    options, error, buttons, height = seen["hidden"]
    assert (error["height"], buttons["y"] - bottom(options)) == pytest.approx((0, 18))
    options, error, buttons, shown_height = seen["shown"]
    assert error["height"] > 0
    assert (error["y"] - bottom(options), buttons["y"] - bottom(error)) == pytest.approx((8, 10))
    assert shown_height == pytest.approx(height + error["height"])


def test_check_boxes_fill_two_columns_row_by_row(show, make_args):
    def act(dialog):
        boxes = [dialog.ue.layout(box) for box in dialog.check_boxes()]
        dialog.click("取消")
        return boxes

    _, boxes = show(make_args(option_keys=["a", "b", "c"], option_labels=["甲", "乙", "丙", "丁", "戊"]), act)
    assert len(boxes) == 3
    first, second, third = boxes
    assert first["x"] == third["x"] < second["x"]
    assert first["y"] == second["y"] < third["y"]


def test_without_options_the_section_holds_only_the_compatibility_row(ue, show, make_args):
    def act(dialog):
        grids = dialog.ue.find_widgets(type="SUniformGridPanel", root=dialog.window)
        rows = dialog.ue.find_widgets(path=OPTIONS_SECTION + "/SBorder/SVerticalBox/SHorizontalBox", root=dialog.window)
        dialog.click("取消")
        return grids, len(rows)

    _, (grids, rows) = show(make_args(option_keys=["only key"]), act)
    assert (grids, rows) == ([], 1)


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n" and header[12:16] == b"IHDR"
    return struct.unpack(">II", header[16:24])


def test_the_dialog_renders_to_a_picture_of_the_window(show, make_args, tmp_path):
    def act(dialog):
        picture = dialog.ue.render_window(dialog.window, str(tmp_path / "dialog.png"))
        record = window_record(dialog.ue, dialog.window)
        dialog.click("取消")
        return picture, record

    _, (picture, record) = show(make_args(option_keys=["ascii"], option_labels=["ASCII"]), act)
    assert png_size(picture["path"]) == pytest.approx((record["width"], record["height"]), abs=1)
