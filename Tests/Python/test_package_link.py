"""The package link injected into the plug-in's card of the Plugins browser."""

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

    warn_mark = editor.log_mark()
    assert editor.click(link)
    failures = [t for (c, v, t) in editor.log_lines(warn_mark) if c == "LogTemp" and v == "Warning"]
    assert len(failures) == 1
    assert failures[0].startswith("zelToolsUe: Python 执行失败: import zelPackage_def; zelPackage_def.packagePlugin()\n")

    editor.close_plugins_browser()
    editor.open_plugins_browser()
    editor.tick(1.0, frames=2)
    assert len([line for line in _display_lines(editor, mark) if "注入" in line]) == 2
    editor.close_plugins_browser()


WARN_SCRIPT = r'''
import json, sys
import ue_automation as ue
ue.boot(sys.argv[1], plugin_dirs=[sys.argv[2]], args="-unattended")
ue.open_plugins_browser()
warnings_by_tick = []
for _ in range(20):
    mark = ue.log_mark()
    ue.tick(1.0)
    warnings_by_tick.append([t for (c, v, t) in ue.log_lines(mark) if c == "LogTemp" and v == "Warning"])
print(json.dumps(warnings_by_tick, ensure_ascii=False))
ue.shutdown()
'''


def test_a_card_that_cannot_be_found_warns_once_at_the_twelfth_tick(tmp_path):
    import json
    import os
    import shutil
    import subprocess
    import sys

    from conftest import SAMPLE_PROJECT, STAGED_DIR

    plugin = tmp_path / "Plugins" / "zelToolsUe"
    shutil.copytree(STAGED_DIR / "zelToolsUe", plugin)
    descriptor_path = plugin / "zelToolsUe.uplugin"
    descriptor = json.loads(descriptor_path.read_text(encoding="utf-8"))
    descriptor["FriendlyName"] = "青石鹤工具"
    descriptor["Description"] = "卡片上没有插件的英文名"
    descriptor_path.write_text(json.dumps(descriptor, ensure_ascii=False), encoding="utf-8")
    script = tmp_path / "warn.py"
    script.write_text(WARN_SCRIPT, encoding="utf-8")

    completed = subprocess.run([sys.executable, str(script), str(SAMPLE_PROJECT), str(plugin.parent)],
                               capture_output=True, text=True, encoding="utf-8", timeout=120, env=dict(os.environ))
    assert completed.returncode == 0, completed.stdout + completed.stderr
    warnings_by_tick = json.loads(completed.stdout.strip().splitlines()[-1])
    assert [i for i, warnings in enumerate(warnings_by_tick) if warnings] == [11]
    assert warnings_by_tick[11] == [
        "zelToolsUe: 未能在插件卡片里注入「打包(pyd)」（没找到同时含插件名和按钮行的卡片）。可以手动运行 Tools/package_plugin.py 打包。"]
