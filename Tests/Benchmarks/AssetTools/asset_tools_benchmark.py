"""Times two asset tools in a booted stand-in editor against their floor, as ratios in one run:

- SetNaniteToSelectStaticMesh over N selected static meshes against a plain Python loop that makes
  the same unreal calls (selection, subsystem, transaction, settings, write-back, save, log line);
- ExportSelectAssetToFolder over N small package files against `cp -r --preserve` of the same tree.

Run after a build:  /usr/bin/python3.11 Tests/Benchmarks/AssetTools/asset_tools_benchmark.py [--count 10000]
Goals: the Nanite tool within 1.2x of the bare calls, the copy within 1.5x of cp.
"""
import argparse
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[3]
BUILD_DIR = pathlib.Path(os.environ.get("UE_BUILD_DIR", SOURCE_DIR / "build"))
sys.path[:0] = [str(BUILD_DIR / "bin"), str(SOURCE_DIR / "StandIn" / "Tests" / "Common"), str(SOURCE_DIR / "Tests" / "AssetTools")]

NANITE_SETTINGS = [("enabled", True), ("keep_percent_triangles", 1.0), ("trim_relative_error", 0.0),
                   ("fallback_target", "RELATIVE_ERROR"), ("fallback_relative_error", 0.0)]


def make_project(root):
    plugin = root / "Plugins" / "zelToolsUe"
    shutil.copytree(BUILD_DIR / "Staged" / "zelToolsUe", plugin)
    (root / "Content").mkdir()
    project_file = root / "Bench.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3, "EngineAssociation": "5.5",
        "Plugins": [{"Name": "zelToolsUe", "Enabled": True}, {"Name": "PythonScriptPlugin", "Enabled": True}],
    }), encoding="utf-8")
    return project_file


def best_of(runs, function, setup=None):
    """The shortest of `runs` timed calls of function; setup runs untimed before each."""
    times = []
    for _ in range(runs):
        if setup:
            setup()
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def bare_nanite_loop(unreal):
    """What the tool asks of the editor, with none of its own logic."""
    meshes = [asset for asset in unreal.EditorUtilityLibrary.get_selected_assets() if isinstance(asset, unreal.StaticMesh)]
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    target = unreal.NaniteFallbackTarget.RELATIVE_ERROR
    with unreal.ScopedEditorTransaction("bench"):
        for mesh in meshes:
            path = mesh.get_path_name()
            settings = subsystem.get_nanite_settings(mesh)
            for name, value in NANITE_SETTINGS:
                settings.set_editor_property(name, target if name == "fallback_target" else value)
            subsystem.set_nanite_settings(mesh, settings, True)
            unreal.EditorAssetLibrary.save_loaded_asset(mesh)
            unreal.log("已设置 " + path + " 的 Nanite 参数 (enabled=" + str(settings.get_editor_property("enabled")) + ")")
    unreal.log("处理完成")
    unreal.get_editor_subsystem(unreal.LevelEditorSubsystem).editor_invalidate_viewports()


def bench_nanite(ue, unreal, zel_asset, fixtures, count, runs):
    meshes = [ue.make_box_mesh("/Game/BenchMeshes/SM_%05d" % index) for index in range(count)]
    fixtures.select_assets(ue, meshes)
    bare = best_of(runs, lambda: bare_nanite_loop(unreal))
    tool = best_of(runs, zel_asset.SetNaniteToSelectStaticMesh)
    return bare, tool


def bench_copy(ue, unreal, zel_asset, fixtures, project_dir, work, count, runs):
    content = project_dir / "Content"
    assets = []
    for index in range(count):
        package = "/Game/Bench/F%02d/Asset%05d" % (index % 100, index)
        fixtures.write_package(content / "Bench" / ("F%02d" % (index % 100)) / ("Asset%05d.uasset" % index), package)
        assets.append(unreal.EditorAssetLibrary.load_asset(package))
    fixtures.select_assets(ue, assets)

    def fresh(name):
        target = work / name
        shutil.rmtree(target, ignore_errors=True)
        target.mkdir()
        return target

    def cp_tree():
        subprocess.run(["cp", "-r", "--preserve=mode,timestamps", str(content), str(work / "cp")], check=True)

    def tool_copy():
        assert len(zel_asset.ExportSelectAssetToFolder()) == count

    def editor_calls():
        """The per-asset editor calls the tool cannot leave out: the package file's path and the log line."""
        for asset in assets:
            path = unreal.Paths.convert_relative_path_to_full(unreal.SystemLibrary.get_system_path(asset))
            unreal.log("复制：" + path + " -> " + path)

    floor = best_of(runs, cp_tree, lambda: fresh("cp"))
    tool = best_of(runs, tool_copy, lambda: ue.answer_folder_dialog(str(fresh("tool"))))
    return floor, tool, best_of(runs, editor_calls)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--copy-only", action="store_true", help="time the asset copy alone")
    options = parser.parse_args()

    import ue_automation as ue
    import conftest as fixtures

    with tempfile.TemporaryDirectory(prefix="asset-bench-") as scratch:
        work = pathlib.Path(scratch)
        project_file = make_project(work / "project")
        assert ue.boot(str(project_file), args="-unattended") == 0
        import unreal
        import zelAsset_def

        if not options.copy_only:
            bare, tool = bench_nanite(ue, unreal, zelAsset_def, fixtures, options.count, options.runs)
            print("Nanite settings, %d meshes: bare calls %.3f s, tool %.3f s, ratio %.2f (goal <= 1.2)" % (options.count, bare, tool, tool / bare))
        floor, tool, calls = bench_copy(ue, unreal, zelAsset_def, fixtures, project_file.parent, work, options.count, options.runs)
        print("Asset copy, %d package files: cp --preserve %.3f s, tool %.3f s, ratio %.2f (goal <= 1.5); "
              "of which the editor's path and log calls alone %.3f s (%.2f of cp)" % (options.count, floor, tool, tool / floor, calls, calls / floor))
        ue.shutdown()


if __name__ == "__main__":
    main()
