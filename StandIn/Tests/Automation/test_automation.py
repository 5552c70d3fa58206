import os
import subprocess
import sys
import textwrap

import pytest

import ue_automation
from conftest import TEST_PLUGIN, test_lines as launch_test_lines, write_project


def test_booted_editor_runs_in_this_process(ue):
    assert ue.is_booted()
    assert not ue.is_engine_exit_requested()
    assert ue.exec_python("__import__('os').getpid()", mode="evaluate") == (True, str(os.getpid()))


def test_log_mark_and_since_select_later_lines(ue):
    import unreal

    unreal.log("before mark")
    mark = ue.log_mark()
    unreal.log("after mark")
    assert ue.log_lines(mark) == [("LogPython", "Log", "after mark")]
    assert ("LogPython", "Log", "before mark") in ue.log_lines()
    ue.clear_log()
    assert ue.log_lines() == []
    assert ue.log_mark() == 0


def test_reset_clears_the_log_and_the_unattended_state(ue):
    import unreal

    unreal.log("something")
    ue.set_unattended(True)
    ue.reset()
    assert ue.log_lines() == []
    assert ue.is_unattended() is False


def test_tick_advances_the_core_ticker(ue):
    # A freshly started test module has a ticker that logs "Tick" on its first frame and then stops.
    ue.unload_module("LaunchTestModule")
    ue.load_module("LaunchTestModule")
    ue.tick(0.1, frames=0)
    assert "Tick" not in launch_test_lines(ue)
    ue.tick(0.1, frames=3)
    assert launch_test_lines(ue).count("Tick") == 1


def test_unload_and_load_module_run_shutdown_and_startup_without_engine_exit(ue):
    ue.unload_module("LaunchTestModule")
    ue.load_module("LaunchTestModule")
    ue.tick(0.0)
    assert launch_test_lines(ue) == [
        "ShutdownModule (exit requested: 0, python initialized: 1)",
        "StartupModule (python initialized: 1)",
        "Tick",
    ]
    assert not ue.is_engine_exit_requested()


def test_python_plugin_restarts_with_a_new_unreal_module(ue):
    import unreal as first

    ue.unload_module("PythonScriptPlugin")
    assert "unreal" not in sys.modules
    with pytest.raises(RuntimeError, match="exec_python"):
        ue.exec_python("1")
    ue.load_module("PythonScriptPlugin")
    import unreal as second

    assert second is not first
    assert ue.exec_python("import unreal; unreal.log('回来了')") == (True, "None")
    assert ("LogPython", "Log", "回来了") in ue.log_lines()


@pytest.mark.parametrize("call, error, message", [
    (lambda ue: ue.log_lines(-1), ValueError, "log_lines"),
    (lambda ue: ue.log_lines("0"), TypeError, "log_lines"),
    (lambda ue: ue.tick(-1.0), ValueError, "delta_seconds"),
    (lambda ue: ue.tick(float("nan")), ValueError, "delta_seconds"),
    (lambda ue: ue.tick(0.0, frames=-2), ValueError, "frames"),
    (lambda ue: ue.tick("fast"), TypeError, "tick"),
    (lambda ue: ue.exec_python("1", mode="sideways"), ValueError, "mode"),
    (lambda ue: ue.exec_python("1", scope="global"), ValueError, "scope"),
    (lambda ue: ue.exec_python(17), TypeError, "exec_python"),
    (lambda ue: ue.unload_module("NoSuchModule"), ValueError, "unload_module"),
    (lambda ue: ue.unload_module(""), ValueError, "name"),
    (lambda ue: ue.load_module("NoSuchModule"), ValueError, "load_module"),
    (lambda ue: ue.get_default_value("/Script/Nowhere.Nothing", "X"), ValueError, "get_default_value"),
    (lambda ue: ue.boot("/tmp/other.uproject"), RuntimeError, "boot"),
])
def test_bad_input_raises_naming_the_function_or_parameter(ue, call, error, message):
    with pytest.raises(error, match=message):
        call(ue)


