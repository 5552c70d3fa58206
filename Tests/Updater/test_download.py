"""download: chunks and progress texts, completeness, retries with their pauses, cancel, https only."""

import os

import pytest

from conftest import python_lines
from release_server import Download

MIB = 1048576


@pytest.fixture
def dest(tmp_path):
    return tmp_path / "zelToolsUe_v1.zip"


def _serve(server, download, path="/studio/zelToolsUe_Release/releases/download/v1/pkg.zip"):
    server.downloads[path] = download
    return server.base + path


@pytest.mark.parametrize("length, chunked", [(True, False), (False, False), (False, True)])
def test_download_in_chunks_with_progress(make_run, server, ue, dest, sleeps, length, chunked):
    body = os.urandom(2 * MIB + 5)
    url = _serve(server, Download(body, length=length, chunked=chunked))
    assert make_run().download(url, str(dest), size=len(body)) == len(body)
    assert dest.read_bytes() == body
    window, = ue.slow_task_windows()
    shown = "2.0" if length else "0.0"
    assert window["title"] == f"下载发布包（{shown} MB）" and window["cancel_button"] and window["closed"]
    assert window["frames"] == [f"开始下载发布包（{shown} MB）", f"下载发布包 1.0 / {shown} MB", f"下载发布包 2.0 / {shown} MB",
                                f"下载发布包 2.0 / {shown} MB"]
    assert "[zelUeVersionUpdate] 下载发布包 完成: 2.0 MB" in python_lines(ue)
    assert sleeps == []


def test_exactly_one_chunk_and_an_empty_body(make_run, server, ue, dest):
    run = make_run()
    assert run.download(_serve(server, Download(b"z" * MIB)), str(dest)) == MIB
    assert ue.slow_task_windows()[0]["frames"] == ["开始下载发布包（1.0 MB）", "下载发布包 1.0 / 1.0 MB"]
    assert run.download(_serve(server, Download(b""), "/empty"), str(dest)) == 0
    assert dest.exists() and dest.stat().st_size == 0


@pytest.mark.parametrize("chunked, reason", [
    # Without Content-Length a cut-off body reads as complete: only the attachment's size tells.
    (False, "下载不完整（1000/3000 字节）"),
    # A chunked body that breaks off is caught by the HTTP client itself.
    (True, "IncompleteRead(1000 bytes read)"),
])
def test_a_body_cut_short_is_never_accepted(make_run, server, ue, dest, sleeps, chunked, reason):
    body = b"q" * 3000
    url = _serve(server, Download(body, length=False, cut_at=1000, chunked=chunked))
    with pytest.raises(RuntimeError) as error:
        make_run().download(url, str(dest), size=len(body))
    assert str(error.value).startswith(f"下载发布包 失败（已重试 3 次）:\n{reason}\n\n常见原因：")
    assert str(error.value).endswith(f"浏览器打开 {url} 确认能下载。")
    assert sleeps == [3, 6] and not dest.exists()
    assert [line for line in python_lines(ue, "Error") if "失败（第" in line] == [
        f"[zelUeVersionUpdate] 下载发布包 失败（第 {i}/3 次）: {reason}" for i in (1, 2, 3)]


@pytest.mark.parametrize("size", [None, "", "n/a", "12.5", -4, True])
def test_a_size_that_is_no_count_is_unknown(make_run, server, dest, size):
    run = make_run()
    assert run.asset_size(size) == 0
    assert run.download(_serve(server, Download(b"abc", length=False)), str(dest), size=size) == 3


def test_a_body_shorter_than_its_content_length_is_retried(make_run, server, dest, sleeps):
    url = _serve(server, Download(b"k" * 5000, declared=9000))
    with pytest.raises(RuntimeError, match="下载不完整（5000/9000 字节）"):
        make_run(RETRY=2).download(url, str(dest))
    assert sleeps == [3] and not dest.exists()


