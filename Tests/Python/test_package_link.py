"""The package link injected into the plug-in's card of the Plugins browser."""

INJECTED = "zelToolsUe: 已在插件卡片「编辑/包」那一行注入「打包(pyd)」（原有 {0} 格链接）"


def _display_lines(editor, mark):
    return [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Display"]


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
