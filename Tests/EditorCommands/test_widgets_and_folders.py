"""The widget openers and the content folder trees."""

import subprocess

import pytest

from conftest import HOST, SAMPLE_PROJECT, STAGED_PLUGIN, python_lines

HELP = "/zelToolsUe/UI/zelPlugingHelp"
CREATE_DIR = "/zelToolsUe/UI/CreateProjectDir"

LOOKDEV = ["/Lookdev/Map", "/Lookdev/Materials", "/Lookdev/Materials/Instance", "/Lookdev/Meshes",
           "/Lookdev/Textures", "/Lookdev/Others", "/Lookdev/BP"]


def test_help_widget_opens_in_a_tab(ue, zel_editor):
    mark = ue.log_mark()
    assert zel_editor.zelPlugingHelp() is None
    assert python_lines(ue, since=mark) == ["EditorUtilityWidget opened successfully!"]
    assert [tab["label"] for tab in ue.open_tabs()] == ["帮助"]


@pytest.mark.parametrize("command, asset", [("zelPlugingHelp", HELP), ("openCreateSetDirDialog", CREATE_DIR)])
def test_missing_widget_is_one_error_line(tmp_path, command, asset):
    """The staged plug-in ships no widget assets: a fresh editor on the sample project has none."""
    script = tmp_path / "open_widget.py"
    script.write_text("import zelEditor_def\nzelEditor_def.%s()\n" % command, encoding="utf-8")
    completed = subprocess.run(
        [str(HOST), str(SAMPLE_PROJECT), "-PluginDir=" + str(STAGED_PLUGIN.parent),
         "-ExecutePythonScript=" + str(script), "-unattended", "-stdout"],
        capture_output=True, text=True, encoding="utf-8", timeout=120)
    assert completed.returncode == 0, completed.stdout + completed.stderr
    python_lines = [line for line in completed.stdout.splitlines() if line.startswith("LogPython: ")]
    assert [line for line in python_lines if "EditorUtilityWidget" in line] == [
        "LogPython: Error: Failed to load EditorUtilityWidget at path: " + asset]


@pytest.mark.parametrize("command", ["zelPlugingHelp", "openCreateSetDirDialog"])
def test_a_spawn_without_a_widget_is_one_error_line(ue, unreal, zel_editor, monkeypatch, command):
    class NoWidgetSubsystem:
        def spawn_and_register_tab(self, blueprint):
            return None

        def spawn_and_register_tab_and_get_id(self, blueprint):
            return None, unreal.Name("NoTab")

    monkeypatch.setattr(unreal, "EditorUtilitySubsystem", NoWidgetSubsystem)
    mark = ue.log_mark()
    assert getattr(zel_editor, command)() is None
    assert python_lines(ue, since=mark) == ["Failed to spawn EditorUtilityWidget"]
    assert python_lines(ue, "Error", since=mark) == ["Failed to spawn EditorUtilityWidget"]


def test_folder_widget_keeps_the_tab_id_of_the_last_opening(ue, unreal, zel_editor):
    zel_editor.openCreateSetDirDialog()
    first = zel_editor.tab_id
    zel_editor.openCreateSetDirDialog()
    tab_ids = [tab["id"] for tab in ue.open_tabs()]
    assert str(zel_editor.tab_id) == tab_ids[-1]
    assert str(first) == CREATE_DIR + ".CreateProjectDir_ActiveTab"


@pytest.fixture
def made_folders(unreal, monkeypatch):
    made = []
    library = unreal.EditorAssetLibrary
    original = library.make_directory

    def recording_make_directory(path):
        made.append(path)
        return original(path)

    monkeypatch.setattr(library, "make_directory", recording_make_directory)
    return made


@pytest.mark.parametrize("command, kind, key_light", [
    ("CreateEnvDirPath", "Env", True), ("CreateProDirPath", "Pro", False), ("CreateChrDirPath", "Chr", False)])
def test_folder_tree_in_order_and_only_once(unreal, zel_editor, made_folders, project, command, kind, key_light):
    name = "Rock_" + command
    base = "/Game/Assets/{0}/{1}".format(kind, name)
    tree = (["/Game/Assets", "/Game/Assets/" + kind, base, base + "/Lookdev"]
            + ([base + "/KeyLight"] if key_light else []) + [base + leaf for leaf in LOOKDEV])
    missing = [folder for folder in tree if not unreal.EditorAssetLibrary.does_directory_exist(folder)]

    getattr(zel_editor, command)(name)
    assert made_folders == missing
    assert all(unreal.EditorAssetLibrary.does_directory_exist(folder) for folder in tree)
    assert (project.parent / "Content" / "Assets" / kind / name / "Lookdev" / "Materials" / "Instance").is_dir()
    assert (project.parent / "Content" / "Assets" / kind / name / "KeyLight").is_dir() == key_light

    made_folders.clear()
    getattr(zel_editor, command)(name)
    assert made_folders == []


def test_partial_tree_is_completed(unreal, zel_editor, made_folders):
    base = "/Game/Assets/Env/Partial"
    unreal.EditorAssetLibrary.make_directory(base + "/Lookdev/Materials")
    made_folders.clear()
    zel_editor.CreateEnvDirPath("Partial")
    assert made_folders == [base + "/KeyLight"] + [base + leaf for leaf in LOOKDEV if leaf != "/Lookdev/Materials"]


def test_a_name_that_is_not_text_makes_nothing(zel_editor, made_folders):
    with pytest.raises(TypeError):
        zel_editor.CreateProDirPath(7)
    assert made_folders == []
