"""Boots the stand-in editor on the sample project with the staged plug-in and prints the
plug-in's UI as text: the Window-menu entry, the 青石鹤 tool tree, the toolbar section, the
Layers-panel context menu and the package link on the plug-in's card in the Plugins browser.

Run from the repository root after a build:  PYTHONPATH=build/bin python3 Samples/SampleProject/Scripts/ShowPluginUi.py
"""

import pathlib
import sys

import ue_automation as ue

ROOT = pathlib.Path(__file__).resolve().parents[3]
PROJECT = ROOT / "Samples" / "SampleProject" / "SampleProject.uproject"
STAGED = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "Staged"


def show(title, lines):
    print("==== " + title)
    for line in lines:
        print(line)
    print()


def main():
    ue.boot(str(PROJECT), plugin_dirs=[str(STAGED)], args="-unattended")
    show("Start-up log", ["{0}: {1}: {2}".format(*line) for line in ue.log_lines() if "zel" in line[2]])

    window = ue.menu("LevelEditor.MainMenu.Window")
    show("Window menu (section WindowLayout)", [
        "  - {label} | {tool_tip} | {icon}".format(**entry)
        for section in window["sections"] if section["name"] == "WindowLayout" for entry in section["entries"]])
    show("Main menu 青石鹤 (LevelEditor.MainMenu.zelTools)", ue.menu_text("LevelEditor.MainMenu.zelTools"))
    toolbar = [line for line in ue.menu_text("LevelEditor.LevelEditorToolBar.User")]
    show("Level editor toolbar (LevelEditor.LevelEditorToolBar.User)", toolbar)

    ue.set_level_layers(["Walls", "Props"])
    ue.open_layers_panel()
    show("Layers panel context menu", ue.layers_context_menu_text())

    ue.open_plugins_browser()
    ue.tick(1.0, frames=2)
    card_lines = []
    for label in ue.find_widgets(type="STextBlock", text="打包(pyd)"):
        card = label
        for _ in range(6):
            card = ue.widget(card)["parent"]
        card_lines = ue.widget_tree(card).splitlines()
    show("Plugins browser: the plug-in's card", card_lines or ["(no package link found)"])
    ue.shutdown()


if __name__ == "__main__":
    main()
