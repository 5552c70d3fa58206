"""Actors, components and static meshes in the editor world, as scripts reach them through `unreal`."""
import math

import pytest

from conftest import near, vec


def test_spawned_actors_are_placed_selected_and_labelled_from_their_class(ue, unreal, actors):
    first = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(10, 20, 30), unreal.Rotator(yaw=90))
    second = unreal.EditorLevelLibrary.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(0, 0, 0))
    assert isinstance(first, unreal.StaticMeshActor)
    assert near(vec(first.get_actor_location()), (10, 20, 30))
    assert abs(first.get_actor_rotation().yaw - 90) < 1e-6
    assert first.get_actor_label() != second.get_actor_label()
    assert first.get_actor_label().startswith("StaticMeshActor")
    # Spawning selects the new actor alone.
    assert actors.get_selected_level_actors() == [second]
    assert actors.get_all_level_actors() == [first, second]
    world = unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
    assert isinstance(world, unreal.World) and world == unreal.EditorLevelLibrary.get_editor_world()
    assert first.get_path_name().startswith(world.get_path_name() + ":PersistentLevel.")


def test_a_class_that_is_not_an_actor_class_spawns_nothing(unreal, actors):
    with pytest.raises(TypeError):
        actors.spawn_actor_from_class(unreal.StaticMesh, unreal.Vector())
    assert actors.spawn_actor_from_class(unreal.Actor, unreal.Vector()).get_root_component() is None
    assert len(actors.get_all_level_actors()) == 1


def test_destroyed_actors_leave_the_level_and_the_selection(unreal, actors):
    a = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector())
    b = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector())
    actors.set_selected_level_actors([a, b])
    assert actors.destroy_actor(a) is True
    assert actors.get_all_level_actors() == [b]
    assert actors.get_selected_level_actors() == [b]
    assert actors.destroy_actor(a) is False


@pytest.mark.parametrize("given, expected", [
    ("Bush", "Bush"),
    ("Rock", "Rock3"),
    ("Rock2", "Rock3"),
    ("Tree7", "Tree8"),
])
def test_unique_labels_count_on_from_a_trailing_number(ue, unreal, actors, given, expected):
    for label in ("Rock", "Rock2", "Tree7"):
        actors.spawn_actor_from_class(unreal.Actor, unreal.Vector()).set_actor_label(label)
    new = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    ue.set_actor_label_unique(new, given)
    assert new.get_actor_label() == expected


@pytest.mark.parametrize("in_use, expected", [([], "Rock"), (["Rock"], "Rock2"), (["Rock", "Rock2"], "Rock3")])
def test_cached_labels_stand_in_for_the_levels(ue, unreal, actors, in_use, expected):
    actors.spawn_actor_from_class(unreal.Actor, unreal.Vector()).set_actor_label("Rock")
    new = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    ue.set_actor_label_unique(new, "Rock", in_use=in_use)
    assert new.get_actor_label() == expected


def test_components_keep_relative_transforms_and_compose_world_ones(ue, unreal, actors):
    mesh = ue.make_box_mesh("/Game/T/SM_Comp")
    actor = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(100, 0, 0), unreal.Rotator(yaw=90))
    root = actor.static_mesh_component
    # A root component's relative transform is its world transform.
    assert near(vec(root.get_relative_transform().translation), (100, 0, 0))
    actor.set_actor_scale3d(unreal.Vector(2, 2, 2))
    ism = ue.add_instanced_component(actor, mesh, [((10, 0, 0), (0, 0, 0), (1, 1, 1))], relative=((5, 0, 0), (0, 0, 0), (1, 1, 1)))
    assert ism.get_attach_parent() == root
    # The child's offset is scaled by 2 and turned by 90 degrees of yaw: +X becomes +Y.
    assert near(vec(ism.get_world_location()), (100, 10, 0))
    assert near(vec(ism.get_world_scale()), (2, 2, 2))
    assert near(vec(ism.get_instance_transform(0, True).translation), (100, 30, 0))
    assert near(vec(ism.get_instance_transform(0, False).translation), (10, 0, 0))
    # A bad index gives None (the bool result says the output is not valid).
    assert ism.get_instance_transform(5, False) is None


