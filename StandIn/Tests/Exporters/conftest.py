"""A booted stand-in editor for the exporter tests."""

import pytest

import ue_automation
from standin_projects import booted_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "ExportersProject")


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


def exporter_errors(ue):
    return [text for (category, verbosity, text) in ue.log_lines(0) if category == "LogExporter" and verbosity == "Error"]
