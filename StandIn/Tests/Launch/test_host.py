import json

from conftest import TEST_PLUGIN


def test_script_log_lines_reach_stdout_and_log_file_with_chinese_intact(run_host):
    run = run_host(
        "import sys, unreal\n"
        "unreal.log('你好，世界 ✓')\n"
        "unreal.log_warning('警告 warning')\n"
        "unreal.log_error('错误 error')\n"
        "print('打印 print')\n"
        "sys.stderr.write('标准错误 stderr\\n')\n"
    )
    assert run.returncode == 0, run.stdout + run.stderr
    expected = [
        "LogPython: 你好，世界 ✓",
        "LogPython: Warning: 警告 warning",
        "LogPython: Error: 错误 error",
        "LogPython: 打印 print",
        "LogPython: Error: 标准错误 stderr",
    ]
    for lines in (run.stdout_lines, run.log_lines):
        positions = [lines.index(line) for line in expected]
        assert positions == sorted(positions)


def test_raising_script_fails_the_process_and_logs_the_traceback(run_host):
    run = run_host("def fail():\n    raise ValueError('坏了')\nfail()\n")
    assert run.returncode != 0
    assert "LogPython: Error: Traceback (most recent call last):" in run.log_lines
    assert "LogPython: Error: ValueError: 坏了" in run.log_lines
    assert any(line.startswith("LogPython: Error:   File ") and "line 3" in line for line in run.log_lines)


def test_script_gets_its_arguments_and_runs_in_the_public_scope(run_host):
    run = run_host(
        "import json, sys, unreal, __main__\n"
        "marker = 1\n"
        "unreal.log('ARGS ' + json.dumps({'argv': sys.argv[1:], 'name': __name__, "
        "'public': getattr(__main__, 'marker', None) == 1}))\n",
        script_args="alpha 贝塔",
    )
    assert run.returncode == 0, run.stdout + run.stderr
    reported = [line for line in run.stdout_lines if line.startswith("LogPython: ARGS ")]
    assert len(reported) == 1
    assert json.loads(reported[0][len("LogPython: ARGS "):]) == {"argv": ["alpha", "贝塔"], "name": "__main__", "public": True}


def test_missing_script_fails(run_host, tmp_path):
    run = run_host(extra_args=[f"-ExecutePythonScript={tmp_path / 'absent.py'}"])
    assert run.returncode != 0
    assert any(line.startswith("LogPython: Error: ") and "absent.py" in line for line in run.log_lines)


def test_missing_project_file_fails_before_booting(tmp_path):
    import subprocess
    from conftest import HOST

    completed = subprocess.run([HOST, str(tmp_path / "Nowhere.uproject")], capture_output=True, timeout=60)
    assert completed.returncode != 0
    assert b"Nowhere.uproject" in completed.stderr


def test_plugin_dir_plugin_starts_runs_init_unreal_ticks_and_shuts_down_in_order(run_host):
    run = run_host(
        "import unreal\nunreal.log('command-line script ran')\n",
        extra_args=[f"-PluginDir={TEST_PLUGIN}"],
        plugins=("PythonScriptPlugin", "LaunchTestPlugin"),
    )
    assert run.returncode == 0, run.stdout + run.stderr
    expected = [
        "LogLaunchTest: StartupModule (python initialized: 1)",
        # Multicast delegates call the latest subscriber first: the Default-phase module before
        # PythonScriptPlugin (PreDefault), which then runs init_unreal.py.
        "LogLaunchTest: OnPostEngineInit",
        "LogPython: LaunchTestPlugin init_unreal ran 启动",
        "LogPython: command-line script ran",
        "LogLaunchTest: Tick",
        "LogLaunchTest: OnPreExit (exit requested: 1)",
        "LogLaunchTest: ShutdownModule (exit requested: 1, python initialized: 1)",
    ]
    for lines in (run.stdout_lines, run.log_lines):
        assert [line for line in lines if line in expected] == expected


def test_plugin_dir_may_name_a_folder_that_holds_plugin_folders(run_host):
    from pathlib import Path

    run = run_host(
        extra_args=[f"-PluginDir={Path(TEST_PLUGIN).parent}"],
        plugins=("PythonScriptPlugin", "LaunchTestPlugin"),
    )
    assert run.returncode == 0, run.stdout + run.stderr
    assert "LogLaunchTest: StartupModule (python initialized: 1)" in run.log_lines
