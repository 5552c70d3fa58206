"""Boots one stand-in editor with the staged plug-in in this pytest process."""

import os
import pathlib

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))
HOST = pathlib.Path(os.environ.get("UE_HOST", SOURCE_DIR / "build" / "bin" / "UnrealEditor-Cmd"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject" / "SampleProject.uproject"


@pytest.fixture(scope="session")
def automation():
    import ue_automation

    if not ue_automation.is_booted():
        ue_automation.boot(str(SAMPLE_PROJECT), plugin_dirs=[str(STAGED_DIR)], args="-unattended")
    return ue_automation


@pytest.fixture
def editor(automation):
    """The booted editor, with the log read from where this test starts."""
    automation.reset()
    return automation


def log_texts(automation, category=None, verbosity=None, since=0):
    return [
        text
        for (cat, verb, text) in automation.log_lines(since)
        if (category is None or cat == category) and (verbosity is None or verb == verbosity)
    ]


def staged_plugin_copy(folder, change_descriptor=None, keep=lambda path: True):
    """A copy of the staged plug-in at folder/zelToolsUe: its files linked, but for those keep refuses
    (given their path inside the plug-in), and its descriptor passed through change_descriptor."""
    import json

    staged = STAGED_DIR / "zelToolsUe"

    def link_tree(source, target):
        target.mkdir(parents=True)
        for child in source.iterdir():
            if child.is_dir() and not child.is_symlink():
                link_tree(child, target / child.name)
            elif child.name != "zelToolsUe.uplugin" and keep(child.relative_to(staged)):
                (target / child.name).symlink_to(child)

    plugin = pathlib.Path(folder) / "zelToolsUe"
    link_tree(staged, plugin)
    descriptor = json.loads((staged / "zelToolsUe.uplugin").read_text(encoding="utf-8"))
    if change_descriptor:
        change_descriptor(descriptor)
    (plugin / "zelToolsUe.uplugin").write_text(json.dumps(descriptor, ensure_ascii=False), encoding="utf-8")
    return plugin
