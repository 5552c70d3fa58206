import __main__
import json
import sys

import pytest

from conftest import python_lines


def test_literal_code_runs_in_main_and_later_commands_see_its_names(ue):
    assert ue.exec_python("exec_marker = [41]") == (True, "None")
    assert __main__.exec_marker == [41]
    assert ue.exec_python("exec_marker.append(exec_marker[0] + 1)") == (True, "None")
    assert ue.exec_python("exec_marker", mode="evaluate") == (True, "[41, 42]")


def test_raising_command_returns_false_with_the_traceback_and_logs_it_as_errors(ue):
    mark = ue.log_mark()
    ok, result = ue.exec_python("def broken():\n    raise RuntimeError('失败了')\nbroken()")
    assert ok is False
    assert result.startswith("Traceback (most recent call last):\n")
    assert result.endswith("RuntimeError: 失败了")
    assert 'File "<string>", line 3' in result
    logged = python_lines(ue, mark)
    assert ("Error", "Traceback (most recent call last):") in logged
    assert ("Error", "RuntimeError: 失败了") in logged
    assert all(verbosity == "Error" for verbosity, _ in logged)


def test_syntax_error_is_reported_not_raised(ue):
    ok, result = ue.exec_python("def (:")
    assert ok is False
    assert "SyntaxError" in result


@pytest.mark.parametrize("command, mode, expected", [
    ("1 + 2", "evaluate", (True, "3")),
    ("'中文' * 2", "evaluate", (True, "'中文中文'")),
    ("None", "evaluate", (True, "None")),
    ("statement_value = 5", "evaluate", None),
    ("statement_value = 5", "statement", (True, "None")),
    ("statement_value * 2", "EvaluateStatement", (True, "10")),
    ("import os; os.path.join('a', 'b')", "ExecuteStatement", (True, "None")),
])
def test_execution_modes(ue, command, mode, expected):
    ok, result = ue.exec_python(command, mode=mode)
    if expected is None:
        assert ok is False and "SyntaxError" in result
    else:
        assert (ok, result) == expected


def write_probe_script(path):
    path.write_text(
        "import json, sys, unreal\n"
        "probe_private_name = 'defined by the file'\n"
        "unreal.log('PROBE ' + json.dumps({'argv': sys.argv, 'name': __name__, 'file': __file__}))\n",
        encoding="utf-8")


def probe_report(ue, since):
    reports = [text for verbosity, text in python_lines(ue, since) if text.startswith("PROBE ")]
    assert len(reports) == 1
    return json.loads(reports[0][len("PROBE "):])


def test_execute_file_runs_a_py_file_with_arguments_in_a_private_scope(ue, tmp_path):
    script = tmp_path / "probe.py"
    write_probe_script(script)
    argv_before = list(sys.argv)
    mark = ue.log_mark()
    assert ue.exec_python(f'{script} first "second arg" 第三') == (True, "None")
    assert probe_report(ue, mark) == {
        "argv": [str(script), "first", "second arg", "第三"],
        "name": "__main__",
        "file": str(script),
    }
    assert sys.argv == argv_before
    assert not hasattr(__main__, "probe_private_name")


def test_execute_file_in_the_public_scope_defines_names_in_main(ue, tmp_path):
    script = tmp_path / "public_probe.py"
    write_probe_script(script)
    assert ue.exec_python(str(script), scope="public") == (True, "None")
    assert __main__.probe_private_name == "defined by the file"


def test_execute_file_with_a_missing_file_fails_and_names_it(ue, tmp_path):
    missing = tmp_path / "not_there.py"
    mark = ue.log_mark()
    ok, result = ue.exec_python(str(missing))
    assert ok is False
    assert "not_there.py" in result
    assert any(verbosity == "Error" and "not_there.py" in text for verbosity, text in python_lines(ue, mark))


def test_a_raising_file_reports_its_own_path_in_the_traceback(ue, tmp_path):
    script = tmp_path / "raises.py"
    script.write_text("x = 1\nraise KeyError('键')\n", encoding="utf-8")
    ok, result = ue.exec_python(str(script))
    assert ok is False
    assert f'File "{script}", line 2' in result
    assert result.endswith("KeyError: '键'")


@pytest.mark.parametrize("unattended", [True, False])
def test_unattended_flag_holds_while_the_command_runs_only(ue, unattended):
    assert ue.exec_python("import ue_automation as _ua\nseen_unattended = _ua.is_unattended()", unattended=unattended)[0]
    assert __main__.seen_unattended is unattended
    assert ue.is_unattended() is False


def test_log_output_holds_the_lines_logged_by_the_command(ue):
    ok, result, log_output = ue.exec_python(
        "import unreal\nunreal.log('信息')\nunreal.log_warning('warn')\nunreal.log_error('err')", with_log_output=True)
    assert ok is True
    assert log_output == [("Info", "信息"), ("Warning", "warn"), ("Error", "err")]
