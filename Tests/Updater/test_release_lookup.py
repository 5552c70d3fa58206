"""latest_release, pick_asset, the token and the certificate check against the loopback server."""

import gc
import urllib.error
import urllib.parse

import pytest

from conftest import python_lines
from release_server import Answer, Download, ReleaseServer

ZIP = Download(b"PK")


def test_latest_release_and_its_request(make_run, server, ue):
    server.add_release("v1.2.0", [("zelToolsUe-5.5.zip", ZIP)])
    server.add_release("v1.3.0-rc", prerelease=True)
    release = make_run().latest_release()
    assert release["tag_name"] == "v1.2.0"
    request, = server.requests
    assert (request["path"], request["authorization"]) == ("/api/v1/repos/studio/zelToolsUe_Release/releases/latest", None)
    assert f"[zelUeVersionUpdate] 请求发布接口: {server.base}/api/v1/repos/studio/zelToolsUe_Release/releases/latest" in python_lines(ue)


def test_latest_failure_falls_back_to_the_list(make_run, server, ue):
    server.add_release("v1.1.0", raw={"draft": None, "prerelease": None})
    server.add_release("v1.2.0", raw={"draft": None})
    del server.releases[0]["prerelease"]
    server.add_release("v2.0-draft", draft=True)
    server.latest_status = 500
    assert make_run().latest_release()["tag_name"] == "v1.2.0"
    assert [(r["path"].rsplit("/", 1)[-1], r["query"]) for r in server.requests] == [("latest", ""), ("releases", "limit=10")]
    errors = python_lines(ue, "Error")
    assert len(errors) == 1 and errors[0].startswith("[zelUeVersionUpdate] releases/latest 失败，改用列表接口: HTTP Error 500")


def test_only_the_ten_newest_are_looked_at(make_run, server):
    server.add_release("v1.0.0")
    for index in range(10):
        server.add_release(f"v2.{index}", prerelease=True)
    server.latest_status = 502
    with pytest.raises(RuntimeError, match="^发布仓库里没有可用的正式版本（草稿/预发布会被跳过）$"):
        make_run().latest_release()


def test_token_header_goes_to_the_server_only(make_run, server):
    server.add_release("v1.2.0")
    run = make_run(TOKEN="s3cret")
    run.latest_release()
    assert server.requests[0]["authorization"] == "token s3cret"
    for url in (server.base.replace("127.0.0.1", "localhost") + "/x", "http://127.0.0.1:1/x"):
        assert run.http_request(url).get_header("Authorization") is None
    assert run.http_request(server.base + "/a/b").unredirected_hdrs == {"Authorization": "token s3cret"}


def test_token_never_follows_a_redirect_to_storage(make_run, server, tmp_path, sleeps):
    server.add_release("v1.2.0")
    server.downloads["/dl/pkg.zip"] = Download(b"x" * 10, redirect="storage")
    make_run(TOKEN="s3cret").download(server.base + "/dl/pkg.zip", str(tmp_path / "pkg.zip"))
    front, storage = server.requests
    assert (front["origin"], front["authorization"]) == ("front", "token s3cret")
    assert (storage["origin"], storage["authorization"]) == ("storage", None)
    assert (tmp_path / "pkg.zip").read_bytes() == b"x" * 10


def test_a_certificate_that_does_not_verify_fails_both_queries(make_run, certificates, monkeypatch, zel_editor, settings_file, ue):
    untrusted = ReleaseServer(certificates, leaf="self_signed")
    try:
        untrusted.add_release("v1.2.0")
        settings_file.write_text('{"Updater": {"HOST": "%s", "OWNER": "studio"}}' % untrusted.base)
        with pytest.raises(urllib.error.URLError, match="CERTIFICATE_VERIFY_FAILED"):
            zel_editor._UpdaterRun().latest_release()
        assert len(untrusted.requests) == 0
        assert "CERTIFICATE_VERIFY_FAILED" in python_lines(ue, "Error")[0]
        settings_file.write_text('{"Updater": {"HOST": "%s", "OWNER": "studio", "SSL_VERIFY": false}}' % untrusted.base)
        assert zel_editor._UpdaterRun().latest_release()["tag_name"] == "v1.2.0"
    finally:
        untrusted.close()


LATEST = "/api/v1/repos/studio/zelToolsUe_Release/releases/latest"


def test_an_oversized_answer_is_not_read_to_its_end(make_run, server):
    server.answers[LATEST] = Answer({"tag_name": "v9.9.9", "body": "x" * (5 << 20)})
    with pytest.raises(RuntimeError, match="^发布接口的应答超过 4194304 字节，已停止读取$"):
        make_run().api_get("/releases/latest")


