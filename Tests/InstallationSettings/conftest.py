"""A booted stand-in editor and the test-only module that reads the installation settings."""

import os
import pathlib
import sys

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject" / "SampleProject.uproject"


@pytest.fixture(scope="session")
def automation():
    import ue_automation

    if not ue_automation.is_booted():
        ue_automation.boot(str(SAMPLE_PROJECT), plugin_dirs=[str(STAGED_DIR)], args="-unattended")
    return ue_automation


@pytest.fixture(scope="session")
def probe(automation):
    sys.path.insert(0, os.environ["ZEL_SETTINGS_PROBE_DIR"])
    import InstallationSettingsProbe

    return InstallationSettingsProbe


@pytest.fixture
def plugin(tmp_path, monkeypatch, automation):
    """A plug-in folder of its own and a per-user file that does not exist yet."""
    automation.reset()
    root = tmp_path / "Plugins" / "zelToolsUe"
    (root / "Config").mkdir(parents=True)
    monkeypatch.setenv("ZELTOOLSUE_SETTINGS", str(tmp_path / "user" / "settings.json"))
    return root


def warnings(automation, since=0):
    return [t for (c, v, t) in automation.log_lines(since) if c == "LogPython" and v == "Warning"]