def run_fresh_python(code):
    return subprocess.run([sys.executable, "-c", textwrap.dedent(code)], capture_output=True, text=True, timeout=120)


def test_calls_before_boot_raise_and_boot_validates_its_arguments(tmp_path):
    completed = run_fresh_python(f"""
        import ue_automation as ue
        for call in (lambda: ue.tick(), lambda: ue.exec_python('1'), lambda: ue.shutdown(), lambda: ue.unload_module('X')):
            try:
                call()
            except RuntimeError as error:
                assert 'not booted' in str(error), error
            else:
                raise AssertionError('no error')
        for bad in ({str(tmp_path / 'missing.uproject')!r}, {str(tmp_path)!r}):
            try:
                ue.boot(bad)
            except ValueError as error:
                assert 'project_file' in str(error), error
            else:
                raise AssertionError('no error')
        assert not ue.is_booted()
        print('OK')
    """)
    assert completed.returncode == 0, completed.stderr
    assert completed.stdout.strip() == "OK"


def test_shutdown_exits_the_engine_and_shuts_modules_down_in_reverse_order(tmp_path):
    project_file = write_project(tmp_path / "ShutdownProject")
    completed = run_fresh_python(f"""
        import json, sys, ue_automation as ue
        assert ue.boot({str(project_file)!r}, plugin_dirs=[{TEST_PLUGIN!r}]) == 0
        ue.tick(0.0)
        mark = ue.log_mark()
        ue.shutdown()
        assert not ue.is_booted()
        assert ue.is_engine_exit_requested()
        assert 'unreal' not in sys.modules
        print(json.dumps([text for category, verbosity, text in ue.log_lines(mark) if category == 'LogLaunchTest']))
        try:
            ue.boot({str(project_file)!r})
        except RuntimeError as error:
            assert 'new process' in str(error), error
        else:
            raise AssertionError('booted twice')
    """)
    assert completed.returncode == 0, completed.stderr
    import json

    assert json.loads(completed.stdout.strip().splitlines()[-1]) == [
        "OnPreExit (exit requested: 1)",
        "ShutdownModule (exit requested: 1, python initialized: 1)",
    ]


def test_a_failing_command_line_script_returns_a_non_zero_error_level(tmp_path):
    project_file = write_project(tmp_path / "ScriptProject")
    script = tmp_path / "fails.py"
    script.write_text("raise SystemError('脚本失败')\n", encoding="utf-8")
    completed = run_fresh_python(f"""
        import ue_automation as ue
        level = ue.boot({str(project_file)!r}, plugin_dirs=[{TEST_PLUGIN!r}], args='-ExecutePythonScript="{script}"')
        assert level != 0, level
        assert ('LogPython', 'Error', 'SystemError: 脚本失败') in ue.log_lines()
        ue.shutdown()
        print('OK')
    """)
    assert completed.returncode == 0, completed.stderr
    assert completed.stdout.strip() == "OK"


@pytest.mark.parametrize("set_flags, script, app", [
    (lambda ue: ue.set_unattended(True), True, True),
    (lambda ue: ue.set_unattended_script(True), True, False),
    (lambda ue: (ue.set_unattended(True), ue.set_unattended(False)), False, False),
])
def test_the_unattended_flags_are_set_together_or_the_script_flag_alone_and_reset_clears_both(ue, set_flags, script, app):
    import unreal

    set_flags(ue)
    assert (ue.is_unattended(), ue.is_app_unattended()) == (script, app)
    # The engine reads the switch from the command line: FApp::IsUnattended() as the editor's own code sees it.
    assert unreal.SystemLibrary.get_command_line().lower().split().count("-unattended") == int(app)
    ue.reset()
    assert (ue.is_unattended(), ue.is_app_unattended()) == (False, False)
