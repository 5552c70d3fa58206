"""The package link injected into the plug-in's card of the Plugins browser."""

import pytest

INJECTED = "zelToolsUe: 已在插件卡片「编辑/包」那一行注入「打包(pyd)」（原有 {0} 格链接）"


def _display_lines(editor, mark):
    return [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Display"]


def _descendants(editor, widget_id):
    found = []
    for child in editor.widget(widget_id)["children"]:
        found += [child] + _descendants(editor, child)
    return found


def test_link_appears_while_the_browser_is_open_and_comes_back(editor):
    mark = editor.log_mark()
    editor.tick(1.0, frames=2)
    assert not any("注入" in line for line in _display_lines(editor, mark))

    assert editor.open_plugins_browser()
    editor.tick(1.0, frames=2)
    injected = [line for line in _display_lines(editor, mark) if "注入" in line]
    assert len(injected) == 1 and injected[0].startswith(INJECTED.split("{0}")[0])
    labels = editor.find_widgets(type="STextBlock", text="打包(pyd)")
    assert len(labels) == 1
    link = editor.widget(labels[0])["parent"]
    assert editor.widget(link)["type"] == "SHyperlink"
    assert editor.widget(link)["tool_tip"] == "编译 pyd -> UAT 打插件包 -> 交付自检"
    # The Display line counts the row's link cells before the injection.
    row = editor.widget(editor.widget(link)["parent"])
    while not any(editor.widget(child)["type"] == "SHyperlink" and child != link
                  for child in _descendants(editor, row["id"])):
        row = editor.widget(row["parent"])
    cells = [child for child in editor.widget(row["id"])["children"]
             if any(editor.widget(w)["type"] == "SHyperlink" for w in [child] + _descendants(editor, child))]
    assert injected == [INJECTED.format(len(cells) - 1)]

    click_mark = editor.log_mark()
    assert editor.click(link)
    lines = editor.log_lines(click_mark)
    assert not [t for (c, v, t) in lines if c == "LogTemp" and v == "Warning"]
    assert ("LogPython", "Error", "[zelPackage] 打包只支持 Windows") in lines

    editor.close_plugins_browser()
    editor.open_plugins_browser()
    editor.tick(1.0, frames=2)
    assert len([line for line in _display_lines(editor, mark) if "注入" in line]) == 2
    editor.close_plugins_browser()


LINK_SCRIPT = r'''
import json, sys
import ue_automation as ue

def run_ticks(count):
    by_tick = []
    for _ in range(count):
        mark = ue.log_mark()
        ue.tick(1.0)
        by_tick.append([(v, t) for (c, v, t) in ue.log_lines(mark) if c == "LogTemp" and v in ("Warning", "Display")])
    return by_tick

ue.boot(sys.argv[1], plugin_dirs=[sys.argv[2]], args="-unattended")
ue.open_plugins_browser()
first = run_ticks(int(sys.argv[3]))
links = len(ue.find_widgets(type="STextBlock", text="打包(pyd)"))
# A new start of the injector (the module loaded again) may warn again.
ue.unload_module("zelToolsUe")
ue.load_module("zelToolsUe")
again = run_ticks(int(sys.argv[3]))
print(json.dumps({"first": first, "links": links, "again": again}, ensure_ascii=False))
ue.shutdown()
'''

NOT_FOUND_WARNING = ("zelToolsUe: 未能在插件卡片里注入「打包(pyd)」（没找到同时含插件名和按钮行的卡片）。"
                     "可以手动运行 Tools/package_plugin.py 打包。")


def _run_with_descriptor(tmp_path, changes, ticks):
    import json
    import os
    import subprocess
    import sys

    from conftest import SAMPLE_PROJECT, staged_plugin_copy

    plugin = staged_plugin_copy(tmp_path / "Plugins", lambda descriptor: descriptor.update(changes))
    script = tmp_path / "link.py"
    script.write_text(LINK_SCRIPT, encoding="utf-8")
    completed = subprocess.run([sys.executable, str(script), str(SAMPLE_PROJECT), str(plugin.parent), str(ticks)],
                               capture_output=True, text=True, encoding="utf-8", timeout=120, env=dict(os.environ))
    assert completed.returncode == 0, completed.stdout + completed.stderr
    return json.loads(completed.stdout.strip().splitlines()[-1])


def _lines(by_tick, verbosity, text):
    return [i for i, lines in enumerate(by_tick) for (v, t) in lines if v == verbosity and text in t]


def test_a_card_that_cannot_be_found_warns_once_at_the_twelfth_tick_of_each_start(tmp_path):
    result = _run_with_descriptor(tmp_path, {"FriendlyName": "青石鹤工具", "Description": "卡片上没有插件的英文名"}, 20)
    for by_tick in (result["first"], result["again"]):
        warnings = [(i, t) for i, lines in enumerate(by_tick) for (v, t) in lines if v == "Warning"]
        assert warnings == [(11, NOT_FOUND_WARNING)]
    assert result["links"] == 0


@pytest.mark.parametrize("changes, links", [
    # An installed copy carries no link and never warns.
    ({"Installed": True}, 0),
    # The card's name is matched ignoring case.
    ({"FriendlyName": "ZELTOOLSUE 工具"}, 1),
])
def test_descriptor_decides_whether_the_card_gets_the_link(tmp_path, changes, links):
    result = _run_with_descriptor(tmp_path, changes, 13)
    assert result["links"] == links
    for by_tick in (result["first"], result["again"]):
        assert _lines(by_tick, "Display", "注入「打包(pyd)」") == ([0] if links else [])
        assert _lines(by_tick, "Warning", "") == []
