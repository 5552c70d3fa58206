"""Tools/package_plugin.py on its two command lines, over a small plug-in folder."""

import json
import os
import shutil
import subprocess
import sys

import pytest

from conftest import SOURCE_DIR

REQUIRED = {
    "zelToolsUe.uplugin": json.dumps({"FileVersion": 3, "VersionName": "1.0", "Modules": [{"Name": "zelToolsUe"}]}),
    "Binaries/Win64/UnrealEditor.modules": "{}",
    "Binaries/Win64/UnrealEditor-zelToolsUe.dll": "MZ",
    "Content/Python/init_unreal.py": "import HeadMenu\n",
}


def write_files(root, files):
    for relative, text in files.items():
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


@pytest.fixture
def plugin(tmp_path):
    root = tmp_path / "插件 源" / "zelToolsUe"
    write_files(root, {**REQUIRED, "Content/Python/zelTex_def.pyd": "pyd", "Content/Python/__pycache__/x.cpython-311.pyc": "",
                       "Resources/Icon128.svg": "<svg/>", "Source/zelToolsUe/zelToolsUe.Build.cs": "",
                       "Intermediate/x.obj": ""})
    (root / "Tools").mkdir()
    shutil.copy2(SOURCE_DIR / "Tools" / "package_plugin.py", root / "Tools")
    return root


def run(plugin, *args):
    completed = subprocess.run([sys.executable, str(plugin / "Tools" / "package_plugin.py"), *map(str, args)],
                               cwd=plugin, capture_output=True, text=True, encoding="utf-8", timeout=60)
    return completed.returncode, completed.stdout.splitlines(), completed.stderr


def files_below(root):
    return sorted(os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/") for d, _, fs in os.walk(root) for f in fs)


def test_output_writes_the_shipped_plugin_folder_and_checks_it(plugin, tmp_path):
    out, engine = tmp_path / "输出 目录", tmp_path / "Engine"
    out.mkdir()
    engine.mkdir()
    code, lines, _ = run(plugin, "--output", out, "--engine-dir", engine)
    assert code == 0, lines
    package = out / "zelToolsUe"
    assert files_below(package) == sorted([*REQUIRED, "Content/Python/zelTex_def.pyd", "Resources/Icon128.svg"])
    assert lines[-1] == "[verify] 通过" and "[package] 输出: " + str(package) in lines

    (package / "stale.txt").write_text("old", encoding="utf-8")
    code, lines, _ = run(plugin, "--output", out, "--engine-dir", engine)
    assert code == 0 and not (package / "stale.txt").exists()
    assert "[package] 替换旧的插件包: " + str(package) in lines

    code, lines, _ = run(plugin, "--verify-only", package)
    assert (code, lines) == (0, ["[verify] 校验: " + str(package), "[verify] 通过"])


@pytest.mark.parametrize("missing, problem", [
    ("zelToolsUe.uplugin", "缺少插件描述文件 *.uplugin"),
    ("Binaries/Win64/UnrealEditor.modules", "缺少 Binaries/Win64/UnrealEditor.modules"),
    ("Binaries/Win64/UnrealEditor-zelToolsUe.dll", "缺少 Binaries/Win64/*.dll"),
    ("Content/Python/init_unreal.py", "缺少 Content/Python/init_unreal.py"),
])
def test_verify_only_names_each_missing_file(tmp_path, plugin, missing, problem):
    package = tmp_path / "pkg" / "zelToolsUe"
    write_files(package, {k: v for k, v in REQUIRED.items() if k != missing})
    code, lines, _ = run(plugin, "--verify-only", package)
    assert (code, lines[1:]) == (1, ["[verify] 问题: " + problem, "[verify] 未通过，共 1 个问题"])


def test_verify_only_reads_a_utf16_descriptor_and_rejects_a_broken_one(tmp_path, plugin):
    package = tmp_path / "zelToolsUe"
    write_files(package, REQUIRED)
    (package / "zelToolsUe.uplugin").write_bytes(REQUIRED["zelToolsUe.uplugin"].encode("utf-16"))
    assert run(plugin, "--verify-only", package)[0] == 0
    (package / "zelToolsUe.uplugin").write_text("{broken", encoding="utf-8")
    code, lines, _ = run(plugin, "--verify-only", package)
    assert code == 1 and lines[1].startswith("[verify] 问题: 描述文件无法读取: zelToolsUe.uplugin")


def test_output_refuses_what_it_must_not_overwrite(tmp_path, plugin):
    engine = tmp_path / "Engine"
    engine.mkdir()
    foreign = tmp_path / "out" / "zelToolsUe"
    write_files(foreign, {"notes.txt": "mine"})
    code, lines, _ = run(plugin, "--output", foreign.parent, "--engine-dir", engine)
    assert code == 2 and (foreign / "notes.txt").read_text(encoding="utf-8") == "mine"
    assert run(plugin, "--output", plugin, "--engine-dir", engine)[0] == 2
    assert not (plugin / "zelToolsUe").exists()
    assert run(plugin, "--output", tmp_path / "new", "--engine-dir", tmp_path / "NoEngine")[0] == 2
    assert not (tmp_path / "new").exists()


@pytest.mark.parametrize("args", [
    [],
    ["--output", "o"],
    ["--output", "o", "--verify-only", "p", "--engine-dir", "e"],
    ["--verify-only", "p", "--engine-dir", "e"],
])
def test_command_lines_other_than_the_two_are_rejected(plugin, args):
    code, _, error = run(plugin, *args)
    assert code == 2 and "usage:" in error