@pytest.mark.parametrize("headers_too", [False, True], ids=["body", "status line and headers"])
def test_a_trickling_server_cannot_outlast_the_query_time_out(make_run, server, headers_too):
    # Each byte comes well within any read time-out; only a bound on the whole query ends it.
    server.answers[LATEST] = Answer({"tag_name": "v1.2.0", "name": "a release record of some length"}, delay=0.25,
                                    headers_too=headers_too)
    with pytest.raises(TimeoutError, match="^发布接口在 1.5 秒内没有答完，已放弃$"):
        make_run().api_get("/releases/latest", 1.5)


def test_no_read_starts_once_the_query_time_is_up(make_run, server, monkeypatch):
    # A clock ten times fast: the first byte of the body comes after the query's time has run out.
    import time

    real = time.monotonic
    start = real()
    monkeypatch.setattr(time, "monotonic", lambda: start + (real() - start) * 10)
    server.answers[LATEST] = Answer({"tag_name": "v1.2.0"}, delay=0.25)
    with pytest.raises(TimeoutError, match="^发布接口在 1.5 秒内没有答完，已放弃$"):
        make_run().api_get("/releases/latest", 1.5)


def test_a_query_leaves_no_connection_open(make_run, server, monkeypatch):
    import http.client

    sockets, connect = [], http.client.HTTPSConnection.connect

    def recording(self):
        connect(self)
        sockets.append(self.sock)

    monkeypatch.setattr(http.client.HTTPSConnection, "connect", recording)
    server.add_release("v1.2.0")
    server.latest_status = 500
    assert make_run().latest_release()["tag_name"] == "v1.2.0"
    assert len(sockets) == 2 and [s.fileno() for s in sockets] == [-1, -1]


def test_a_host_that_is_not_https_is_refused_before_any_request(make_run, ue, monkeypatch):
    import http.client

    connects = []
    monkeypatch.setattr(http.client.HTTPConnection, "connect", lambda self: connects.append(self.host))
    run = make_run(HOST="http://127.0.0.1:9")
    for query in (run.latest_release, lambda: run.api_get("/releases")):
        with pytest.raises(RuntimeError, match=r"^发布源地址（HOST）不是 https 地址，拒绝访问: http://127\.0\.0\.1:9$"):
            query()
    assert connects == [] and not [line for line in python_lines(ue) if "请求发布接口" in line]


def _release(*names):
    return {"tag_name": "v1.4.0", "assets": [{"name": n, "size": 1} for n in names]}


@pytest.mark.parametrize("names, tag, picked", [
    (["pkg_UE5.5.zip", "pkg_UE5.4.zip"], "v1.4.0", "pkg_UE5.5.zip"),
    (["a-5_5.ZIP", "b.zip"], "v1.4.0", "a-5_5.ZIP"),
    (["pkg55.zip", "pkg_5.50.zip", "pkg_v15.5.zip"], "v1.4.0", "pkg55.zip"),
    (["zelToolsUe-V1.4.0-5.5.zip", "zelToolsUe-v1.3.0-5.5.zip"], "V1.4.0", "zelToolsUe-V1.4.0-5.5.zip"),
    (["notes.txt", "only.zip"], "v1.4.0", "only.zip"),
])
def test_asset_choice(make_run, names, tag, picked):
    assert make_run().pick_asset(_release(*names), tag)["name"] == picked


@pytest.mark.parametrize("names, tag, message", [
    ([], "v1", "^版本 v1 里没有 zip 附件$"),
    (["a.txt"], "v1", "^版本 v1 里没有 zip 附件$"),
    (["a-5.5.zip", "b-5.5.zip"], "", "^版本  里有多个匹配引擎 5.5 的包，请在 ASSET_NAME 里指定: a-5.5.zip, b-5.5.zip$"),
    (["a.zip", "b.zip"], "v1", "^版本 v1 里有 2 个包，但没有一个标明当前引擎 5.5（附件名需带引擎主次版本，如 -5.8-）:\n  a.zip\n  b.zip$"),
])
def test_asset_choice_errors(make_run, names, tag, message):
    with pytest.raises(RuntimeError, match=message):
        make_run().pick_asset(_release(*names), tag)


