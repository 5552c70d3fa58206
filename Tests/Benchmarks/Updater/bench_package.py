"""Download and extraction of a 200 MiB release package by the updater's run context, against curl
fetching the same address from the same loopback HTTPS server and unzip extracting the same file.
Prints throughput ratios and the updater process's peak-memory growth (chunked: far below the
package size). Run by hand after a build:

    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Tests/Benchmarks/Updater/bench_package.py
"""

import json
import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "Tests" / "Updater"))

from release_server import make_certificates  # noqa: E402

SIZE = 200 * 1048576
SERVER = """
import pathlib, sys, time
sys.path.insert(0, {updater!r})
from release_server import Download, ReleaseServer, make_certificates
certs = {{"ca": None, "leaf": ({leaf!r}, {key!r})}}
server = ReleaseServer(certs)
server.downloads["/pkg.zip"] = Download(pathlib.Path({package!r}).read_bytes())
print(server.base, flush=True)
sys.stdin.read()
"""


def make_package(path):
    # Incompressible payload split into 64 files, stored as deflate like the release packaging does.
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
        archive.writestr("zelToolsUe/zelToolsUe.uplugin", json.dumps({"VersionName": "1.0", "EngineVersion": "5.5.0"}))
        chunk = SIZE // 64
        for index in range(64):
            archive.writestr(f"zelToolsUe/Content/Data/blob{index:02}.bin", os.urandom(chunk))


def best_of(times, action):
    results = []
    for _ in range(times):
        start = time.perf_counter()
        action()
        results.append(time.perf_counter() - start)
    return min(results)


def main():
    work = pathlib.Path(tempfile.mkdtemp(prefix="zel-bench-"))
    try:
        certs = make_certificates(work / "certs")
        os.environ["SSL_CERT_FILE"] = str(certs["ca"])
        package = work / "pkg.zip"
        make_package(package)
        leaf, key = certs["leaf"]
        server = subprocess.Popen([sys.executable, "-c", SERVER.format(updater=str(ROOT / "Tests" / "Updater"), leaf=str(leaf),
                                                                       key=str(key), package=str(package))],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        base = server.stdout.readline().strip()
        url = base + "/pkg.zip"

        project = work / "Proj"
        shutil.copytree(ROOT / "build" / "Staged" / "zelToolsUe", project / "Plugins" / "zelToolsUe")
        (project / "Proj.uproject").write_text(json.dumps({"FileVersion": 3, "Plugins": [{"Name": "zelToolsUe", "Enabled": True}]}))
        settings = work / "settings.json"
        settings.write_text(json.dumps({"Updater": {"HOST": base, "OWNER": "studio"}}))
        os.environ["ZELTOOLSUE_SETTINGS"] = str(settings)
        import ue_automation

        ue_automation.boot(str(project / "Proj.uproject"), args="-unattended")
        import zelEditor_def

        run = zelEditor_def._UpdaterRun()
        target = work / "download.zip"
        rss_before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
        ours = best_of(3, lambda: run.download(url, str(target)))
        extract_ours = best_of(3, lambda: run.extract_zip(str(target), str(work / "ours")))
        rss_growth_mib = (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss - rss_before) / 1024
        curl = best_of(3, lambda: subprocess.run(["curl", "-sS", "--cacert", str(certs["ca"]), "-o", str(work / "curl.zip"), url],
                                                 check=True))
        unzip = best_of(3, lambda: subprocess.run(["unzip", "-q", "-o", str(target), "-d", str(work / "unzip")], check=True))
        ue_automation.shutdown()
        server.stdin.close()
        server.wait(timeout=30)

        mib = SIZE / 1048576
        print(f"download  updater {mib / ours:8.1f} MiB/s   curl  {mib / curl:8.1f} MiB/s   ratio {curl / ours:5.2f} (goal >= 0.80)")
        print(f"extract   updater {mib / extract_ours:8.1f} MiB/s   unzip {mib / unzip:8.1f} MiB/s   ratio {unzip / extract_ours:5.2f} (goal >= 0.80)")
        print(f"peak memory growth of the updater process over download and extraction: {rss_growth_mib:.1f} MiB "
              f"(package {mib:.0f} MiB)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
