"""The run context's settings, and unlock / rm_tree / rm_file on read-only trees and locked files."""

import os
import stat

import pytest

from conftest import python_lines


def test_defaults_and_api_from_the_installation_settings(make_run, server):
    run = make_run()
    assert (run.HOST, run.OWNER, run.REPO) == (server.base, "studio", "zelToolsUe_Release")
    assert run.API == f"{server.base}/api/v1/repos/studio/zelToolsUe_Release"
    assert (run.TOKEN, run.ASSET_NAME, run.SSL_VERIFY, run.VERSION_KEY, run.RETRY, run.RESTART_WAIT) == \
        ("", "", True, "VersionName", 3, 60)

    run = make_run(REPO="other", TOKEN="t0k", ASSET_NAME="a.zip", VERSION_KEY="Version", RETRY=1, RESTART_WAIT=0)
    assert run.API.endswith("/api/v1/repos/studio/other")
    assert (run.TOKEN, run.ASSET_NAME, run.VERSION_KEY, run.RETRY, run.RESTART_WAIT) == ("t0k", "a.zip", "Version", 1, 0)


def test_each_run_reads_the_settings_again(make_run, settings_file):
    first = make_run(RETRY=2)
    second = make_run(RETRY=5)
    assert (first.RETRY, second.RETRY) == (2, 5)


def test_ssl_verify_off_is_warned_on_every_run(ue, make_run):
    make_run(SSL_VERIFY=True)
    assert not [line for line in python_lines(ue, "Warning") if "SSL_VERIFY" in line]
    make_run(SSL_VERIFY=False)
    make_run(SSL_VERIFY=False)
    warned = [line for line in python_lines(ue, "Warning") if "SSL_VERIFY" in line]
    assert len(warned) == 2 and warned[0].startswith("[zelUeVersionUpdate] SSL_VERIFY 已关闭")


def test_empty_host_is_a_clear_error_without_a_request(make_run, server):
    run = make_run(HOST="")
    for call in (run.latest_release, lambda: run.api_get("/releases")):
        with pytest.raises(RuntimeError, match="没有配置发布源地址（HOST）"):
            call()
    assert server.requests == []


def _read_only_tree(root):
    (root / "sub" / "deeper").mkdir(parents=True)
    for path in (root / "a.txt", root / "sub" / "b.dll", root / "sub" / "deeper" / "c.pyd"):
        path.write_bytes(b"x")
        path.chmod(0o444)
    for folder in (root / "sub" / "deeper", root / "sub"):
        folder.chmod(0o555)
    root.chmod(0o555)


def test_unlock_makes_everything_below_writable_but_not_the_folder_itself(make_run, tmp_path):
    run = make_run()
    root = tmp_path / "tree"
    root.mkdir()
    _read_only_tree(root)
    run.unlock(str(root))
    assert stat.S_IMODE(root.stat().st_mode) == 0o555
    assert stat.S_IMODE((root / "a.txt").stat().st_mode) == 0o600
    assert stat.S_IMODE((root / "sub" / "deeper" / "c.pyd").stat().st_mode) == 0o600
    # Folders keep their search bit, so what lies below them stays reachable.
    assert stat.S_IMODE((root / "sub").stat().st_mode) == 0o700
    assert os.path.isfile(root / "sub" / "deeper" / "c.pyd")

    (root / "a.txt").chmod(0o444)
    run.unlock(str(root / "a.txt"))
    assert stat.S_IMODE((root / "a.txt").stat().st_mode) == 0o600
    run.unlock(str(tmp_path / "missing"))
    assert not (tmp_path / "missing").exists()


def test_rm_tree_removes_a_read_only_tree_and_ignores_a_missing_one(make_run, tmp_path):
    run = make_run()
    root = tmp_path / "tree"
    root.mkdir()
    _read_only_tree(root)
    run.rm_tree(str(root))
    assert not root.exists()
    run.rm_tree(str(root))
    run.rm_file(str(tmp_path / "missing.zip"))


class _Locked:
    """os.unlink / os.remove failing for one file name: a file another process keeps open on Windows.
    (The tests run as root, where permission bits never block a deletion.)"""

    def __init__(self, monkeypatch, path, failures):
        self.name, self.failures, self.calls = os.path.basename(path), failures, 0
        for function in ("unlink", "remove"):
            monkeypatch.setattr(os, function, self._wrap(getattr(os, function)))

    def _wrap(self, real):
        def call(path, *args, **kwargs):
            if os.path.basename(os.fspath(path)) == self.name:
                self.calls += 1
                if self.calls <= self.failures:
                    raise PermissionError(13, "The process cannot access the file because it is being used by another process")
            return real(path, *args, **kwargs)
        return call


def test_a_file_that_stays_locked(make_run, tmp_path, monkeypatch):
    run = make_run()
    root = tmp_path / "tree"
    root.mkdir()
    locked = root / "UnrealEditor-zelToolsUe.dll"
    locked.write_bytes(b"MZ")
    lock = _Locked(monkeypatch, locked, failures=99)

    with pytest.raises(PermissionError):
        run.rm_tree(str(root))
    assert lock.calls == 2  # the first try and the one retry

    run.rm_file(str(locked))
    assert locked.exists() and lock.calls == 3


def test_an_entry_that_fails_once_is_retried(make_run, tmp_path, monkeypatch):
    run = make_run()
    root = tmp_path / "tree"
    root.mkdir()
    (root / "busy.pyd").write_bytes(b"x")
    lock = _Locked(monkeypatch, root / "busy.pyd", failures=1)
    run.rm_tree(str(root))
    assert not root.exists() and lock.calls == 2