def test_instances_added_in_world_space_are_stored_relative_to_the_component(ue, unreal, actors):
    mesh = ue.make_box_mesh("/Game/T/SM_Inst")
    actor = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    ism = ue.add_instanced_component(actor, mesh, [], hierarchical=True, relative=((0, 0, 50), (0, 0, 0), (1, 1, 1)))
    assert isinstance(ism, unreal.HierarchicalInstancedStaticMeshComponent)
    world = [unreal.Transform(unreal.Vector(x, 0, 50), unreal.Rotator(), unreal.Vector(1, 1, 1)) for x in (0, 100, 200)]
    assert ism.add_instances(world, False, True) == []
    assert ism.add_instances(world[:1], True, False) == [3]
    assert ism.get_instance_count() == 4
    assert near(vec(ism.get_instance_transform(2, False).translation), (200, 0, 0))
    assert near(vec(ism.get_instance_transform(3, True).translation), (0, 0, 100))


def test_static_mesh_bounds_slots_and_component_overrides(ue, unreal, actors):
    red, blue = ue.make_material("/Game/T/M_Red"), ue.make_material("/Game/T/M_Blue")
    mesh = ue.make_box_mesh("/Game/T/SM_Slots", min=(-10, -20, -30), max=(10, 20, 70), polygon_groups=2, materials=[red, None])
    box = mesh.get_bounding_box()
    assert near(vec(box.min), (-10, -20, -30)) and near(vec(box.max), (10, 20, 70))
    assert [slot.material_interface for slot in mesh.static_materials] == [red, None]
    actor = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector())
    component = actor.static_mesh_component
    assert component.get_num_materials() == 0
    assert component.set_static_mesh(mesh) is True
    assert component.set_static_mesh(mesh) is False
    assert component.get_num_materials() == 2
    assert [component.get_material(i) for i in range(2)] == [red, None]
    component.set_material(1, blue)
    assert [component.get_material(i) for i in range(2)] == [red, blue]
    assert mesh.get_material(1) is None
    assert component.get_editor_property("mobility") == unreal.ComponentMobility.STATIC


def test_the_import_records_each_sections_slot_and_rebuilds_keep_it(ue, unreal):
    mesh = ue.make_box_mesh("/Game/T/SM_Sections", polygon_groups=3, empty_groups=[1])
    # Groups 0 and 2 hold the six faces in turns; group 1 has none and makes no section.
    assert ue.mesh_sections(mesh) == [(0, 6), (2, 6)]
    description = mesh.get_static_mesh_description(0)
    assert description.get_polygon_group_count() == 3
    counts = [description.get_num_polygon_group_polygons(unreal.PolygonGroupID(i)) for i in range(3)]
    assert counts == [6, 0, 6]
    assert description.is_polygon_group_valid(unreal.PolygonGroupID(3)) is False
    assert unreal.PolygonGroupID().id_value == -1
    # The section info map is keyed by section: section 1 is group 2's.
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    assert [subsystem.get_lod_material_slot(mesh, 0, section) for section in range(2)] == [0, 2]
    # Reordering the slots keeps each section's recorded slot index.
    slots = list(mesh.static_materials)
    mesh.set_editor_property("static_materials", [slots[2], slots[0], slots[1]])
    assert ue.mesh_sections(mesh) == [(0, 6), (2, 6)]


