import json
import os

import pytest

from conftest import warnings

DEFAULTS = {
    "FbxLayerExportDir": "",
    "HOST": "",
    "OWNER": "",
    "REPO": "zelToolsUe_Release",
    "TOKEN": "",
    "ASSET_NAME": "",
    "SSL_VERIFY": True,
    "VERSION_KEY": "VersionName",
    "RETRY": 3,
    "RESTART_WAIT": 60,
}


def module_file(plugin):
    return str(plugin / "Content" / "Python" / "zelEditor_def.so")


def write(path, document, encoding="utf-8"):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = document if isinstance(document, str) else json.dumps(document, ensure_ascii=False)
    path.write_text(text, encoding=encoding)


def user_file():
    import pathlib

    return pathlib.Path(os.environ["ZELTOOLSUE_SETTINGS"])


def test_without_files_every_setting_has_its_default(probe, plugin, automation):
    assert probe.load(module_file(plugin)) == DEFAULTS
    assert warnings(automation) == []


def test_the_user_file_overrides_the_plugin_file_key_by_key(probe, plugin, automation):
    write(plugin / "Config" / "zelToolsUe.settings.json", {
        "FbxExport": {"LayerExportDir": "D:/导出/图层"},
        "Updater": {"HOST": "https://git.example.com", "OWNER": "studio", "RETRY": 5},
    })
    write(user_file(), {"Updater": {"OWNER": "me", "TOKEN": "s3cret", "SSL_VERIFY": False, "RESTART_WAIT": 0}})

    expected = dict(DEFAULTS, FbxLayerExportDir="D:/导出/图层", HOST="https://git.example.com", OWNER="me",
                    RETRY=5, TOKEN="s3cret", SSL_VERIFY=False, RESTART_WAIT=0)
    assert probe.load(module_file(plugin)) == expected
    assert warnings(automation) == []


def test_a_byte_order_mark_is_accepted(probe, plugin):
    write(user_file(), {"Updater": {"ASSET_NAME": "zelToolsUe_5.5.zip"}}, encoding="utf-8-sig")
    assert probe.load(module_file(plugin))["ASSET_NAME"] == "zelToolsUe_5.5.zip"


@pytest.mark.parametrize("text, expected_warning", [
    ("{ not json", "无法读取"),
    ("[1, 2]", "不是 JSON 对象"),
    ('{"Updater": []}', "Updater 应为 JSON 对象"),
    ('{"Updater": {"TOKEN": 42}}', "Updater.TOKEN 应为文本（实为 int）"),
    ('{"Updater": {"SSL_VERIFY": "false"}}', "Updater.SSL_VERIFY 应为 true 或 false（实为 str）"),
    ('{"Updater": {"RETRY": 0}}', "Updater.RETRY 应为不小于 1 的整数"),
    ('{"Updater": {"RETRY": true}}', "Updater.RETRY 应为不小于 1 的整数"),
    ('{"Updater": {"RESTART_WAIT": -1}}', "Updater.RESTART_WAIT 应为不小于 0 的整数"),
    ('{"Updater": {"RESTART_WAIT": 1.5}}', "Updater.RESTART_WAIT 应为不小于 0 的整数"),
    ('{"Updater": {"RETRY": 2147483648}}', "Updater.RETRY 应为不小于 1 的整数"),
    ('{"Updater": {"RETRY": 100000000000000000000}}', "Updater.RETRY 应为不小于 1 的整数"),
    ('{"Updater": {"RESTART_WAIT": -100000000000000000000}}', "Updater.RESTART_WAIT 应为不小于 0 的整数"),
    ('{"Updater": {"TOKEN": "a\\ud800"}}', " 中的 Updater.TOKEN 含 UTF-8 无法表示的字符，已忽略"),
    ('{"Updater": {"\\udc80": 1}}', "未知项 Updater.\\udc80"),
    ('{"\\ud800": {}}', "未知项 \\ud800"),
    ('{"Updater": {"HOTS": "x"}}', "未知项 Updater.HOTS"),
    ('{"Updates": {}}', "未知项 Updates"),
])
def test_a_bad_user_file_warns_and_keeps_the_layer_before(probe, plugin, automation, text, expected_warning):
    write(plugin / "Config" / "zelToolsUe.settings.json",
          {"Updater": {"TOKEN": "plugin-token", "RETRY": 2, "RESTART_WAIT": 10, "SSL_VERIFY": True}})
    write(user_file(), text)

    settings = probe.load(module_file(plugin))

    assert settings == dict(DEFAULTS, TOKEN="plugin-token", RETRY=2, RESTART_WAIT=10)
    lines = warnings(automation)
    assert len(lines) == 1
    assert expected_warning in lines[0]
    assert lines[0].startswith(f"zelToolsUe: 安装设置 {user_file()} ")


def test_warnings_never_show_a_value(probe, plugin, automation):
    write(user_file(), '{"Updater": {"TOKEN": ["ghp_do_not_log"], "HOST": 7}}')
    probe.load(module_file(plugin))
    lines = warnings(automation)
    assert len(lines) == 2
    assert not any("ghp_do_not_log" in line for line in lines)


def test_without_the_variable_the_user_file_is_in_the_config_folder(probe, plugin, tmp_path, monkeypatch):
    monkeypatch.delenv("ZELTOOLSUE_SETTINGS")
    monkeypatch.setenv("XDG_CONFIG_HOME", str(tmp_path / "config home"))
    write(tmp_path / "config home" / "zelToolsUe" / "settings.json", {"Updater": {"REPO": "other"}})
    assert probe.load(module_file(plugin))["REPO"] == "other"
