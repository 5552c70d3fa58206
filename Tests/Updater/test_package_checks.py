"""zip_uplugin, engine_mismatch, extract_zip (guard and bounds) and check_package on real zips."""

import io
import json
import os
import zipfile

import pytest

from conftest import DESCRIPTOR, package_bytes, python_lines


@pytest.fixture
def run(make_run):
    return make_run()


def _zip(tmp_path, data, name="pkg.zip"):
    path = tmp_path / name
    path.write_bytes(data)
    return str(path)


def _raw_zip(tmp_path, entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name), data)
    return _zip(tmp_path, buffer.getvalue())


def test_descriptor_prefix_and_utf16(run, tmp_path):
    assert run.zip_uplugin(_zip(tmp_path, package_bytes())) == ("zelToolsUe", DESCRIPTOR)
    text = json.dumps(DESCRIPTOR).encode("utf-16")
    assert run.zip_uplugin(_raw_zip(tmp_path, [("zelToolsUe.uplugin", text), ("dir.uplugin/", b"")])) == ("", DESCRIPTOR)


@pytest.mark.parametrize("entries, message", [
    ([("readme.txt", b"x")], "^发布包里没有 .uplugin 文件$"),
    ([("a/zelToolsUe.uplugin", b"{}"), ("b/c/Other.UPLUGIN", b"{}")],
     "^发布包里有多个 .uplugin 文件，无法确定插件根目录: a/zelToolsUe.uplugin, b/c/Other.UPLUGIN$"),
    # a package of another plug-in never replaces this one, whatever its version
    ([("OtherPlugin/OtherPlugin.uplugin", json.dumps(DESCRIPTOR).encode())],
     "^发布包里的插件描述文件是 OtherPlugin/OtherPlugin.uplugin，不是 zelToolsUe.uplugin，拒绝安装$"),
])
def test_descriptor_errors(run, tmp_path, entries, message):
    with pytest.raises(RuntimeError, match=message):
        run.zip_uplugin(_raw_zip(tmp_path, entries))


@pytest.mark.parametrize("engine, mismatch", [
    ("5.5.0", ""), ("5.5", ""), (None, ""), ("", ""),
    ("5.4", "发布包针对引擎 5.4，当前编辑器 5.5"), ("5", "发布包针对引擎 5，当前编辑器 5.5"),
])
def test_engine_mismatch(run, engine, mismatch):
    info = {"VersionName": "1"} if engine is None else {"EngineVersion": engine}
    assert run.engine_mismatch(info) == mismatch


def test_extract_and_check_a_complete_package(run, ue, tmp_path):
    zip_path = _zip(tmp_path, package_bytes([("zelToolsUe/Content//Python//extra.py", b"# doubled"),
                                             ("outside/ignored.txt", b"not the plug-in")]))
    dest = tmp_path / "work" / "package"
    (dest / "stale").mkdir(parents=True)
    (dest / "stale" / "old.txt").write_text("from an earlier run")
    assert run.extract_zip(zip_path, str(dest)) == str(dest)
    files = sorted(str(p.relative_to(dest)) for p in dest.rglob("*") if p.is_file())
    assert files == ["Binaries/Win64/UnrealEditor-zelToolsUe.dll", "Binaries/Win64/UnrealEditor.modules",
                     "Content/Python/extra.py", "Content/Python/init_unreal.py", "zelToolsUe.uplugin"]
    run.check_package(str(dest))
    window, = ue.slow_task_windows()
    assert window["title"] == "解压发布包（5 个文件）" and window["frames"][-1] == "解压 5/5：extra.py"
    assert f"[zelUeVersionUpdate] 解压完成: 5 个文件 -> {dest}" in python_lines(ue)


def test_read_only_entries_are_made_writable(run, tmp_path):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr("zelToolsUe.uplugin", json.dumps(DESCRIPTOR))
        info = zipfile.ZipInfo("Binaries/Win64/a.dll")
        info.external_attr = 0o444 << 16
        archive.writestr(info, b"MZ")
    dest = tmp_path / "package"
    run.extract_zip(_zip(tmp_path, buffer.getvalue()), str(dest))
    assert os.stat(dest / "Binaries" / "Win64" / "a.dll").st_mode & 0o200


@pytest.mark.parametrize("evil", [
    "zelToolsUe/../../evil.dll", "zelToolsUe/Content/../../../evil.py", "zelToolsUe/..\\..\\evil.dll",
    "zelToolsUe/C:/Windows/evil.dll", "zelToolsUe/init_unreal.py:stream", "../zelToolsUe/evil.dll",
])
def test_an_entry_leaving_the_staging_folder_rejects_the_package(run, tmp_path, evil):
    zip_path = _zip(tmp_path, package_bytes([(evil, b"payload")]))
    dest = tmp_path / "work" / "package"
    with pytest.raises(RuntimeError, match="^发布包里有落到插件目录之外的条目，拒绝安装: "):
        run.extract_zip(zip_path, str(dest))
    assert os.listdir(dest) == []
    assert not (tmp_path / "evil.dll").exists() and not (tmp_path / "work" / "evil.dll").exists()


