"""zelUeVersionUpdate end to end against the loopback release server, on a plug-in installed in a
temporary project: every end of the run with its boxes, the work folder afterwards and the result,
and a failure injected at every step."""

import json
import os

import pytest

from conftest import DESCRIPTOR, package_bytes, python_lines
from release_server import Download
from test_install import OLD, read_tree, write_tree

ASSET = "zelToolsUe-5.5.zip"
TOOLS_MENU = "LevelEditor.MainMenu.zelTools"


def new_tree(version="1.3.0"):
    """What package_bytes unpacks to, as the installed tree after the swap."""
    return {"zelToolsUe.uplugin": json.dumps(dict(DESCRIPTOR, VersionName=version)),
            "Binaries/Win64/UnrealEditor.modules": '{"BuildId": "1"}',
            "Binaries/Win64/UnrealEditor-zelToolsUe.dll": "MZ" + "\0" * 64,
            "Content/Python/init_unreal.py": "import zelEditor_def\n"}


@pytest.fixture
def installed(tmp_path, zel_editor, make_run, monkeypatch):
    """The old plug-in in a temporary project, found by the updater through the module's file."""
    proj = tmp_path / "Proj"
    proj.mkdir()
    (proj / "Proj.uproject").write_text("{}")
    root = proj / "Plugins" / "zelToolsUe"
    write_tree(root, OLD)
    monkeypatch.setattr(zel_editor, "__file__", str(root / "Content" / "Python" / "zelEditor_def.so"))
    make_run()  # writes the per-user settings that point at the test server
    return {"root": root, "work": proj / "Saved" / "zelToolsUeUpdate"}


def publish(server, tag="v1.3.0", body=None, **download):
    body = package_bytes(descriptor=dict(DESCRIPTOR, VersionName=tag.lstrip("v"))) if body is None else body
    return server.add_release(tag, [(ASSET, Download(body, **download))])


def update(zel_editor):
    return zel_editor.zelUeVersionUpdate()


def boxes(ue):
    return [(b["category"], b["message"]) for b in ue.message_boxes()]


def work_files(installed):
    work = installed["work"]
    return sorted(p.name for p in work.iterdir()) if work.is_dir() else None


def test_newer_release_installed_through_the_menu_entry(ue, installed, server, zel_editor):
    publish(server)
    ue.answer_message("YES")
    assert ue.click_menu_entry(TOOLS_MENU, "zelUe更新")
    assert read_tree(installed["root"]) == new_tree()
    assert work_files(installed) == []
    confirm, restart, closing = ue.message_boxes()
    size = len(package_bytes(descriptor=dict(DESCRIPTOR, VersionName="1.3.0"))) / 1048576
    assert confirm["message"] == (f"当前版本：1.2.0\n发布源版本：v1.3.0\n发布包：{ASSET}（{size:.1f} MB）\n"
                                  "\n更新会整目录替换本插件，完成后自动重启编辑器\n下载/解压/覆盖时会显示进度条，可以中途取消\n\n是否更新")
    assert restart["title"] == "Confirmation Dialog"
    assert closing["message"] == "插件已更新到版本 v1.3.0，请手动重启编辑器生效。"
    lines = python_lines(ue)
    assert "[zelUeVersionUpdate] 本地版本: 1.2.0，发布源: studio/zelToolsUe_Release" in lines
    assert "[zelUeVersionUpdate] 发布源最新版本: v1.3.0（v1.3.0）" in lines


def test_newer_release_installed_returns_true(ue, installed, server, zel_editor):
    publish(server, tag="release/1.3.0", body=package_bytes())
    ue.answer_message("YES")
    assert update(zel_editor) is True
    assert read_tree(installed["root"]) == new_tree()
    # the zip of a tag with "/" lay directly in the work folder, and is gone with the package folder
    assert work_files(installed) == []
    assert [r["path"].rsplit("/", 1)[-1] for r in server.requests][-1] == ASSET


@pytest.mark.parametrize("installed_version, tag, offered", [
    ("1.2.0", "release-1.2.0", False), ("1.2", "1.2.0", False), ("1.2", "1.2.1", True), ("1.10", "1.9", False),
])
def test_versions_are_compared_by_key(ue, installed, server, zel_editor, installed_version, tag, offered):
    (installed["root"] / "zelToolsUe.uplugin").write_text(json.dumps({"VersionName": installed_version}))
    publish(server, tag=tag, body=package_bytes())
    assert update(zel_editor) is False
    if offered:
        assert [r["path"] for r in server.requests if r["path"].endswith(".zip")] == []
        assert "[zelUeVersionUpdate] 取消更新" in python_lines(ue)
        assert work_files(installed) is None
    else:
        assert boxes(ue) == [("INFO", f"当前版本：{installed_version}\n发布源版本：{tag}\n\n已是最新版本，无需更新。")]
        assert f"[zelUeVersionUpdate] 本地版本 {installed_version} 不低于发布源 {tag}，跳过更新" in python_lines(ue)


