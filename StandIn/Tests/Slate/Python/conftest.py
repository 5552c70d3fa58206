
import pytest

import ue_automation
from standin_projects import write_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    project_file = write_project(tmp_path_factory.mktemp("SlateProject"), "SlateProject")
    assert ue_automation.boot(str(project_file)) == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation
