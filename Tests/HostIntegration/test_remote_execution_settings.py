"""zelProjectSeting at import: the six remote-execution settings written over hand-made values,
saved in the project's settings and read back by a fresh editor; the printed line."""

import configparser
import json

from conftest import make_project, run_in_fresh_editor

SECTION = "/Script/PythonScriptPlugin.PythonScriptPluginSettings"
EXPECTED = {
    "remote_execution": True,
    "remote_execution_multicast_group_endpoint": "239.0.0.1:6766",
    "remote_execution_multicast_bind_address": "127.0.0.1",
    "remote_execution_send_buffer_size_bytes": 2097152,
    "remote_execution_receive_buffer_size_bytes": 2097152,
    "remote_execution_multicast_ttl": 0,
}
HAND_MADE = {
    "remote_execution_multicast_group_endpoint": "239.0.0.2:7000",
    "remote_execution_multicast_bind_address": "0.0.0.0",
    "remote_execution_send_buffer_size_bytes": 4096,
    "remote_execution_receive_buffer_size_bytes": 8192,
    "remote_execution_multicast_ttl": 1,
}

READ_SETTINGS = r'''
import unreal
s = unreal.get_default_object(unreal.PythonScriptPluginSettings)
NAMES = ["remote_execution", "remote_execution_multicast_group_endpoint", "remote_execution_multicast_bind_address",
         "remote_execution_send_buffer_size_bytes", "remote_execution_receive_buffer_size_bytes", "remote_execution_multicast_ttl"]
def read():
    return {name: s.get_editor_property(name) for name in NAMES}
start_up = [t for (c, v, t) in ue.log_lines(0) if "bRemoteExecution" in t]
'''

IMPORT_BODY = READ_SETTINGS + r'''
import contextlib, importlib, io
for name, value in json.loads(sys.argv[3]).items():
    s.set_editor_property(name, value)
before = read()
out = io.StringIO()
with contextlib.redirect_stdout(out):
    importlib.import_module("zelProjectSeting")
after = read()
import zelProjectSeting
s.set_editor_property("remote_execution_multicast_ttl", 3)
again = io.StringIO()
with contextlib.redirect_stdout(again):
    del sys.modules["zelProjectSeting"]
    importlib.import_module("zelProjectSeting")
print(json.dumps({"before": before, "after": after, "printed": out.getvalue(), "again": again.getvalue(),
                  "ttl_after_again": s.get_editor_property("remote_execution_multicast_ttl"),
                  "s_is_settings": zelProjectSeting.s == s, "has_save_settings": hasattr(s, "save_settings")}))
'''

FRESH_BODY = READ_SETTINGS + r'''
print(json.dumps({"values": read(), "start_up": start_up}))
'''


def test_settings_are_written_saved_and_read_back_in_a_fresh_editor(tmp_path):
    project = make_project(tmp_path / "project")
    first = run_in_fresh_editor(tmp_path, project, IMPORT_BODY, json.dumps(HAND_MADE))
    assert {k: first["before"][k] for k in HAND_MADE} == HAND_MADE
    assert first["after"] == EXPECTED
    assert first["printed"] == "remote_execution = True\n"
    assert (first["again"], first["ttl_after_again"]) == ("", 3)
    assert first["s_is_settings"] and not first["has_save_settings"]

    ini = configparser.ConfigParser(strict=False, interpolation=None)
    ini.optionxform = str
    ini.read(project.parent / "Config" / "DefaultEngine.ini", encoding="utf-8")
    saved = ini[SECTION]
    assert (saved["bRemoteExecution"], saved["RemoteExecutionMulticastGroupEndpoint"],
            saved["RemoteExecutionMulticastBindAddress"], saved["RemoteExecutionSendBufferSizeBytes"],
            saved["RemoteExecutionReceiveBufferSizeBytes"], saved["RemoteExecutionMulticastTtl"]) == \
        ("True", "239.0.0.1:6766", "127.0.0.1", "2097152", "2097152", "0")

    # The editor module's start-up line shows the old value it found in the saved settings.
    fresh = run_in_fresh_editor(tmp_path, project, FRESH_BODY)
    assert fresh["values"] == EXPECTED
    assert fresh["start_up"] == ["zelToolsUe: Python bRemoteExecution 1 -> 1 (临时生效，未修改 ini)"]


def test_without_the_import_a_fresh_editor_starts_from_the_defaults(tmp_path):
    project = make_project(tmp_path / "project")
    project.parent.joinpath("Config").mkdir()
    project.parent.joinpath("Config", "DefaultEngine.ini").write_text(
        f"[{SECTION}]\nRemoteExecutionMulticastTtl=1\nRemoteExecutionMulticastBindAddress=0.0.0.0\n", encoding="utf-8")
    fresh = run_in_fresh_editor(tmp_path, project, FRESH_BODY)
    assert fresh["start_up"] == ["zelToolsUe: Python bRemoteExecution 0 -> 1 (临时生效，未修改 ini)"]
    assert (fresh["values"]["remote_execution_multicast_ttl"], fresh["values"]["remote_execution_multicast_bind_address"]) == \
        (1, "0.0.0.0")


def test_the_config_saving_writes_default_config_classes_to_the_project_file_and_others_to_saved(editor, project):
    import unreal

    library = unreal.ZelSettingsConfigLibrary
    assert library.save_settings_config(None) is False

    settings = unreal.get_default_object(unreal.PythonScriptPluginSettings)
    settings.set_editor_property("remote_execution_multicast_ttl", 7)
    assert library.save_settings_config(settings) is True
    default_file = configparser.ConfigParser(strict=False, interpolation=None)
    default_file.optionxform = str
    default_file.read(project.parent / "Config" / "DefaultEngine.ini", encoding="utf-8")
    assert default_file[SECTION]["RemoteExecutionMulticastTtl"] == "7"
    settings.set_editor_property("remote_execution_multicast_ttl", 0)

    user_settings = unreal.get_default_object(unreal.PythonScriptPluginUserSettings)
    assert library.save_settings_config(user_settings) is True
    saved = [path for path in (project.parent / "Saved" / "Config").rglob("EditorPerProjectUserSettings.ini")]
    assert len(saved) == 1
    assert "[/Script/PythonScriptPlugin.PythonScriptPluginUserSettings]" in saved[0].read_text(encoding="utf-8")