SECOND = json.dumps(dict(DESCRIPTOR, EngineVersion="5.4.0")).encode()
TWO = "^发布包里有多个 .uplugin 文件，无法确定插件根目录: zelToolsUe/zelToolsUe.uplugin, "
ONE_NAME = "^发布包里有多个条目落到同一路径，拒绝安装: "


@pytest.mark.parametrize("entry, message", [
    # written under their cleaned-up names, these are a second descriptor
    ("zelToolsUe/Evil.uplugin/.", TWO + r"zelToolsUe/Evil.uplugin/\.$"),
    ("zelToolsUe/Evil.uplugin\\", TWO + r"zelToolsUe/Evil.uplugin\\$"),
    ("zelToolsUe/Evil.uplugin/x/..", TWO + r"zelToolsUe/Evil.uplugin/x/\.\.$"),
    # or they replace the descriptor that was checked
    ("zelToolsUe/zelToolsUe.uplugin/.", ONE_NAME + r"zelToolsUe/zelToolsUe.uplugin, zelToolsUe/zelToolsUe.uplugin/\.$"),
    ("zelToolsUe//./ZELTOOLSUE.uplugin", ONE_NAME + "zelToolsUe/zelToolsUe.uplugin, zelToolsUe//./ZELTOOLSUE.uplugin$"),
    ("zelToolsUe/zelToolsUe.uplugin.", "^发布包里有 Windows 会改写的条目名（末尾是点或空格），拒绝安装: zelToolsUe/zelToolsUe.uplugin\\.$"),
    ("zelToolsUe/Binaries/Win64/UnrealEditor.modules ", "^发布包里有 Windows 会改写的条目名"),
    # a file on a name other entries need as their folder
    ("zelToolsUe/x/..", ONE_NAME + r"zelToolsUe/zelToolsUe.uplugin, zelToolsUe/x/\.\.$"),
    ("zelToolsUe/Binaries", ONE_NAME + "zelToolsUe/Binaries/Win64/UnrealEditor.modules, zelToolsUe/Binaries$"),
])
def test_entries_are_judged_by_the_name_they_land_under(run, tmp_path, entry, message):
    zip_path = _zip(tmp_path, package_bytes([(entry, SECOND)]))
    dest = tmp_path / "package"
    for step in (lambda: run.zip_uplugin(zip_path), lambda: run.extract_zip(zip_path, str(dest))):
        with pytest.raises(RuntimeError, match=message):
            step()
    assert os.listdir(dest) == []


def test_two_files_on_one_name_reject_the_package(run, tmp_path):
    zip_path = _zip(tmp_path, package_bytes([("zelToolsUe/Binaries//Win64/./UnrealEditor-zelToolsUe.DLL", b"MZ evil")]))
    with pytest.raises(RuntimeError, match=ONE_NAME + "zelToolsUe/Binaries/Win64/UnrealEditor-zelToolsUe.dll, "
                                                      "zelToolsUe/Binaries//Win64/./UnrealEditor-zelToolsUe.DLL$"):
        run.extract_zip(zip_path, str(tmp_path / "package"))


def test_the_descriptor_found_through_dot_parts_decides_the_prefix(run, tmp_path):
    data = package_bytes()
    entries = [(info.filename, zipfile.ZipFile(io.BytesIO(data)).read(info)) for info in zipfile.ZipFile(io.BytesIO(data)).infolist()]
    entries[0] = ("x/../zelToolsUe/zelToolsUe.uplugin", entries[0][1])
    zip_path = _raw_zip(tmp_path, entries)
    assert run.zip_uplugin(zip_path) == ("zelToolsUe", DESCRIPTOR)
    dest = tmp_path / "package"
    run.extract_zip(zip_path, str(dest))
    run.check_package(str(dest))
    assert json.loads((dest / "zelToolsUe.uplugin").read_text()) == DESCRIPTOR


def test_an_entry_that_stays_inside_through_parent_steps_is_kept(run, tmp_path):
    dest = tmp_path / "package"
    run.extract_zip(_zip(tmp_path, package_bytes([("zelToolsUe/a/../Resources/icon.svg", b"<svg/>")])), str(dest))
    assert (dest / "Resources" / "icon.svg").read_bytes() == b"<svg/>"


def test_a_package_over_the_bounds_is_refused_before_writing(run, tmp_path):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("zelToolsUe.uplugin", json.dumps(DESCRIPTOR))
        for index in range(3):
            archive.writestr(f"bomb{index}.bin", b"\0" * 1024)
    data = bytearray(buffer.getvalue())
    # Each bomb's central-directory record claims almost 4 GiB unpacked: 12 GiB in all.
    start = 0
    while (start := data.find(b"PK\x01\x02", start)) >= 0:
        if data[start + 46:start + 50] == b"bomb":
            data[start + 24:start + 28] = (0xFFFFFFF0).to_bytes(4, "little")
        start += 4
    dest = tmp_path / "package"
    with pytest.raises(RuntimeError) as error:
        run.extract_zip(_zip(tmp_path, bytes(data)), str(dest))
    unpacked = 3 * 0xFFFFFFF0 + len(json.dumps(DESCRIPTOR))
    assert str(error.value) == (f"发布包过大（4 个文件，解压后 {unpacked} 字节；上限 65536 个文件、{8 * 1024 ** 3} 字节），拒绝解压")
    assert os.listdir(dest) == []


