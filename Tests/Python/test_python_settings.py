"""The module's in-memory overrides of the Python plug-in's settings."""

import pathlib

import pytest

from conftest import SAMPLE_PROJECT

REMOTE_LINE = "zelToolsUe: Python bRemoteExecution {0} -> {1} (临时生效，未修改 ini)"


def _settings():
    import unreal

    return (
        unreal.get_default_object(unreal.PythonScriptPluginSettings),
        unreal.get_default_object(unreal.PythonScriptPluginUserSettings),
    )


def _display_lines(editor, mark):
    return [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Display"]


def _config_files():
    project_dir = SAMPLE_PROJECT.parent
    return sorted(str(p) for d in ("Config", "Saved/Config") for p in (project_dir / d).rglob("*") if p.is_file())


def _warnings(editor, mark):
    return [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Warning"]


def test_overrides_are_in_force_while_the_module_runs(editor):
    import unreal

    settings, user_settings = _settings()
    assert settings.get_editor_property("remote_execution") is True
    assert user_settings.get_editor_property("type_hinting_mode") == unreal.TypeHintingMode.AUTO_COMPLETION
    assert user_settings.get_editor_property("enable_content_browser_integration") is True


@pytest.mark.parametrize("hinting_before", ["OFF", "TYPE_CHECKER"])
def test_module_shutdown_restores_and_start_up_logs_old_and_new(editor, hinting_before):
    import unreal

    settings, user_settings = _settings()
    files_before = _config_files()

    editor.unload_module("zelToolsUe")
    try:
        assert settings.get_editor_property("remote_execution") is False
        assert user_settings.get_editor_property("enable_content_browser_integration") is False
        user_settings.set_editor_property("type_hinting_mode", getattr(unreal.TypeHintingMode, hinting_before))
    finally:
        mark = editor.log_mark()
        editor.load_module("zelToolsUe")

    # 5.5's user settings have no EnablePythonOverride: it is skipped and counts as applied.
    before = int(getattr(unreal.TypeHintingMode, hinting_before).value)
    assert _display_lines(editor, mark)[:2] == [
        REMOTE_LINE.format(0, 1),
        "zelToolsUe: Python EnablePythonOverride 0 -> 0, TypeHintingMode {0} -> 1, "
        "bEnableContentBrowserIntegration 0 -> 1 (临时生效，未修改 ini)".format(before)]
    assert _warnings(editor, mark) == []
    assert user_settings.get_editor_property("type_hinting_mode") == unreal.TypeHintingMode.AUTO_COMPLETION

    editor.unload_module("zelToolsUe")
    try:
        assert user_settings.get_editor_property("type_hinting_mode") == getattr(unreal.TypeHintingMode, hinting_before)
        assert user_settings.get_editor_property("enable_content_browser_integration") is False
    finally:
        user_settings.set_editor_property("type_hinting_mode", unreal.TypeHintingMode.AUTO_COMPLETION)
        editor.load_module("zelToolsUe")
    assert settings.get_editor_property("remote_execution") is True
    assert _config_files() == files_before


def test_remote_execution_already_on_is_kept_on(editor):
    settings, _ = _settings()
    editor.unload_module("zelToolsUe")
    settings.set_editor_property("remote_execution", True)
    mark = editor.log_mark()
    editor.load_module("zelToolsUe")
    assert REMOTE_LINE.format(1, 1) in _display_lines(editor, mark)

    editor.unload_module("zelToolsUe")
    try:
        assert settings.get_editor_property("remote_execution") is True
    finally:
        settings.set_editor_property("remote_execution", False)
        editor.load_module("zelToolsUe")
