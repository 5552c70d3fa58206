"""Installing a 5,000-file package by the updater's folder swap, against copying the same tree with
`cp -a`, as ratios in one run. The swap's own cost (the two renames, after staging) does not grow
with the number of files; the whole install (staging copy included) is shown beside it. Run by hand
after a build:

    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Tests/Benchmarks/Updater/bench_install.py
"""

import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

import ue_automation as ue
from standin_projects import write_project

ROOT = pathlib.Path(__file__).resolve().parents[3]
STAGED = ROOT / "build" / "Staged" / "zelToolsUe"
FILES = 5000


def write_package(folder, version, files):
    for index in range(files):
        path = folder / "Content" / f"Dir{index % 50:02d}" / f"File{index:05d}.bin"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"x" * 2048)
    (folder / "zelToolsUe.uplugin").write_text(json.dumps({"VersionName": version}))
    (folder / "Binaries" / "Win64").mkdir(parents=True, exist_ok=True)
    (folder / "Binaries" / "Win64" / "UnrealEditor.modules").write_text("{}")
    (folder / "Binaries" / "Win64" / "UnrealEditor-zelToolsUe.dll").write_bytes(b"MZ")
    (folder / "Content" / "Python").mkdir(parents=True, exist_ok=True)
    (folder / "Content" / "Python" / "init_unreal.py").write_text("")


def measure(base, files):
    proj = base / f"Proj{files}"
    root = proj / "Plugins" / "zelToolsUe"
    write_package(root, "1.0.0", files)
    (proj / "Proj.uproject").write_text("{}")
    package = base / f"package{files}"
    write_package(package, "2.0.0", files)

    import zelEditor_def

    renames = []
    real_rename = os.rename

    def timed_rename(src, dst):
        start = time.perf_counter()
        real_rename(src, dst)
        renames.append(time.perf_counter() - start)

    os.rename = timed_rename
    try:
        start = time.perf_counter()
        assert zelEditor_def._UpdaterRun().install(str(root), str(package), "2.0.0") is True
        install = time.perf_counter() - start
    finally:
        os.rename = real_rename
    start = time.perf_counter()
    subprocess.run(["cp", "-a", str(package), str(base / f"copy{files}")], check=True)
    copy = time.perf_counter() - start
    return sum(renames), len(renames), install, copy


def main():
    base = pathlib.Path(tempfile.mkdtemp(prefix="bench-install-"))
    try:
        host = base / "Host"
        shutil.copytree(STAGED, host / "Plugins" / "zelToolsUe")
        project = write_project(host, "Host", ("PythonScriptPlugin", "zelToolsUe"))
        ue.boot(str(project), args="-unattended")
        for files in (500, FILES):
            swap, count, install, copy = measure(base, files)
            print(f"{files:5d} files: swap ({count} renames) {swap * 1000:8.3f} ms | whole install {install * 1000:9.1f} ms"
                  f" | cp -a {copy * 1000:9.1f} ms | swap/cp -a {swap / copy:.5f} | install/cp -a {install / copy:.2f}")
        ue.shutdown()
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
