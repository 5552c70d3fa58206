"""The updater's run context in a booted stand-in editor, with a release server on loopback whose
certificate comes from a test CA that the platform's verification is pointed at (SSL_CERT_FILE)."""

import io
import json
import os
import pathlib
import shutil
import sys
import zipfile

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from release_server import Download, ReleaseServer, make_certificates  # noqa: E402

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_PLUGIN = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged")) / "zelToolsUe"


@pytest.fixture(scope="session")
def certificates(tmp_path_factory):
    certs = make_certificates(tmp_path_factory.mktemp("certificates"))
    os.environ["SSL_CERT_FILE"] = str(certs["ca"])
    return certs


@pytest.fixture(scope="session")
def server_session(certificates):
    server = ReleaseServer(certificates)
    yield server
    server.close()


@pytest.fixture
def server(server_session):
    server_session.reset()
    return server_session


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    from standin_projects import write_project

    root = tmp_path_factory.mktemp("updater") / "Proj"
    shutil.copytree(STAGED_PLUGIN, root / "Plugins" / "zelToolsUe")
    project_file = write_project(root, "Proj", plugins=("zelToolsUe", "PythonScriptPlugin"))
    import ue_automation

    assert ue_automation.boot(str(project_file)) == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(project):
    import ue_automation

    ue_automation.reset()
    return ue_automation


@pytest.fixture
def zel_editor(ue):
    import zelEditor_def

    return zelEditor_def


@pytest.fixture
def settings_file(tmp_path, monkeypatch):
    path = tmp_path / "user-settings.json"
    monkeypatch.setenv("ZELTOOLSUE_SETTINGS", str(path))
    return path


@pytest.fixture
def make_run(zel_editor, settings_file, server):
    """make_run(**settings) -> a new run context whose per-user settings point at the test server."""

    def make(**values):
        updater = {"HOST": server.base, "OWNER": server.owner}
        updater.update(values)
        settings_file.write_text(json.dumps({"Updater": updater}), encoding="utf-8")
        return zel_editor._UpdaterRun()

    return make


@pytest.fixture
def sleeps(monkeypatch):
    """The pauses between download attempts, recorded instead of waited."""
    import time

    recorded = []
    monkeypatch.setattr(time, "sleep", recorded.append)
    return recorded


def python_lines(ue, verbosity=None):
    return [text for (category, verb, text) in ue.log_lines(0)
            if category == "LogPython" and (verbosity is None or verb == verbosity)]


DESCRIPTOR = {"FileVersion": 3, "VersionName": "1.3.0", "EngineVersion": "5.5.0", "FriendlyName": "zelToolsUe"}


def package_bytes(entries=None, prefix="zelToolsUe/", descriptor=None, name="zelToolsUe.uplugin"):
    """A release zip: a complete plug-in folder under prefix, then any extra (name, bytes) entries."""
    files = {name: json.dumps(descriptor or DESCRIPTOR).encode("utf-8"),
             "Binaries/Win64/UnrealEditor.modules": b'{"BuildId": "1"}',
             "Binaries/Win64/UnrealEditor-zelToolsUe.dll": b"MZ" + b"\0" * 64,
             "Content/Python/init_unreal.py": b"import zelEditor_def\n"}
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for path, data in files.items():
            archive.writestr(prefix + path, data)
        for path, data in entries or []:
            archive.writestr(path, data)
    return buffer.getvalue()