def test_asset_without_size_shows_zero(ue, installed, server, zel_editor):
    release = publish(server)
    del release["assets"][0]["size"]
    assert update(zel_editor) is False
    assert "发布包：zelToolsUe-5.5.zip（0.0 MB）" in ue.message_boxes()[0]["message"]


def test_no_plugin_root(ue, installed, server, zel_editor, monkeypatch, tmp_path):
    monkeypatch.setattr(zel_editor, "__file__", str(tmp_path / "nowhere" / "zelEditor_def.so"))
    publish(server)
    assert update(zel_editor) is False
    assert boxes(ue) == [("ERROR", "未能定位本地插件目录（找不到 .uplugin 文件），已终止更新。")]
    assert server.requests == []


def test_unreadable_installed_version(ue, installed, server, zel_editor):
    (installed["root"] / "zelToolsUe.uplugin").write_text(json.dumps({"FriendlyName": "x"}))
    assert update(zel_editor) is False
    (category, message), = boxes(ue)
    assert category == "ERROR" and message.startswith("读取本地版本信息失败:\n版本文件缺少 VersionName 字段: ")
    assert server.requests == []


def test_unreachable_server(ue, installed, zel_editor, make_run):
    make_run(HOST="https://127.0.0.1:9")
    assert update(zel_editor) is False
    (category, message), = boxes(ue)
    first, *_, last = message.split("\n")
    assert category == "ERROR" and first == "访问发布源失败:"
    assert message.endswith("\n\nhttps://127.0.0.1:9/studio/zelToolsUe_Release/releases")


def test_unattended_run_shows_the_confirmation_which_the_editor_declines(ue, installed, server, zel_editor):
    publish(server)
    ue.set_unattended(True)
    assert update(zel_editor) is False
    assert read_tree(installed["root"]) == OLD
    shown, = [text for (category, _, text) in ue.log_lines(0) if category == "LogMessageDialog"]
    assert shown.startswith("Message dialog closed, result: No, title: 青石鹤插件更新, text: 当前版本：1.2.0\n")
    assert "[zelUeVersionUpdate] 取消更新" in python_lines(ue)


TOKEN = "s3cr3t/tok+en"


def shown_texts(ue):
    """Every log line of the run (the editor's own included) and every message box."""
    return [text for (_, _, text) in ue.log_lines(0)] + [b["message"] for b in ue.message_boxes()]


@pytest.mark.parametrize("where", ["/api/", "/releases/download/"])
@pytest.mark.parametrize("mode", ["reason", "status_line", "redirect"])
def test_a_server_that_echoes_the_token_never_gets_it_logged_or_shown(ue, installed, server, zel_editor, make_run, sleeps, mode, where):
    make_run(TOKEN=TOKEN)
    publish(server)
    server.hostile = (mode, where)
    ue.answer_message("YES")
    assert update(zel_editor) is False
    assert read_tree(installed["root"]) == OLD
    assert server.requests and {r["authorization"] for r in server.requests} == {"token " + TOKEN}
    texts = shown_texts(ue)
    # the echo arrived and was taken out
    assert [text for text in texts if "***" in text]
    assert not [text for text in texts if TOKEN in text or "s3cr3t" in text]


def test_a_token_with_blanks_around_it_is_trimmed(ue, installed, server, zel_editor, make_run):
    make_run(TOKEN=" \t" + TOKEN + "\r\n")
    publish(server, tag="v1.2.0")
    assert update(zel_editor) is False
    assert [r["authorization"] for r in server.requests] == ["token " + TOKEN]
    assert boxes(ue) == [("INFO", "当前版本：1.2.0\n发布源版本：v1.2.0\n\n已是最新版本，无需更新。")]


@pytest.mark.parametrize("token", ["s3cr3t\ntoken", "s3cr3t\x00token", "s3cr3t\x85token"])
def test_a_token_with_a_control_character_is_refused_without_quoting_it(ue, installed, server, zel_editor, make_run, token):
    make_run(TOKEN=token)
    publish(server)
    assert update(zel_editor) is False
    assert server.requests == []
    (category, message), = boxes(ue)
    assert category == "ERROR" and message.startswith("访问发布源失败:\n安装设置里的 TOKEN 含有控制字符（如换行），不能使用，未发出请求")
    assert not [text for text in shown_texts(ue) if "s3cr3t" in text]


