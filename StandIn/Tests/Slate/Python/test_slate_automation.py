import math
import struct

import pytest


def test_the_booted_editor_has_a_slate_application(ue):
    assert ue.slate_initialized()
    windows = ue.windows()
    assert isinstance(windows, list)
    assert all({"id", "title", "type", "modal", "active", "visible", "child_windows"} <= set(w) for w in windows)
    assert len(ue.windows(interactive=True)) <= len(windows)


def test_the_core_style_is_registered_with_its_editor_brushes(ue):
    style = ue.style_set("CoreStyle")
    assert style is not None and style["name"] == "CoreStyle"
    brushes = {brush["name"]: brush for brush in style["brushes"]}
    package = brushes["Icons.Package"]
    assert package["vector"] and package["resource"].endswith(".svg")
    assert (package["width"], package["height"]) == (16.0, 16.0)
    assert "Border" in brushes
    assert ue.style_set("NoSuchStyleSet") is None


def test_texture_reloads_is_a_count(ue):
    assert ue.texture_reloads() >= 0


@pytest.mark.parametrize("call, message", [
    (lambda ue: ue.widget(10 ** 9), "widget: widget is not a live widget"),
    (lambda ue: ue.click(10 ** 9), "click: widget is not a live widget"),
    (lambda ue: ue.list_rows(10 ** 9), "list_rows: list is not a live widget"),
    (lambda ue: ue.close_window(10 ** 9), "close_window: window is not a live widget"),
    (lambda ue: ue.layout(10 ** 9), "layout: widget is not a live widget"),
    (lambda ue: ue.render_window(10 ** 9, "x.png"), "render_window: window is not a live widget"),
    (lambda ue: ue.widget_tree(max_depth=-1), "widget_tree: max_depth must not be negative"),
])
def test_bad_arguments_raise_value_errors_naming_function_and_parameter(ue, call, message):
    with pytest.raises(ValueError, match=message):
        call(ue)


def test_wrong_argument_types_raise_type_errors(ue):
    with pytest.raises(TypeError):
        ue.widget("not an id")
    with pytest.raises(TypeError):
        ue.find_widgets(type=3)


def test_find_widgets_on_an_empty_desktop_finds_what_the_tree_shows(ue):
    tree = ue.widget_tree()
    for widget_id in ue.find_widgets(type="SWindow"):
        info = ue.widget(widget_id)
        assert info["type"] == "SWindow"
        assert f'SWindow "{info["text"]}"' in tree


def test_a_window_is_laid_out_and_drawn_to_a_png_of_its_size(ue, tmp_path):
    assert ue.open_plugins_browser()
    try:
        window = next(w for w in ue.windows() if w["title"] == "Plugins")
        assert window["height"] == window["client_height"] + window["title_bar_height"] > window["title_bar_height"] > 0
        whole = ue.layout(window["id"])
        assert (whole["x"], whole["y"], whole["width"], whole["height"]) == (0.0, 0.0, window["width"], window["height"])
        texts = ue.find_widgets(type="STextBlock", root=window["id"])
        assert texts
        for text in texts:
            place = ue.layout(text)
            assert place["arranged"] and place["window"] == window["id"]
            assert place["y"] >= window["title_bar_height"]
            assert 0 <= place["x"] and place["x"] + place["width"] <= window["width"] + 1e-3
            assert place["height"] == pytest.approx(place["desired_height"])

        picture = tmp_path / "plugins.png"
        drawn = ue.render_window(window["id"], str(picture))
        data = picture.read_bytes()
        assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
        size = (math.ceil(window["width"]), math.ceil(window["height"]))
        assert struct.unpack(">II", data[16:24]) == size == (drawn["width"], drawn["height"])
        assert drawn["elements"] > len(texts)
    finally:
        ue.close_plugins_browser()