def test_a_sections_material_slot_is_set_per_lod_as_one_undo_step(ue, unreal):
    materials = [ue.make_material("/Game/T/M_Slot%d" % i) for i in range(3)]
    mesh = ue.make_box_mesh("/Game/T/SM_LodSlots", polygon_groups=2, materials=materials, lods=2)
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    assert [ue.mesh_sections(mesh, lod) for lod in (0, 1)] == [[(0, 6), (1, 6)]] * 2
    with unreal.ScopedEditorTransaction("Slot"):
        assert subsystem.set_lod_material_slot(mesh, 2, 1, 0) is None
    assert [ue.mesh_sections(mesh, lod) for lod in (0, 1)] == [[(0, 6), (1, 6)], [(2, 6), (1, 6)]]
    assert [subsystem.get_lod_material_slot(mesh, 1, section) for section in range(2)] == [2, 1]
    assert subsystem.get_lod_material_slot(mesh, 0, 0) == 0
    assert ue.undo_title() == "Slot" and ue.undo()
    assert ue.mesh_sections(mesh, 1) == [(0, 6), (1, 6)]
    assert subsystem.get_lod_material_slot(mesh, 1, 0) == 0


@pytest.mark.parametrize("slot, lod, section, error", [
    (0, 1, 0, "Invalid LOD index 1 (of 1)."),
    (0, -1, 0, "Invalid LOD index -1 (of 1)."),
    (0, 0, 2, "Invalid section index 2 (of 2)."),
    (2, 0, 0, "Invalid material slot index 2 (of 2)."),
], ids=["lod", "negative-lod", "section", "slot"])
def test_a_missing_lod_section_or_slot_is_refused_with_an_error(ue, unreal, request, slot, lod, section, error):
    mesh = ue.make_box_mesh("/Game/T/SM_Refused_" + request.node.callspec.id.replace("-", "_"), polygon_groups=2)
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    mark = ue.log_mark()
    subsystem.set_lod_material_slot(mesh, slot, lod, section)
    assert ue.mesh_sections(mesh) == [(0, 6), (1, 6)]
    assert ue.log_lines(mark) == [("LogStaticMeshEditorSubsystem", "Error", "SetLODMaterialSlot: " + error)]
    if "slot" not in error:
        mark = ue.log_mark()
        assert subsystem.get_lod_material_slot(mesh, lod, section) == -1
        assert ue.log_lines(mark) == [("LogStaticMeshEditorSubsystem", "Error", "GetLODMaterialSlot: " + error)]
    assert subsystem.get_lod_material_slot(None, 0, 0) == -1


def test_lods_hi_res_and_render_data(ue, unreal):
    mesh = ue.make_box_mesh("/Game/T/SM_Lods", lods=3, hi_res=True, hi_res_min=(-1, -1, -1), hi_res_max=(1, 1, 1), lods_without_source=[2])
    assert mesh.get_num_lods() == 3
    assert unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_lod_count(mesh) == 3
    assert ue.mesh_vertices(mesh, 2, "source") is None
    assert len(ue.mesh_vertices(mesh, 2, "render")) == 8
    assert max(v[2] for v in ue.mesh_vertices(mesh, 0, "hi_res")) == 1
    assert mesh.get_static_mesh_description(2) is None


def test_math_library_and_struct_methods(unreal):
    rotated = unreal.Transform(unreal.Vector(0, 0, 50), unreal.Rotator(yaw=90), unreal.Vector(2, 2, 2))
    # transform_location applies scale, rotation and translation.
    assert near(vec(unreal.MathLibrary.transform_location(rotated, unreal.Vector(100, 0, 0))), (0, 200, 50))
    # transform_direction turns without scaling.
    assert near(vec(rotated.transform_direction(unreal.Vector(1, 0, 0))), (0, 1, 0))
    # A * B applies A first, then B.
    a = unreal.Transform(unreal.Vector(10, 0, 0), unreal.Rotator(), unreal.Vector(1, 1, 1))
    assert near(vec(a.multiply(rotated).translation), (0, 20, 50))
    rotator = unreal.MathLibrary.quat_rotator(rotated.rotation)
    assert abs(rotator.yaw - 90) < 1e-6 and abs(rotator.pitch) < 1e-6
    assert unreal.Rotator(roll=1, pitch=2, yaw=3) == unreal.Rotator(pitch=2, yaw=3, roll=1)