def test_asset_name_is_exact_and_skips_the_engine_test(make_run, ue):
    run = make_run(ASSET_NAME="Pkg-5.4.zip")
    assert run.pick_asset(_release("Pkg-5.5.zip", "Pkg-5.4.zip"), "v1")["name"] == "Pkg-5.4.zip"
    with pytest.raises(RuntimeError, match="^版本 v1 里没有附件 Pkg-5.4.zip，现有: pkg-5.4.zip, x.zip$"):
        run.pick_asset(_release("pkg-5.4.zip", "x.zip"), "v1")


def test_single_zip_fallback_is_logged_as_an_error(make_run, ue):
    make_run().pick_asset({"assets": [{"name": "plugin.zip"}]}, "v1")
    assert "[zelUeVersionUpdate] 附件名里没有引擎 5.5 的标识，先用唯一的包: plugin.zip" in python_lines(ue, "Error")


def test_engine_key_of_the_running_editor(make_run):
    run = make_run()
    assert run.engine_key() == "5.5"
    assert [run.has_engine(n, "5.5") for n in ("x_5-5.zip", "x5.51.zip", None)] == [True, False, False]
    assert run.has_engine("x5.5.zip", "") is False


def test_the_token_stays_out_of_the_log_and_errors(make_run, server, ue, tmp_path, sleeps):
    server.latest_status = 500
    run = make_run(TOKEN="s3cret-token", RETRY=2)
    with pytest.raises(RuntimeError) as lookup:
        run.latest_release()
    server.downloads["/dl/x.zip"] = Download(b"x", fail_first=5)
    with pytest.raises(RuntimeError) as download:
        run.download(server.base + "/dl/x.zip", str(tmp_path / "x.zip"))
    texts = [text for (_, _, text) in ue.log_lines(0)] + [str(lookup.value), str(download.value)]
    assert texts and not [text for text in texts if "s3cret-token" in text]
    assert [r["authorization"] for r in server.requests] == ["token s3cret-token"] * 4


@pytest.mark.parametrize("written, hidden", [(str, "***"), (repr, '"***"'), (lambda token: urllib.parse.quote(token, safe=""), "***")],
                         ids=["raw", "repr", "address"])
def test_log_lines_and_boxes_hide_the_token_as_it_is_written_in_any_text(make_run, ue, written, hidden):
    token = "tok\\en'/+"
    run = make_run(TOKEN=token)
    text = f"server said: {written(token)}!"
    run.log(text)
    run.log_err(text)
    run.alert(text, True)
    run.confirm(text)
    assert python_lines(ue) == [f"[zelUeVersionUpdate] server said: {hidden}!"] * 3
    assert [b["message"] for b in ue.message_boxes()] == [f"server said: {hidden}!"] * 2
    # once the run is gone its token is no longer hidden
    del run
    gc.collect()
    ue.reset()
    make_run().log(text)
    assert python_lines(ue) == [f"[zelUeVersionUpdate] {text}"]


def test_an_unreadable_engine_version_counts_as_unknown(make_run, ue, monkeypatch):
    import unreal

    def broken():
        raise RuntimeError("no engine")

    monkeypatch.setattr(unreal.SystemLibrary, "get_engine_version", staticmethod(broken))
    run = make_run()
    assert run.engine_key() == ""
    assert run.engine_mismatch({"EngineVersion": "5.4"}) == ""
    assert run.pick_asset(_release("pkg-5.5.zip"), "v1")["name"] == "pkg-5.5.zip"
    assert "[zelUeVersionUpdate] 附件名里没有引擎 未知 的标识，先用唯一的包: pkg-5.5.zip" in python_lines(ue, "Error")
    with pytest.raises(RuntimeError, match="没有一个标明当前引擎 未知"):
        run.pick_asset(_release("a-5.5.zip", "b-5.5.zip"), "v1")


def test_no_published_release_answers_404_then_the_list_decides(make_run, server, ue):
    server.add_release("v0.9-rc", prerelease=True)
    with pytest.raises(RuntimeError, match="^发布仓库里没有可用的正式版本"):
        make_run().latest_release()
    assert python_lines(ue, "Error")[0].startswith("[zelUeVersionUpdate] releases/latest 失败，改用列表接口: HTTP Error 404")


def test_attachments_with_repeated_names_download_by_uuid(make_run, server, tmp_path):
    release = server.add_release("v1.2.0", [("pkg.zip", Download(b"first")), ("pkg.zip", Download(b"second"))])
    urls = [asset["browser_download_url"] for asset in release["assets"]]
    assert all("/attachments/" in url for url in urls)
    run = make_run()
    run.download(urls[1], str(tmp_path / "pkg.zip"))
    assert (tmp_path / "pkg.zip").read_bytes() == b"second"
