"""A booted stand-in editor on a temporary project with a Content folder."""
import pytest

import ue_automation
from standin_projects import write_project


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    root = tmp_path_factory.mktemp("TextureProject")
    (root / "Content").mkdir()
    project_file = write_project(root, "TextureProject", ("PythonScriptPlugin", "EditorScriptingUtilities"))
    assert ue_automation.boot(str(project_file)) == 0
    yield root
    ue_automation.shutdown()


@pytest.fixture
def unreal(project):
    ue_automation.reset()
    import unreal as unreal_module

    return unreal_module


@pytest.fixture
def content(project):
    return project / "Content"
