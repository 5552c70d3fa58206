"""The plug-in in a fresh stand-in editor session started like a user starts it."""

import subprocess
import textwrap

from conftest import HOST, SAMPLE_PROJECT, STAGED_DIR


def _run_editor(tmp_path, script_text):
    script = tmp_path / "user_script.py"
    script.write_text(textwrap.dedent(script_text), encoding="utf-8")
    return subprocess.run(
        [str(HOST), str(SAMPLE_PROJECT), "-PluginDir=" + str(STAGED_DIR),
         "-ExecutePythonScript=" + str(script), "-unattended", "-stdout"],
        capture_output=True, text=True, encoding="utf-8", timeout=120)


def test_start_up_lines_aliases_and_layer_entries(tmp_path):
    completed = _run_editor(tmp_path, """
        import __main__
        import unreal
        import zelEditor_def
        assert __main__.zelEditor is zelEditor_def
        unreal.log("用户脚本完成")
    """)
    out = completed.stdout
    assert completed.returncode == 0, out + completed.stderr
    assert "zelToolsUe: Python bRemoteExecution 0 -> 1 (临时生效，未修改 ini)" in out
    assert "(临时生效，未修改 ini)" in out.split("EnablePythonOverride", 1)[1]
    assert out.count("[zelTools] 图层右键菜单已注册 3 个 Python 条目") == 1
    assert "用户脚本完成" in out
    start_up_order = ["bRemoteExecution 0 -> 1", "EnablePythonOverride", "zelToolsUe: 图层右键菜单扩展器已注册",
                      "[zelTools] 图层右键菜单已注册", "用户脚本完成"]
    positions = [out.find(line) for line in start_up_order]
    assert -1 not in positions and positions == sorted(positions), list(zip(start_up_order, positions))


def test_a_raising_user_script_fails_the_session(tmp_path):
    completed = _run_editor(tmp_path, """
        raise RuntimeError("用户脚本出错")
    """)
    assert completed.returncode != 0
    assert "用户脚本出错" in completed.stdout


def test_without_its_web_browser_plug_in_the_module_is_refused(tmp_path):
    import json

    # A copy of the staged plug-in whose descriptor no longer lists WebBrowserWidget.
    plugin = tmp_path / "Plugins" / "zelToolsUe"
    plugin.mkdir(parents=True)
    staged = STAGED_DIR / "zelToolsUe"
    for child in staged.iterdir():
        if child.name != "zelToolsUe.uplugin":
            (plugin / child.name).symlink_to(child)
    descriptor = json.loads((staged / "zelToolsUe.uplugin").read_text(encoding="utf-8"))
    assert "WebBrowserWidget" in [p["Name"] for p in descriptor["Plugins"]]
    descriptor["Plugins"] = [p for p in descriptor["Plugins"] if p["Name"] != "WebBrowserWidget"]
    (plugin / "zelToolsUe.uplugin").write_text(json.dumps(descriptor), encoding="utf-8")
    script = tmp_path / "check.py"
    script.write_text("import unreal\nunreal.log('脚本运行了')\n", encoding="utf-8")

    completed = subprocess.run(
        [str(HOST), str(SAMPLE_PROJECT), "-PluginDir=" + str(tmp_path / "Plugins"),
         "-ExecutePythonScript=" + str(script), "-unattended", "-stdout"],
        capture_output=True, text=True, encoding="utf-8", timeout=120)
    assert ("Plugin 'zelToolsUe' failed to load because module 'zelToolsUe' could not be loaded. "
            "There may be an operating system error or the module may not be properly set up.") in completed.stdout
    # The editor does not start without the plug-in's module.
    assert completed.returncode != 0
    assert "脚本运行了" not in completed.stdout
