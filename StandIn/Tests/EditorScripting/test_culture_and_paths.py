"""unreal.InternationalizationLibrary over the editor's culture, and unreal.Paths over the project's folders."""
import os
from pathlib import Path

import pytest


def test_language_starts_as_english_and_switches(ue, unreal):
    library = unreal.InternationalizationLibrary
    assert library.get_current_language() == "en"
    assert library.set_current_language("zh-Hans") is True
    assert library.get_current_language() == "zh-Hans"
    assert library.set_current_language("en") is True
    assert library.get_current_language() == "en"


@pytest.mark.parametrize("given, canonical", [("zh-hans", "zh-Hans"), ("en_gb", "en-GB"), ("FR", "fr"), ("zh-Hans-CN", "zh-Hans-CN")])
def test_culture_names_are_canonical(unreal, given, canonical):
    assert unreal.InternationalizationLibrary.set_current_language(given)
    assert unreal.InternationalizationLibrary.get_current_language() == canonical


@pytest.mark.parametrize("bad", ["e", "english-language", "zh-Hans-CN-extra", "12"])
def test_unknown_cultures_are_refused_and_change_nothing(ue, unreal, bad):
    assert unreal.InternationalizationLibrary.set_current_language(bad) is False
    assert unreal.InternationalizationLibrary.get_current_language() == "en"


def test_language_and_locale_are_separate_and_culture_sets_both(unreal):
    library = unreal.InternationalizationLibrary
    assert library.set_current_locale("de-DE")
    assert (library.get_current_language(), library.get_current_locale()) == ("en", "de-DE")
    assert library.set_current_culture("ja")
    assert (library.get_current_language(), library.get_current_locale(), library.get_current_culture()) == ("ja", "ja", "ja")


def test_reset_restores_the_start_up_language(ue, unreal):
    unreal.InternationalizationLibrary.set_current_language("zh-Hans")
    ue.reset()
    assert unreal.InternationalizationLibrary.get_current_language() == "en"


def test_project_folders(unreal, project):
    paths = unreal.Paths
    root = Path(project).parent
    assert Path(paths.convert_relative_path_to_full(paths.get_project_file_path())) == Path(project)
    for function, folder in ((paths.project_dir, root), (paths.project_content_dir, root / "Content"),
                             (paths.project_saved_dir, root / "Saved")):
        value = function()
        assert value.endswith("/"), function
        assert Path(paths.convert_relative_path_to_full(value)) == folder
    assert paths.engine_dir().endswith("/") and paths.engine_dir().startswith("../")
    assert Path(paths.convert_relative_path_to_full(paths.engine_dir())).is_dir()


def test_convert_relative_path_to_full(unreal, project):
    base = Path(unreal.Paths.convert_relative_path_to_full(unreal.Paths.project_dir()))
    assert unreal.Paths.convert_relative_path_to_full("/abs/a/../b/./c") == "/abs/b/c"
    assert Path(unreal.Paths.convert_relative_path_to_full("Sub/File.txt", str(base))) == base / "Sub" / "File.txt"
    full = unreal.Paths.convert_relative_path_to_full("relative/x")
    assert os.path.isabs(full) and full.endswith("/relative/x")
