"""Levels, meshes and level snapshots for the actor tools' tests, built through `unreal` and the
automation module on the booted stand-in editor."""

import pathlib

import unreal
import ue_automation


def actors():
    return list(unreal.get_editor_subsystem(unreal.EditorActorSubsystem).get_all_level_actors())


def select(*chosen):
    unreal.get_editor_subsystem(unreal.EditorActorSubsystem).set_selected_level_actors(list(chosen))


def selected():
    return list(unreal.get_editor_subsystem(unreal.EditorActorSubsystem).get_selected_level_actors())


def vec(value):
    return unreal.Vector(*value)


def rot(roll=0.0, pitch=0.0, yaw=0.0):
    return unreal.Rotator(roll=roll, pitch=pitch, yaw=yaw)


def xform(location=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    """A transform for the automation's fixtures from a location, (roll, pitch, yaw) in degrees and a scale."""
    roll, pitch, yaw = rotation
    return (tuple(location), (pitch, yaw, roll), tuple(scale))


def as_transform(value):
    (location, (pitch, yaw, roll), scale) = value
    return unreal.Transform(vec(location), rot(roll, pitch, yaw), vec(scale))


_folder = ["/Game/T0"]


def start_test(number):
    """Assets of a test go to a folder of their own, since resetting the level keeps the project's assets."""
    _folder[0] = "/Game/T{0}".format(number)


def box_mesh(name, lo=(-50, -50, 0), hi=(50, 50, 100), groups=None, slots=1, lods=1, hi_res=False,
             materials=None, without_source=(), build_scale=None):
    """A static mesh asset <test folder>/Meshes/<name> whose every LOD is a box spanning lo..hi.
    groups: one flag per polygon group, 0 for a group without polygons (default: `slots` full groups);
    materials: one per slot; without_source: LODs whose source geometry is gone (render data kept);
    build_scale: every LOD's build scale."""
    groups = groups if groups is not None else [1] * (len(materials) if materials else slots)
    return ue_automation.make_box_mesh(
        _folder[0] + "/Meshes/" + name, list(lo), list(hi), polygon_groups=len(groups),
        empty_groups=[i for i, full in enumerate(groups) if not full], lods=lods, hi_res=hi_res,
        lods_without_source=list(without_source), materials=materials,
        build_scale=list(build_scale) if build_scale else None)


def embedded_mesh(name, lo=(-50, -50, 0), hi=(50, 50, 100)):
    """A mesh living in the level, not an asset (neither public nor standalone)."""
    return ue_automation.make_box_mesh(name, list(lo), list(hi), asset=False)


def material(name):
    return ue_automation.make_material(_folder[0] + "/Materials/" + name)


def skeletal_component(actor, slots):
    """A skeletal mesh component on the actor showing a skeletal mesh with `slots` empty slots."""
    mesh = ue_automation.make_skeletal_mesh(_folder[0] + "/Meshes/SK_" + actor.get_actor_label(), [None] * slots)
    component = ue_automation.add_component(actor, unreal.SkeletalMeshComponent, "Body")
    component.set_skeletal_mesh_asset(mesh)
    return component


def spawn(actor_class, location=(0, 0, 0), rotation=(0, 0, 0)):
    return unreal.get_editor_subsystem(unreal.EditorActorSubsystem).spawn_actor_from_class(
        actor_class, vec(location), rot(*rotation))


def mesh_actor(mesh, location=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), label=None):
    actor = spawn(unreal.StaticMeshActor, location, rotation)
    actor.static_mesh_component.set_static_mesh(mesh)
    actor.set_actor_scale3d(vec(scale))
    if label:
        actor.set_actor_label(label)
    return actor


def instanced_actor(mesh, instances, component_name="Instances", hierarchical=False, location=(0, 0, 0),
                    rotation=(0, 0, 0), scale=(1, 1, 1), label=None):
    """A plain actor whose root is an instanced static mesh component placed by location, rotation and
    scale, holding `instances` (xform() values relative to the component)."""
    actor = spawn(unreal.Actor)
    ue_automation.add_instanced_component(actor, mesh, list(instances), hierarchical=hierarchical,
                                          name=component_name, relative=xform(location, rotation, scale))
    if label:
        actor.set_actor_label(label)
    return actor


def lod_box(mesh, lod=0, hi_res=False):
    """(min, max) corners of a LOD's source vertices (or of the high-resolution source)."""
    points = ue_automation.mesh_vertices(mesh, lod, "hi_res" if hi_res else "source")
    return (tuple(_num(min(p[a] for p in points)) for a in range(3)),
            tuple(_num(max(p[a] for p in points)) for a in range(3)))


def package_file(asset):
    """The .uasset file of an asset under /Game."""
    package = asset.get_path_name().split(".")[0]
    relative = package[len("/Game/"):]
    return pathlib.Path(unreal.Paths.project_content_dir()) / (relative + ".uasset")


def undo():
    assert ue_automation.undo()


def redo():
    assert ue_automation.redo()


def python_lines(verbosity=None, since=0):
    return [text for (category, verb, text) in ue_automation.log_lines(since)
            if category == "LogPython" and (verbosity is None or verb == verbosity)]


# ---- snapshots: every property a tool may change, as plain values ----

def _num(value):
    return round(float(value), 3) + 0.0


def vector_state(value):
    return (_num(value.x), _num(value.y), _num(value.z))


def rotator_state(value):
    return (_num(value.roll), _num(value.pitch), _num(value.yaw))


def transform_state(value):
    return (vector_state(value.translation), rotator_state(value.rotation.rotator()), vector_state(value.scale3d))


def object_path(value):
    return value.get_path_name() if value else None


def component_state(component):
    state = {"name": component.get_name(), "class": component.get_class().get_name()}
    if isinstance(component, unreal.SceneComponent):
        state["world"] = transform_state(component.get_world_transform())
        state["mobility"] = str(component.get_editor_property("mobility"))
    if isinstance(component, unreal.MeshComponent):
        state["materials"] = [object_path(component.get_material(i)) for i in range(component.get_num_materials())]
    if isinstance(component, unreal.StaticMeshComponent):
        state["mesh"] = object_path(component.static_mesh)
    if isinstance(component, unreal.InstancedStaticMeshComponent):
        state["instances"] = [transform_state(component.get_instance_transform(i, True))
                              for i in range(component.get_instance_count())]
    return state


def shown_materials(mesh, lod=0):
    """The material each render section of a LOD is drawn with (None past the slot list or for an empty slot)."""
    slots = mesh.static_materials
    return [object_path(slots[i].material_interface) if 0 <= i < len(slots) else None
            for (i, _triangles) in ue_automation.mesh_sections(mesh, lod)]


def snapshot(assets=()):
    return ue_automation.snapshot(list(assets))


def assert_undo_redo(before, after, assets=()):
    """One undo brings back the `before` snapshot exactly; redo brings back `after`."""
    undo()
    assert snapshot(assets) == before
    redo()
    assert snapshot(assets) == after


class Replaced:
    """`target` with some attributes replaced; everything else is the target's own. Handed to a tool
    as its module's `unreal` (or one of its classes) to make one editor call fail."""

    def __init__(self, target, **replaced):
        self._target = target
        self.__dict__.update(replaced)

    def __getattr__(self, name):
        return getattr(self._target, name)
