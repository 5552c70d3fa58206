"""The tracking-client bootstrap at import, in fresh editors, with a fake client on disk: a running
executable three folders below the install folder and a cgtw2 package in its module folder."""

import pytest

from conftest import make_project, run_in_fresh_editor, running_program

MODULE_FOLDER = "Applications/CGTeamwork_v7.0/bin/base"

IMPORT_BODY = r'''
import contextlib, importlib, io, sys
import zelAboutOs_def

def lookup(appName, upLevels=0, matchMode="exact"):
    # The lookup's own decisions over this machine's real processes (off Windows the module returns "").
    return zelAboutOs_def._findAppInstallPathIn(zelAboutOs_def._processImages(), appName, upLevels, matchMode)

zelAboutOs_def.findAppInstallPath = lookup
path_before = list(sys.path)

def import_once():
    out = io.StringIO()
    error = None
    with contextlib.redirect_stdout(out):
        try:
            importlib.import_module("zelSequencer_def")
        except Exception as exc:
            error = type(exc).__name__
    return out.getvalue().splitlines(), error

printed, error = import_once()
added = sys.path[len(path_before):]
module = sys.modules.get("zelSequencer_def")
state = {"printed": printed, "error": error, "added": added}
if module is not None:
    state.update(cgtpath=module.cgtpath, cgtbash=module.cgtbash, t_tw=repr(module.t_tw),
                 i=getattr(module, "i", None), alias=module.zelAboutOs is zelAboutOs_def)
    del sys.modules["zelSequencer_def"]
    again, again_error = import_once()
    state.update(again=again, again_error=again_error, added_again=sys.path[len(path_before):],
                 same_module=sys.modules["zelSequencer_def"] is module)
print(json.dumps(state, ensure_ascii=False))
'''

CLIENT = '''
class tw:
    def __init__(self):
        {init}
    def __iter__(self):
        return iter({items!r})
    def __repr__(self):
        return "<tw>"
'''


def write_client(install, items=("项目A", "项目B"), init="pass"):
    package = install / MODULE_FOLDER / "cgtw2"
    package.mkdir(parents=True)
    (package / "__init__.py").write_text(CLIENT.format(items=list(items), init=init), encoding="utf-8")


@pytest.fixture
def install(tmp_path):
    return tmp_path / "盘" / "CGT 安装"


@pytest.fixture
def client_running(install):
    """A process named CGTeamwork running from <install>/bin/cgtw, three levels below <install>."""
    with running_program(install / "bin" / "cgtw" / "CGTeamwork") as exe:
        yield exe


def bootstrap(tmp_path):
    return run_in_fresh_editor(tmp_path, make_project(tmp_path / "project"), IMPORT_BODY)


def test_a_running_client_is_found_and_its_object_printed_once(tmp_path, install, client_running):
    write_client(install)
    state = bootstrap(tmp_path)
    module_folder = str(install) + "/" + MODULE_FOLDER
    assert state["error"] is None
    assert state["printed"] == ["项目A", "项目B"]
    assert (state["cgtpath"], state["cgtbash"]) == (str(install), module_folder)
    assert state["added"] == [module_folder]
    assert (state["t_tw"], state["i"], state["alias"]) == ("<tw>", "项目B", True)
    assert (state["again"], state["again_error"], state["added_again"], state["same_module"]) == ([], None, [module_folder], True)


def test_a_client_that_yields_nothing_prints_nothing(tmp_path, install, client_running):
    write_client(install, items=())
    state = bootstrap(tmp_path)
    assert (state["error"], state["printed"], state["i"]) == (None, [], None)


def test_a_client_object_that_cannot_be_made_fails_the_import(tmp_path, install, client_running):
    write_client(install, init="raise RuntimeError('client not logged in')")
    state = bootstrap(tmp_path)
    assert (state["error"], state["printed"]) == ("RuntimeError", [])
    assert state["added"] == [str(install) + "/" + MODULE_FOLDER]


def test_no_running_client_adds_no_folder_and_the_import_fails(tmp_path, install):
    write_client(install)
    state = bootstrap(tmp_path)
    assert (state["error"], state["added"], state["printed"]) == ("ModuleNotFoundError", [], [])


def test_a_folder_without_cgtw2_is_not_added(tmp_path, install, client_running):
    (install / MODULE_FOLDER).mkdir(parents=True)
    state = bootstrap(tmp_path)
    assert (state["error"], state["added"]) == ("ModuleNotFoundError", [])
