import os

import pytest

from conftest import widget_with_text


def one(ue, window, widget_type):
    [widget] = ue.find_widgets(type=widget_type, root=window)
    return widget


@pytest.mark.parametrize("close, expected", [
    (lambda ue, window: ue.click(ue.find_widgets(text="OK", root=window)[0]), "OK"),
    (lambda ue, window: ue.click(widget_with_text(ue, window, "SButton", "Cancel")), "Cancel"),
    (lambda ue, window: ue.close_window(window), "Closed"),
])
def test_the_callback_acts_inside_the_modal_loop_and_closing_the_window_ends_it(ue, run_dialog, close, expected):
    def act(window):
        assert [w["id"] for w in ue.windows(interactive=True)] == [window]
        assert ue.widget(window)["text"] == "Export" and ue.windows(interactive=True)[0]["modal"]
        close(ue, window)
        return window

    result, _, window = run_dialog(act)
    assert result == expected
    assert ue.modal_windows() == [{"title": "Export", "window": window, "callback_ran": True, "error": None}]
    assert window not in [w["id"] for w in ue.windows()]


@pytest.mark.parametrize("commit, expected_commit", [
    (lambda ue, box, window: ue.press_key(box, "Enter"), "OnEnter"),
    (lambda ue, box, window: ue.press_key(box, "Tab"), "OnUserMovedFocus"),
    (lambda ue, box, window: ue.set_focus(None), "OnUserMovedFocus"),
    (lambda ue, box, window: ue.click(one(ue, window, "SCheckBox")), "OnUserMovedFocus"),
    (lambda ue, box, window: ue.set_focus(None, cause="set_directly"), "Default"),
    (lambda ue, box, window: ue.press_key(box, "Escape"), "OnCleared"),
])
def test_typing_changes_the_text_per_character_and_each_way_of_leaving_commits_it(ue, run_dialog, commit, expected_commit):
    def act(window):
        box = one(ue, window, "SEditableTextBox")
        ue.type_text(box, "D:/新")
        commit(ue, box, window)
        ue.click(widget_with_text(ue, window, "SButton", "OK"))

    result, events, _ = run_dialog(act)
    # Select-all-on-focus: the first character replaces "C:/Out".
    assert events[:4] == ["TextChanged:D", "TextChanged:D:", "TextChanged:D:/", "TextChanged:D:/新"]
    assert events[4] == f"TextCommitted:D:/新:{expected_commit}"
    assert len(events) == 5 or events[5].startswith("CheckStateChanged")
    assert result == "OK"


def test_clicking_a_button_commits_the_text_box_before_the_click(ue, run_dialog, dialog):
    def act(window):
        ue.type_text(one(ue, window, "SEditableTextBox"), "E")
        ue.click(widget_with_text(ue, window, "SButton", "OK"))

    assert run_dialog(act)[:2] == ("OK", ["TextChanged:E", "TextCommitted:E:OnUserMovedFocus"])
    assert dialog.get_dialog_text() == "E"


def test_typing_again_in_the_focused_box_appends_and_set_text_replaces(ue, run_dialog):
    def act(window):
        box = one(ue, window, "SEditableTextBox")
        ue.type_text(box, "ab")
        ue.type_text(box, "c")
        typed = ue.widget(box)["text"]
        ue.set_text(box, "Z")
        replaced = ue.widget(box)["text"]
        ue.set_text(box, "")
        ue.press_key(None, "Enter")
        ue.close_window(window)
        return typed, replaced

    _, events, (typed, replaced) = run_dialog(act)
    assert (typed, replaced) == ("abc", "Z")
    assert events[-2:] == ["TextChanged:", "TextCommitted::OnEnter"]


def test_picking_a_combo_item_opens_the_menu_and_clicks_the_row(ue, run_dialog):
    def act(window):
        combo = ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=window)[0]
        items = ue.combo_items(combo)
        picked = [ue.pick_combo_item(combo, "Gamma"), ue.pick_combo_item(combo, "Gamma"), ue.pick_combo_item(combo, 1)]
        shown = [ue.widget(t)["text"] for t in ue.find_widgets(type="STextBlock", root=combo)]
        menus_left = [w for w in ue.windows() if w["type"] == "MENU"] + [c for w in ue.windows() for c in w["child_windows"] if c["type"] == "MENU"]
        ue.close_window(window)
        return items, picked, shown, menus_left

    _, events, (items, picked, shown, menus_left) = run_dialog(act)
    assert items == ["Alpha", "Beta", "Gamma"]
    assert picked == ["Gamma", "Gamma", "Beta"]
    # Picking the selected item again changes nothing.
    assert events == ["SelectionChanged:Gamma:OnMouseClick", "SelectionChanged:Beta:OnMouseClick"]
    assert shown == ["Beta"] and menus_left == []


def test_clicking_the_check_box_toggles_it_and_the_bound_label_follows(ue, run_dialog):
    def act(window):
        check = one(ue, window, "SCheckBox")
        label = ue.find_widgets(text="Will overwrite C:/Out", root=window)[0]
        before = (ue.widget(check)["checked"], ue.widget(label)["visibility"])
        ue.click(check)
        after = (ue.widget(check)["checked"], ue.widget(label)["visibility"])
        ue.close_window(window)
        return before, after

    _, events, (before, after) = run_dialog(act)
    assert before == (False, "Collapsed") and after == (True, "Visible")
    assert events == ["CheckStateChanged:Checked"]