@pytest.mark.parametrize("download, size, reason", [
    # a 1 MiB attachment served as 3 MiB
    (Download(b"m" * (3 * MIB)), MIB, "服务器声明的长度 3145728 字节与附件大小 1048576 字节不一致，拒绝下载"),
    (Download(b"m", declared=2 ** 63), None, "服务器声明的长度（Content-Length）超出范围"),
    (Download(b"m", declared=2 ** 63), 1, "服务器声明的长度（Content-Length）超出范围"),
], ids=["differs from the attachment", "past 2^63", "past 2^63 with a known size"])
def test_an_announced_length_is_checked_before_the_body_is_read(make_run, server, ue, dest, download, size, reason):
    with pytest.raises(RuntimeError) as error:
        make_run(RETRY=1).download(_serve(server, download), str(dest), size=size)
    assert str(error.value).startswith(f"下载发布包 失败（已重试 1 次）:\n{reason}\n\n")
    assert ue.slow_task_windows() == [] and not dest.exists()


def test_an_endless_body_stops_once_it_passes_the_attachment_size(make_run, server, ue, dest):
    download = Download(b"e", endless=True)
    with pytest.raises(RuntimeError, match="^下载发布包 失败（已重试 1 次）:\n收到的数据超过声明的 1048576 字节，已停止下载\n"):
        make_run(RETRY=1).download(_serve(server, download), str(dest), size=MIB)
    window, = ue.slow_task_windows()
    assert window["frames"] == ["开始下载发布包（0.0 MB）", "下载发布包 1.0 / 0.0 MB"]
    assert not dest.exists()


def test_failures_then_success_and_retry_one(make_run, server, dest, sleeps):
    url = _serve(server, Download(b"ok", fail_first=2))
    assert make_run().download(url, str(dest)) == 2
    assert sleeps == [3, 6] and dest.read_bytes() == b"ok"

    sleeps.clear()
    url = _serve(server, Download(b"ok", fail_first=1), "/once")
    with pytest.raises(RuntimeError, match="已重试 1 次"):
        make_run(RETRY=1).download(url, str(dest))
    assert sleeps == []


def test_cancel_in_the_second_attempt_stops_at_once(make_run, server, ue, dest, sleeps):
    body = b"c" * (3 * MIB)
    url = _serve(server, Download(body, fail_first=1))
    ue.cancel_slow_task(at_frame=3)  # after two chunks of the second attempt
    run = make_run()
    with pytest.raises(run.Cancelled) as error:
        run.download(url, str(dest))
    assert str(error.value) == "用户取消下载发布包（已下载 2.0 MB）"
    assert isinstance(error.value, Exception)
    assert sleeps == [3] and not dest.exists()
    assert server.downloads[url[len(server.base):]].served == 2


def test_a_303_to_storage_is_followed(make_run, server, dest):
    url = _serve(server, Download(b"s" * 100, redirect="storage", length=False))
    assert make_run().download(url, str(dest), size=100) == 100
    assert [r["origin"] for r in server.requests] == ["front", "storage"]


@pytest.mark.parametrize("url", ["http://127.0.0.1:9/pkg.zip", "file:///etc/passwd", "ftp://127.0.0.1/p.zip", "data:,PK"])
def test_only_https_addresses_are_followed(make_run, server, dest, sleeps, url):
    with pytest.raises(RuntimeError, match="^下载地址不是 https，拒绝下载: "):
        make_run().download(url, str(dest))
    assert server.requests == [] and sleeps == [] and not dest.exists()


def test_a_redirect_to_plain_http_is_refused(make_run, server, dest, sleeps):
    url = _serve(server, Download(b"x", redirect="http://127.0.0.1:9/leak.zip"))
    with pytest.raises(RuntimeError, match="拒绝跳转到非 https 地址: http://127.0.0.1:9/leak.zip"):
        make_run(RETRY=1, TOKEN="s3cret").download(url, str(dest))


def test_empty_address(make_run, dest):
    with pytest.raises(RuntimeError, match="^附件没有下载地址$"):
        make_run().download("", str(dest))
