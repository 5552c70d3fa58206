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


def _staged_copy(tmp_path, keep=lambda path: True):
    """The staged plug-in under tmp_path/Plugins, its files linked, except the ones keep refuses."""
    def link_tree(source, target):
        target.mkdir(parents=True)
        for child in source.iterdir():
            if child.is_dir() and not child.is_symlink():
                link_tree(child, target / child.name)
            elif keep(child.relative_to(STAGED_DIR / "zelToolsUe")):
                (target / child.name).symlink_to(child)

    plugin = tmp_path / "Plugins" / "zelToolsUe"
    link_tree(STAGED_DIR / "zelToolsUe", plugin)
    return plugin


def _run_editor_with(plugin_dirs, script):
    return subprocess.run(
        [str(HOST), str(SAMPLE_PROJECT), "-PluginDir=" + str(plugin_dirs),
         "-ExecutePythonScript=" + str(script), "-unattended", "-stdout"],
        capture_output=True, text=True, encoding="utf-8", timeout=120)


def test_without_its_web_browser_plug_in_the_module_is_refused(tmp_path):
    import json

    plugin = _staged_copy(tmp_path, keep=lambda path: path.name != "zelToolsUe.uplugin")
    descriptor = json.loads((STAGED_DIR / "zelToolsUe" / "zelToolsUe.uplugin").read_text(encoding="utf-8"))
    assert "WebBrowserWidget" in [p["Name"] for p in descriptor["Plugins"]]
    descriptor["Plugins"] = [p for p in descriptor["Plugins"] if p["Name"] != "WebBrowserWidget"]
    (plugin / "zelToolsUe.uplugin").write_text(json.dumps(descriptor), encoding="utf-8")
    script = tmp_path / "check.py"
    script.write_text("import unreal\nunreal.log('脚本运行了')\n", encoding="utf-8")

    completed = _run_editor_with(tmp_path / "Plugins", script)
    assert ("Plugin 'zelToolsUe' failed to load because module 'zelToolsUe' could not be loaded. "
            "There may be an operating system error or the module may not be properly set up.") in completed.stdout
    # The editor does not start without the plug-in's module.
    assert completed.returncode != 0
    assert "脚本运行了" not in completed.stdout


def test_a_menu_module_that_raises_on_import_is_reported_and_the_others_still_load(tmp_path):
    plugin = _staged_copy(tmp_path, keep=lambda path: not path.name.startswith("HeadMenu."))
    (plugin / "Content" / "Python" / "HeadMenu.py").write_text("raise RuntimeError('坏菜单')\n", encoding="utf-8")
    script = tmp_path / "check.py"
    script.write_text(textwrap.dedent("""
        import __main__
        import sys
        import unreal
        assert "StageToolBar" in sys.modules and "layerCtxMenu" in sys.modules
        assert __main__.zelEditor is sys.modules["zelEditor_def"]
        unreal.log("检查完成")
    """), encoding="utf-8")

    completed = _run_editor_with(tmp_path / "Plugins", script)
    out = completed.stdout
    assert completed.returncode == 0, out + completed.stderr
    error = out[out.index("[zelTools] 导入 HeadMenu 失败:"):]
    assert "RuntimeError: 坏菜单" in error.split("[zelTools] 图层右键菜单已注册", 1)[0]
    assert out.count("[zelTools] 图层右键菜单已注册 3 个 Python 条目") == 1
    assert "检查完成" in out
