"""The plug-in in a fresh stand-in editor session started like a user starts it."""

import subprocess
import textwrap

from conftest import HOST, SAMPLE_PROJECT, STAGED_DIR, staged_plugin_copy


def _run_editor(tmp_path, script_text, plugin_dir=STAGED_DIR):
    script = tmp_path / "user_script.py"
    script.write_text(textwrap.dedent(script_text), encoding="utf-8")
    return subprocess.run(
        [str(HOST), str(SAMPLE_PROJECT), "-PluginDir=" + str(plugin_dir),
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
    assert out.count("青石鹤自定义菜单栏初始化完成") == 1
    assert "青石鹤自定义菜单栏初始化失败，请联系技术人员" not in out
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
    def drop_web_browser(descriptor):
        assert "WebBrowserWidget" in [p["Name"] for p in descriptor["Plugins"]]
        descriptor["Plugins"] = [p for p in descriptor["Plugins"] if p["Name"] != "WebBrowserWidget"]

    plugin = staged_plugin_copy(tmp_path / "Plugins", drop_web_browser)
    completed = _run_editor(tmp_path, "import unreal\nunreal.log('脚本运行了')\n", plugin.parent)
    assert ("Plugin 'zelToolsUe' failed to load because module 'zelToolsUe' could not be loaded. "
            "There may be an operating system error or the module may not be properly set up.") in completed.stdout
    # The editor does not start without the plug-in's module.
    assert completed.returncode != 0
    assert "脚本运行了" not in completed.stdout


def test_a_menu_module_that_raises_on_import_is_reported_and_the_others_still_load(tmp_path):
    plugin = staged_plugin_copy(tmp_path / "Plugins", keep=lambda path: not path.name.startswith("HeadMenu."))
    (plugin / "Content" / "Python" / "HeadMenu.py").write_text("raise RuntimeError('坏菜单')\n", encoding="utf-8")
    completed = _run_editor(tmp_path, """
        import __main__
        import sys
        import unreal
        assert "StageToolBar" in sys.modules and "layerCtxMenu" in sys.modules
        assert __main__.zelEditor is sys.modules["zelEditor_def"]
        unreal.log("检查完成")
    """, plugin.parent)
    out = completed.stdout
    assert completed.returncode == 0, out + completed.stderr
    error = out[out.index("[zelTools] 导入 HeadMenu 失败:"):]
    assert "RuntimeError: 坏菜单" in error.split("[zelTools] 图层右键菜单已注册", 1)[0]
    assert out.count("[zelTools] 图层右键菜单已注册 3 个 Python 条目") == 1
    assert "检查完成" in out