def _declaring(tmp_path, sizes):
    """A package whose blobs claim these unpacked sizes in the central directory (zip64 past 4 GiB)."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("zelToolsUe.uplugin", json.dumps(DESCRIPTOR))
        for index, size in enumerate(sizes):
            archive.writestr(f"blob{index}.bin", b"\0" * 1024)
            archive.filelist[-1].file_size = size
    return _zip(tmp_path, buffer.getvalue())


@pytest.mark.parametrize("sizes", [[2 ** 62] * 4, [2 ** 64 - 1], [2 ** 63, 2 ** 63]], ids=["sum wraps to 0", "zip64 maximum", "sum wraps to 0 in two"])
def test_declared_sizes_are_summed_without_overflow(run, tmp_path, sizes):
    dest = tmp_path / "package"
    with pytest.raises(RuntimeError) as error:
        run.extract_zip(_declaring(tmp_path, sizes), str(dest))
    unpacked = sum(sizes) + len(json.dumps(DESCRIPTOR))
    assert str(error.value) == (f"发布包过大（{len(sizes) + 1} 个文件，解压后 {unpacked} 字节；"
                                f"上限 65536 个文件、{8 * 1024 ** 3} 字节），拒绝解压")
    assert os.listdir(dest) == []


@pytest.fixture
def overlong(monkeypatch):
    """A zip reader that does not hold to the declared size: reads of the named member are topped up with blanks."""
    original = zipfile.ZipExtFile.read

    def install(name, blocks):
        left = {"blocks": blocks}

        def read(self, n=-1):
            data = original(self, n)
            if self.name != name or left["blocks"] == 0:
                return data
            left["blocks"] -= 1
            return data + b" " * ((n if n and n > 0 else 1048576) - len(data))

        monkeypatch.setattr(zipfile.ZipExtFile, "read", read)
    return install


def test_writing_stops_when_an_entry_passes_its_declared_size(run, tmp_path, overlong):
    overlong("zelToolsUe/Content/Python/init_unreal.py", blocks=64)
    dest = tmp_path / "package"
    with pytest.raises(RuntimeError, match="^发布包条目 zelToolsUe/Content/Python/init_unreal.py 解压后超过声明的 21 字节，拒绝解压$"):
        run.extract_zip(_zip(tmp_path, package_bytes()), str(dest))
    assert (dest / "Content" / "Python" / "init_unreal.py").stat().st_size <= 21


def test_an_oversized_descriptor_is_not_read(run, tmp_path, overlong):
    # 16 MiB of descriptor in a zip of some 16 KiB
    zip_path = _zip(tmp_path, package_bytes(descriptor=dict(DESCRIPTOR, Description=" " * (16 << 20))))
    assert os.path.getsize(zip_path) < 64 << 10
    message = "^发布包里的插件描述文件超过 1048576 字节，拒绝读取: zelToolsUe/zelToolsUe.uplugin$"
    with pytest.raises(RuntimeError, match=message):
        run.zip_uplugin(zip_path)
    # one that declares a small size but reads on
    overlong("zelToolsUe/zelToolsUe.uplugin", blocks=64)
    with pytest.raises(RuntimeError, match=message):
        run.zip_uplugin(_zip(tmp_path, package_bytes(), "small.zip"))


def test_cancel_after_three_files(run, ue, tmp_path):
    ue.cancel_slow_task(at_frame=3)
    dest = tmp_path / "package"
    with pytest.raises(run.Cancelled, match="^用户取消解压（已解出 3 个文件）$"):
        run.extract_zip(_zip(tmp_path, package_bytes()), str(dest))
    assert len([p for p in dest.rglob("*") if p.is_file()]) == 3


@pytest.mark.parametrize("present, missing", [
    ({"zelToolsUe.uplugin", "Binaries/Win64/UnrealEditor.modules"}, "Binaries/Win64/*.dll, Content/Python/init_unreal.py"),
    ({"Content/Python/init_unreal.py"}, "*.uplugin, Binaries/Win64/UnrealEditor.modules, Binaries/Win64/*.dll"),
    ({"sub/zelToolsUe.uplugin", "Binaries/Win64/x.DLL", "Binaries/Win64/UnrealEditor.modules", "Content/Python/init_unreal.py"},
     "*.uplugin"),
])
def test_check_package_names_every_missing_file(run, tmp_path, present, missing):
    for name in present:
        (tmp_path / name).parent.mkdir(parents=True, exist_ok=True)
        (tmp_path / name).write_bytes(b"x")
    with pytest.raises(RuntimeError, match="^发布包不完整，缺少: " + missing.replace("*", r"\*") + "$"):
        run.check_package(str(tmp_path))
