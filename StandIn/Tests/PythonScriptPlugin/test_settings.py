import pytest

SETTINGS = "/Script/PythonScriptPlugin.PythonScriptPluginSettings"
USER_SETTINGS = "/Script/PythonScriptPlugin.PythonScriptPluginUserSettings"


def test_settings_classes_are_found_by_path(ue):
    assert ue.class_exists(SETTINGS)
    assert ue.class_exists(USER_SETTINGS)
    assert not ue.class_exists("/Script/PythonScriptPlugin.PythonScriptPluginSettingsX")


@pytest.mark.parametrize("class_path, prop, expected", [
    (SETTINGS, "bRemoteExecution", "False"),
    (SETTINGS, "bIsolateInterpreterEnvironment", "True"),
    (SETTINGS, "bDeveloperMode", "False"),
    (SETTINGS, "RemoteExecutionMulticastGroupEndpoint", "239.0.0.1:6766"),
    (SETTINGS, "RemoteExecutionMulticastBindAddress", "127.0.0.1"),
    (SETTINGS, "RemoteExecutionSendBufferSizeBytes", "2097152"),
    (SETTINGS, "RemoteExecutionReceiveBufferSizeBytes", "2097152"),
    (SETTINGS, "RemoteExecutionMulticastTtl", "0"),
    (USER_SETTINGS, "bDeveloperMode", "False"),
    (USER_SETTINGS, "TypeHintingMode", "AutoCompletion"),
    (USER_SETTINGS, "bEnableContentBrowserIntegration", "False"),
])
def test_settings_have_the_engine_defaults(ue, class_path, prop, expected):
    assert ue.get_default_value(class_path, prop) == expected


def test_user_settings_enums_take_their_enumerator_names(ue):
    before = ue.get_default_value(USER_SETTINGS, "TypeHintingMode")
    try:
        ue.set_default_value(USER_SETTINGS, "TypeHintingMode", "TypeChecker")
        assert ue.get_default_value(USER_SETTINGS, "TypeHintingMode") == "TypeChecker"
        with pytest.raises(ValueError, match="set_default_value"):
            ue.set_default_value(USER_SETTINGS, "TypeHintingMode", "Sometimes")
    finally:
        ue.set_default_value(USER_SETTINGS, "TypeHintingMode", before)


def test_user_settings_have_no_python_enabled_override_in_this_engine_version(ue):
    import unreal

    user_settings = unreal.get_default_object(unreal.PythonScriptPluginUserSettings)
    with pytest.raises(Exception, match="enable_python_override"):
        user_settings.get_editor_property("enable_python_override")
    assert not hasattr(unreal, "PythonEnabledOverrideState")
    assert [m.name for m in unreal.TypeHintingMode] == ["OFF", "AUTO_COMPLETION", "TYPE_CHECKER"]


def test_project_config_is_read_into_the_settings_and_used_at_start_up(editor, ue):
    import sys

    assert ("LogPython", "Log", "startup script ran 启动脚本") in editor["boot_log"]
    assert str(editor["extra_path"]) in sys.path
    assert str(editor["startup_script"]) in ue.get_default_value(SETTINGS, "StartupScripts")


def test_settings_sections_follow_the_config_file_of_each_class(ue):
    assert ue.get_settings_section(SETTINGS) == ("Project", "Plugins", "Python")
    assert ue.get_settings_section(USER_SETTINGS) == ("Editor", "Plugins", "Python")


def test_saving_settings_writes_real_config_files(editor, ue):
    project_dir = editor["project_file"].parent
    before = ue.get_default_value(SETTINGS, "RemoteExecutionMulticastTtl")
    try:
        ue.set_default_value(SETTINGS, "RemoteExecutionMulticastTtl", "3")
        written = ue.save_settings(SETTINGS, default_file=True)
        assert written == str(project_dir / "Config" / "DefaultEngine.ini")
        text = (project_dir / "Config" / "DefaultEngine.ini").read_text(encoding="utf-8")
        section = text.split("[/Script/PythonScriptPlugin.PythonScriptPluginSettings]\n", 1)[1]
        assert "RemoteExecutionMulticastTtl=3\n" in section
        assert "bRemoteExecution=False\n" in section

        ue.set_default_value(USER_SETTINGS, "TypeHintingMode", "TypeChecker")
        written = ue.save_settings(USER_SETTINGS)
        assert written == str(project_dir / "Saved" / "Config" / "LinuxEditor" / "EditorPerProjectUserSettings.ini")
        user_text = open(written, encoding="utf-8").read()
        assert "[/Script/PythonScriptPlugin.PythonScriptPluginUserSettings]\n" in user_text
        assert "TypeHintingMode=TypeChecker\n" in user_text
    finally:
        ue.set_default_value(SETTINGS, "RemoteExecutionMulticastTtl", before)
        ue.set_default_value(USER_SETTINGS, "TypeHintingMode", "AutoCompletion")
