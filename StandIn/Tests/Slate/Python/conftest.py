
import pytest

import ue_automation
from standin_projects import booted_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "SlateProject")


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation
