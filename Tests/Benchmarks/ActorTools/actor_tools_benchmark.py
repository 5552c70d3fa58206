"""Times instance harvesting and instance expansion in a booted stand-in editor and prints ratios
against their floors, measured in one run:

- harvesting one actor of N instances vs one AddInstances of the same N world transforms
  (the engine's own floor), for N = 1,000, 10,000 and 100,000;
- expanding one actor of N instances vs a plain Python loop making the same `unreal` calls
  with no tool logic, for N = 1,000 and 10,000.

Run from the repository root after a build:
    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Tests/Benchmarks/ActorTools/actor_tools_benchmark.py
"""

import contextlib
import io
import os
import pathlib
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[3]
STAGED = pathlib.Path(os.environ.get("UE_STAGED_DIR", ROOT / "build" / "Staged"))
sys.path.insert(0, str(ROOT / "Tests" / "ActorTools"))


def best_of(runs, prepare, work):
    """The fastest of `runs` timings of work(prepared), preparing afresh for each run."""
    best = float("inf")
    for _ in range(runs):
        prepared = prepare()
        start = time.perf_counter()
        work(prepared)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    import ue_automation
    from standin_projects import write_project

    project = write_project(tempfile.mkdtemp(prefix="actor-bench-"), "ActorBench", ("PythonScriptPlugin", "zelToolsUe"))
    assert ue_automation.boot(str(project), plugin_dirs=[str(STAGED)], args="-unattended") == 0
    import unreal
    import actor_level as level
    import zelActor_def

    mesh = level.box_mesh("SM_Bench")
    actors = unreal.get_editor_subsystem(unreal.EditorActorSubsystem)

    def instance_transforms(count):
        return [level.xform((i % 1000 * 10.0, i // 1000 * 10.0, 0), (0, 0, i % 360)) for i in range(count)]

    def instanced(count):
        ue_automation.new_level()
        return level.instanced_actor(mesh, instance_transforms(count))

    def harvest(actor):
        assert unreal.BatchHarvestInstances.batch_harvest_instances([actor])

    def add_instances_floor(count):
        ue_automation.new_level()
        target = level.instanced_actor(mesh, [], hierarchical=True)
        component = target.get_components_by_class(unreal.HierarchicalInstancedStaticMeshComponent)[0]
        return component, [level.as_transform(t) for t in instance_transforms(count)]

    def add_instances(prepared):
        component, transforms = prepared
        component.add_instances(transforms, False, True)

    def expand(actor):
        level.select(actor)
        with contextlib.redirect_stdout(io.StringIO()):
            zelActor_def.convertInstancestoStaticMeshActors()

    def bare_loop(actor):
        """The unreal calls of one expansion, in plain loops: read every instance, then spawn."""
        with contextlib.redirect_stdout(io.StringIO()):
            with unreal.ScopedEditorTransaction("bench"):
                library = unreal.EditorLevelLibrary
                component = actor.get_components_by_class(unreal.StaticMeshComponent)[0]
                static_mesh = component.get_editor_property("static_mesh")
                mobility = component.get_editor_property("mobility")
                materials = [component.get_material(i) for i in range(component.get_num_materials())]
                world = component.get_world_transform()
                placed = []
                for i in range(component.get_instance_count()):
                    local = component.get_instance_transform(i, False)
                    location = unreal.MathLibrary.transform_location(world, local.translation)
                    rotation = unreal.MathLibrary.quat_rotator(local.multiply(world).rotation)
                    scale = unreal.Vector(world.scale3d.x * local.scale3d.x, world.scale3d.y * local.scale3d.y,
                                          world.scale3d.z * local.scale3d.z)
                    placed.append((location, rotation, scale))
                for i, (location, rotation, scale) in enumerate(placed):
                    made = library.spawn_actor_from_class(unreal.StaticMeshActor, location, rotation)
                    made.set_actor_label("Bench_{:03d}".format(i + 1))
                    made.static_mesh_component.set_static_mesh(static_mesh)
                    made.set_actor_scale3d(scale)
                    made.static_mesh_component.set_editor_property("mobility", mobility)
                    made.static_mesh_component.get_num_materials()
                    print("Bench: " + static_mesh.get_name() + str(len(materials)))
                actors.destroy_actor(actor)

    print("harvest of one actor vs one AddInstances of the same transforms")
    print("{:>9} {:>12} {:>12} {:>7} {:>14}".format("instances", "harvest s", "floor s", "ratio", "harvest us/inst"))
    for count in (1000, 10000, 100000):
        runs = 3 if count < 100000 else 1
        harvest_s = best_of(runs, lambda: instanced(count), harvest)
        floor_s = best_of(runs, lambda: add_instances_floor(count), add_instances)
        print("{:>9} {:>12.4f} {:>12.4f} {:>7.2f} {:>14.3f}".format(count, harvest_s, floor_s, harvest_s / floor_s,
                                                                    harvest_s / count * 1e6))

    print("\nexpansion of one actor vs a plain loop of the same unreal calls")
    print("{:>9} {:>12} {:>12} {:>7} {:>14}".format("instances", "expand s", "bare s", "ratio", "expand us/inst"))
    for count in (1000, 10000):
        runs = 3 if count < 10000 else 1
        expand_s = best_of(runs, lambda: instanced(count), expand)
        bare_s = best_of(runs, lambda: instanced(count), bare_loop)
        print("{:>9} {:>12.4f} {:>12.4f} {:>7.2f} {:>14.3f}".format(count, expand_s, bare_s, expand_s / bare_s,
                                                                    expand_s / count * 1e6))
    ue_automation.shutdown()


if __name__ == "__main__":
    main()