def test_an_exception_in_the_callback_closes_the_window_and_reaches_the_test(ue, run_dialog):
    def act(window):
        raise ValueError("the user tripped")

    result, _, _ = run_dialog(act)
    assert result == "Closed"
    [error] = ue.modal_errors(clear=True)
    assert isinstance(error, ValueError) and str(error) == "the user tripped"
    assert error.__traceback__ is not None
    assert "the user tripped" in ue.modal_windows()[0]["error"]
    assert any(c == "LogAutomation" and v == "Error" and "the user tripped" in t for c, v, t in ue.log_lines())


def test_queued_callbacks_take_one_window_each_in_order_and_the_handler_the_rest(ue, dialog):
    seen = []
    def close_as(name):
        return lambda window: (seen.append((name, ue.widget(window)["text"])), ue.close_window(window))
    ue.on_modal_window(close_as("first"))
    ue.on_modal_window(close_as("second"))
    ue.set_modal_window_handler(close_as("handler"))
    for title in ("One", "Two", "Three"):
        dialog.show_test_dialog(title, "")
    assert seen == [("first", "One"), ("second", "Two"), ("handler", "Three")]
    assert ue.pending_modal_callbacks() == 0


def test_reset_forgets_queued_callbacks_handler_and_records(ue, run_dialog):
    run_dialog(lambda window: ue.close_window(window))
    ue.on_modal_window(lambda window: None)
    ue.set_modal_window_handler(lambda window: None)
    ue.reset()
    assert (ue.pending_modal_callbacks(), ue.modal_windows(), ue.modal_errors()) == (0, [], [])


def test_a_widget_path_finds_its_widget_again(ue, run_dialog):
    def act(window):
        ok = widget_with_text(ue, window, "SButton", "OK")
        path = ue.widget_path(ok, root=window)
        label = ue.find_widgets(path="svERticalbox/SHorizontalBox/SButton[1]/STextBlock", root=window, text="OK")
        found = (ue.find_widgets(path=path, root=window), ue.find_widgets(path="SVerticalBox/SHorizontalBox/SButton", root=window),
                 [ue.widget(widget)["parent"] for widget in label])
        ue.close_window(window)
        return ok, path, found

    _, _, (ok, path, (again, buttons, label_parents)) = run_dialog(act)
    assert path == "SVerticalBox/SHorizontalBox/SButton[1]"
    assert again == [ok] and len(buttons) == 3 and buttons[1] == ok
    assert label_parents == [ok]


def test_a_folder_dialog_from_the_modal_window_is_parented_to_it(ue, run_dialog, dialog):
    ue.answer_folder_dialog("D:/Exports")
    def act(window):
        ue.click(widget_with_text(ue, window, "SButton", "Browse..."))
        [record] = ue.platform_dialogs()
        ue.click(widget_with_text(ue, window, "SButton", "OK"))
        return window, record

    result, events, (window, record) = run_dialog(act)
    assert (result, events, dialog.get_dialog_text()) == ("OK", ["Browse:D:/Exports"], "D:/Exports")
    assert (record["kind"], record["title"], record["default_path"], record["chosen"]) == ("open_directory", "Choose a folder", "C:/Out", ["D:/Exports"])
    assert record["parent_window"] == window


@pytest.mark.parametrize("call, error, message", [
    (lambda ue, w: ue.type_text(one(ue, w, "SCheckBox"), "x"), TypeError, "type_text: widget must be an SEditableTextBox, not SCheckBox"),
    (lambda ue, w: ue.set_text(10 ** 9, "x"), ValueError, "set_text: widget is not a live widget"),
    (lambda ue, w: ue.press_key(one(ue, w, "SEditableTextBox"), "F13"), ValueError, "press_key: key must be one of"),
    (lambda ue, w: ue.press_key(one(ue, w, "SVerticalBox"), "Enter"), TypeError, "press_key: widget must be able to take keyboard focus"),
    (lambda ue, w: ue.set_focus(one(ue, w, "SEditableTextBox"), cause="magic"), ValueError, "set_focus: cause must be"),
    (lambda ue, w: ue.combo_items(one(ue, w, "SEditableTextBox")), TypeError, "combo_items: combo must be a combo box"),
    (lambda ue, w: ue.pick_combo_item(ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=w)[0], 3), ValueError, "pick_combo_item: item 3 is out of range"),
    (lambda ue, w: ue.pick_combo_item(ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=w)[0], "Delta"), ValueError, "pick_combo_item: no option reads 'Delta'"),
    (lambda ue, w: ue.pick_combo_item(ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=w)[0], True), TypeError, "pick_combo_item: item must be"),
    (lambda ue, w: ue.find_widgets(path="SVerticalBox/SButton[-1]", root=w), ValueError, "find_widgets: path step 'SButton\\[-1\\]'"),
    (lambda ue, w: ue.find_widgets(path="SVerticalBox//SButton", root=w), ValueError, "find_widgets: path .* has an empty step"),
    (lambda ue, w: ue.on_modal_window(3), TypeError, "on_modal_window: callback must be callable"),
])
def test_bad_arguments_name_the_function_and_argument(ue, run_dialog, call, error, message):
    def act(window):
        try:
            with pytest.raises(error, match=message):
                call(ue, window)
            return True
        finally:
            ue.close_window(window)

    assert run_dialog(act)[2] is True
    # A failed pick leaves no menu open.
    assert not any(c["type"] == "MENU" for w in ue.windows() for c in w["child_windows"])