# Every step of the run made to fail; after each the plug-in is the old version, whole.
FAULTS = [
    ("server error", dict(latest_status=500), "访问发布源失败:\n"),
    ("download 500 on every attempt", dict(download=dict(fail_first=9)), "准备发布包失败，本地插件未做任何改动。\n\n下载发布包 失败（已重试 3 次）"),
    ("truncated download", dict(download=dict(cut_at=40)), "准备发布包失败，本地插件未做任何改动。\n\n下载发布包 失败"),
    ("corrupt package", dict(body=b"PK\x03\x04 not a zip at all"), "准备发布包失败，本地插件未做任何改动。\n\n"),
    ("unsafe entry", dict(body=package_bytes([("zelToolsUe/../../evil.txt", b"x")])), "准备发布包失败，本地插件未做任何改动。\n\n"),
    ("another plug-in", dict(body=package_bytes(prefix="Other/", name="Other.uplugin")), "准备发布包失败，本地插件未做任何改动。\n\n发布包里的插件描述文件是"),
    ("wrong engine", dict(body=package_bytes(descriptor=dict(DESCRIPTOR, EngineVersion="5.4.0"))),
     "准备发布包失败，本地插件未做任何改动。\n\n发布包针对引擎 5.4.0，当前编辑器 5.5，请让发布者提供对应引擎版本的包"),
    ("version differs", dict(body=package_bytes(descriptor=dict(DESCRIPTOR, VersionName="1.3.1"))),
     "准备发布包失败，本地插件未做任何改动。\n\n包内版本 1.3.1 与发布版本 v1.3.0 不一致，拒绝安装"),
    ("incomplete package", dict(incomplete=True),
     "准备发布包失败，本地插件未做任何改动。\n\n发布包不完整，缺少: Content/Python/init_unreal.py"),
    # what a hostile server or package sends past the checks' integer types, or outside https
    ("zip64 size past 2^63", dict(declared_size=2 ** 64 - 1), "准备发布包失败，本地插件未做任何改动。\n\n发布包过大"),
    ("Content-Length past 2^63", dict(download=dict(declared=2 ** 63)),
     "准备发布包失败，本地插件未做任何改动。\n\n下载发布包 失败（已重试 3 次）:\n服务器声明的长度（Content-Length）超出范围"),
    ("tag of 5000 digits", dict(tag="v" + "9" * 5000), "准备发布包失败，本地插件未做任何改动。\n\n"),
    ("plain http HOST", dict(host="http://127.0.0.1:9"), "访问发布源失败:\n发布源地址（HOST）不是 https 地址，拒绝访问: http://127.0.0.1:9\n"),
]


def _declaring_package(size):
    """A complete package with one more file whose central-directory record claims size bytes."""
    import io
    import zipfile

    buffer = io.BytesIO(package_bytes())
    with zipfile.ZipFile(buffer, "a", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("zelToolsUe/Content/blob.bin", b"\0" * 1024)
        archive.filelist[-1].file_size = size
    return buffer.getvalue()


def _incomplete_package():
    import io
    import zipfile

    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr("zelToolsUe/zelToolsUe.uplugin", json.dumps(DESCRIPTOR))
        archive.writestr("zelToolsUe/Binaries/Win64/UnrealEditor.modules", "{}")
        archive.writestr("zelToolsUe/Binaries/Win64/a.dll", "MZ")
    return buffer.getvalue()


@pytest.mark.parametrize("name, fault, start", FAULTS, ids=[f[0] for f in FAULTS])
def test_fault_at_a_step_leaves_the_old_version(ue, installed, server, zel_editor, make_run, sleeps, name, fault, start):
    body = _incomplete_package() if fault.get("incomplete") else fault.get("body")
    if "declared_size" in fault:
        body = _declaring_package(fault["declared_size"])
    if "host" in fault:
        make_run(HOST=fault["host"])
    publish(server, tag=fault.get("tag", "v1.3.0"), body=body, **fault.get("download", {}))
    server.latest_status = fault.get("latest_status")
    if fault.get("latest_status"):
        server.releases.clear()
    ue.answer_message("YES")
    assert update(zel_editor) is False
    assert read_tree(installed["root"]) == OLD
    errors = [b for b in boxes(ue) if b[0] == "ERROR"]
    assert len(errors) == 1 and errors[0][1].startswith(start), errors
    # no package folder is left; only a fully downloaded zip may stay
    assert "package" not in (work_files(installed) or [])
    assert not [n for n in (work_files(installed) or []) if n.endswith("_new") or n.endswith("_bak")]


def test_cancel_at_every_progress_step(ue, installed, server, zel_editor):
    import shutil

    publish(server)
    cancelled = {}
    for title in ("下载发布包", "解压发布包", "准备新插件"):
        frame = 1
        while True:
            ue.reset()
            ue.answer_message("YES")
            ue.cancel_slow_task(at_frame=frame, title=title)
            result = update(zel_editor)
            tree = read_tree(installed["root"])
            if result is False:
                # cancelled: nothing changed, nothing left
                assert tree == OLD, (title, frame)
                assert work_files(installed) == [], (title, frame, work_files(installed))
                assert any(line.endswith("，本地插件未做任何改动") for line in python_lines(ue)), (title, frame)
                frame += 1
                continue
            # the cancel came after the step's last file: the update went through
            assert result is True and tree == new_tree(), (title, frame)
            shutil.rmtree(installed["root"])
            write_tree(installed["root"], OLD)
            break
        cancelled[title] = frame - 1
    assert all(cancelled.values()), cancelled
    print(f"cancel matrix: cancellable steps per progress display {cancelled}")


def test_preparation_failure_keeps_the_zip_and_removes_the_package_folder(ue, installed, server, zel_editor):
    publish(server, body=package_bytes(descriptor=dict(DESCRIPTOR, VersionName="1.3.1")))
    ue.answer_message("YES")
    assert update(zel_editor) is False
    assert work_files(installed) == ["zelToolsUe_v1.3.0.zip"]
