"""Per-layer FBX export over many layers: the tool's own time against the exporter's, in one run.

    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Tests/Benchmarks/Python/fbx_layer_export_benchmark.py [layers] [actors]

Boots the stand-in editor on a copy of the sample project, makes the layers with their static mesh
actors, selects every layer in the Layers panel, accepts the settings dialog and runs
zelActor.LoopExportSelectedLayersFbx once. Every unreal.Exporter.run_asset_export_task call is timed
(the exporter), and so are the other engine calls the tool makes per layer (the layer's actors, the
level selection, the log lines); the rest of the run is the tool's own time (settings, dialog exchange,
file names, the export task, the loop). Goal: the tool's share under 5 % of the run.
"""

import pathlib
import shutil
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "Tests" / "FbxExport"))


def main():
    layers = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    per_layer = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    import ue_automation

    work = pathlib.Path(tempfile.mkdtemp(prefix="fbx-bench-"))
    project = work / "SampleProject"
    shutil.copytree(ROOT / "Samples" / "SampleProject", project, ignore=shutil.ignore_patterns("Saved", "Intermediate"))
    assert ue_automation.boot(str(project / "SampleProject.uproject"), plugin_dirs=[str(ROOT / "build" / "Staged")]) == 0
    try:
        import unreal
        from conftest import Dialog, World, import_zel_actor

        zelActor_def = import_zel_actor(unreal)

        world = World(ue_automation, unreal)
        box = world.box_mesh("SM_Bench")
        names = [f"Layer{i:04d}" for i in range(layers)]
        world.set_layers({name: [world.spawn(box, f"{name}_A{j}", location=(j * 100, i * 100, 0))
                                 for j in range(per_layer)] for i, name in enumerate(names)})
        world.select_layers(names)

        spent = {"exporter": 0.0, "engine": 0.0}
        wrapped = []

        def time_calls(owner, name, bucket):
            real = getattr(owner, name)

            def timed(*args):
                start = time.perf_counter()
                try:
                    return real(*args)
                finally:
                    spent[bucket] += time.perf_counter() - start

            wrapped.append((owner, name, real))
            setattr(owner, name, timed)

        time_calls(unreal.Exporter, "run_asset_export_task", "exporter")
        time_calls(unreal.LayersSubsystem, "get_actors_from_layer", "engine")
        time_calls(unreal.EditorLevelLibrary, "set_selected_level_actors", "engine")
        for name in ("log", "log_warning"):
            time_calls(unreal, name, "engine")
        out = work / "out"

        def accept(window):
            dialog = Dialog(ue_automation, window)
            dialog.set_folder(str(out))
            dialog.click("开始导出")

        ue_automation.on_modal_window(accept)
        start = time.perf_counter()
        result = zelActor_def.LoopExportSelectedLayersFbx()
        total = time.perf_counter() - start
        for owner, name, real in wrapped:
            setattr(owner, name, real)

        tool = total - spent["exporter"] - spent["engine"]
        print(f"layers={layers} actors_per_layer={per_layer} exported={result[0]} failed={len(result[1])}")
        print(f"run={total:.3f}s exporter={spent['exporter']:.3f}s other_engine_calls={spent['engine']:.3f}s "
              f"tool={tool:.3f}s tool_share={tool / total * 100:.2f}% exporter_share={spent['exporter'] / total * 100:.2f}%")
    finally:
        ue_automation.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
