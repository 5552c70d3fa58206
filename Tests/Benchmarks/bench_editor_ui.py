"""Timing script (not part of the test run) for the two widget-tree searches of the editor UI:
one package-link injector tick over a Plugins browser of 1,000 cards, and one
ZelSlateLayersLibrary.get_selected_layer_names over a Layers list of 10,000 layers, each reported
per widget of the searched tree; then the cost and memory of 10,000 ticks after an injection.

Run after a build:  PYTHONPATH=build/bin python3 Tests/Benchmarks/bench_editor_ui.py
"""

import json
import os
import pathlib
import sys
import tempfile
import time

import ue_automation as ue

ROOT = pathlib.Path(__file__).resolve().parents[2]
PROJECT = ROOT / "Samples" / "SampleProject" / "SampleProject.uproject"
STAGED = pathlib.Path(os.environ.get("UE_STAGED_DIR", ROOT / "build" / "Staged"))


def make_plugins(folder, count):
    for index in range(count):
        plugin = folder / ("BenchPlugin%04d" % index)
        plugin.mkdir(parents=True)
        (plugin / ("BenchPlugin%04d.uplugin" % index)).write_text(json.dumps({
            "FileVersion": 3, "Version": 1, "VersionName": "1.0", "FriendlyName": "Bench Plugin %d" % index,
            "Description": "A card of the benchmark.", "Category": "Bench", "EnabledByDefault": True,
            "CanContainContent": False, "Modules": []}), encoding="utf-8")


def widget_count(root=None):
    return len(ue.widget_tree(root).splitlines())


def resident_kib():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") // 1024


def bench_injector(rounds=20):
    timings = []
    widgets = 0
    for _ in range(rounds):
        ue.close_plugins_browser()
        ue.open_plugins_browser()
        window = ue.find_widgets(type="SWindow", text="Plugins")
        widgets = widget_count(window[0] if window else None)
        start = time.perf_counter()
        ue.tick(1.0)
        timings.append(time.perf_counter() - start)
    best = min(timings)
    print("injector search tick: %d widgets, best %.3f ms, %.1f ns per widget" % (widgets, best * 1e3, best / widgets * 1e9))

    ticks = 10000
    before = resident_kib()
    start = time.perf_counter()
    ue.tick(1.0, frames=ticks)
    elapsed = time.perf_counter() - start
    print("after injection: %d ticks in %.1f ms (%.2f us per tick), resident memory %+d KiB"
          % (ticks, elapsed * 1e3, elapsed / ticks * 1e6, resident_kib() - before))


def bench_layers(layer_count=10000, calls=50):
    import unreal

    ue.set_level_layers(["Layer%05d" % i for i in range(layer_count)])
    ue.close_layers_panel()
    ue.open_layers_panel()
    list_view, = ue.find_widgets(type="SLayersListView")
    for index in (10, 5000, 9999):
        ue.click_row(list_view, index, control=True)
    window = ue.widget(list_view)["window"]
    widgets = widget_count(window)
    library = unreal.ZelSlateLayersLibrary
    timings = []
    for _ in range(calls):
        start = time.perf_counter()
        names = library.get_selected_layer_names()
        timings.append(time.perf_counter() - start)
    assert len(names) == 3
    best = min(timings)
    print("get_selected_layer_names: %d layers, %d widgets, best %.3f ms, %.1f ns per widget"
          % (layer_count, widgets, best * 1e3, best / widgets * 1e9))


def main():
    with tempfile.TemporaryDirectory() as temp:
        cards = pathlib.Path(temp) / "BenchPlugins"
        make_plugins(cards, 1000)
        ue.boot(str(PROJECT), plugin_dirs=[str(STAGED), str(cards)], args="-unattended")
        bench_injector()
        bench_layers()
        ue.shutdown()


if __name__ == "__main__":
    sys.exit(main())
