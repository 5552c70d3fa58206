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
