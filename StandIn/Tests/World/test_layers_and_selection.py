"""The level's layers through LayersSubsystem, mesh components' material slots and the Content Browser selection."""
import pytest


@pytest.fixture
def layers(unreal):
    return unreal.get_editor_subsystem(unreal.LayersSubsystem)


def test_layer_membership_lives_on_the_actors(ue, unreal, actors, layers):
    a = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    b = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    layers.create_layer("Empty")
    assert layers.add_actor_to_layer(a, "Walls") is True
    assert layers.add_actor_to_layer(a, "Walls") is False
    assert layers.add_actor_to_layer(b, "Walls") and layers.add_actor_to_layer(b, "Roofs")
    assert [str(n) for n in layers.add_all_layer_names_to()] == ["Empty", "Walls", "Roofs"]
    assert ue.level_layers() == ["Empty", "Walls", "Roofs"]
    assert layers.get_actors_from_layer("Walls") == [a, b]
    assert layers.get_actors_from_layer("Empty") == []
    assert [str(n) for n in b.get_editor_property("layers")] == ["Walls", "Roofs"]
    assert layers.disassociate_actor_from_layers(b) is True
    assert layers.disassociate_actor_from_layers(b) is False
    assert layers.get_actors_from_layer("Walls") == [a]


def test_deleting_layers_takes_their_actors_out_and_undoes_in_one_step(ue, unreal, actors, layers):
    a = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    layers.add_actor_to_layer(a, "Walls")
    layers.create_layer("Empty")
    before = ue.snapshot()
    with unreal.ScopedEditorTransaction("Delete"):
        layers.delete_layers(["Walls", "Empty"])
    assert [str(n) for n in layers.add_all_layer_names_to()] == []
    assert list(a.get_editor_property("layers")) == []
    assert ue.undo() is True
    assert ue.snapshot() == before
    assert layers.get_actors_from_layer("Walls") == [a]


def test_selected_actors_are_the_level_selection(unreal, actors, layers):
    a = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    b = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    actors.set_selected_level_actors([b, a])
    assert layers.get_selected_actors() == [b, a]
    assert unreal.EditorLevelLibrary.get_selected_level_actors() == [b, a]
    actors.clear_actor_selection_set()
    assert layers.get_selected_actors() == []


def test_skeletal_and_static_components_report_slots_and_take_overrides(ue, unreal, actors):
    red, blue = ue.make_material("/Game/L/M_Red"), ue.make_material("/Game/L/M_Blue")
    skeletal = ue.make_skeletal_mesh("/Game/L/SK_Body", [red, None, red])
    actor = actors.spawn_actor_from_class(unreal.Actor, unreal.Vector())
    component = ue.add_component(actor, unreal.SkeletalMeshComponent)
    component.set_skeletal_mesh_asset(skeletal)
    static = ue.add_instanced_component(actor, ue.make_box_mesh("/Game/L/SM_Box", polygon_groups=2), [])
    meshes = actor.get_components_by_class(unreal.MeshComponent)
    assert meshes == [component, static]
    assert [m.get_num_materials() for m in meshes] == [3, 2]
    assert [component.get_material(i) for i in range(3)] == [red, None, red]
    for i in range(3):
        component.set_material(i, blue)
    assert [component.get_material(i) for i in range(3)] == [blue] * 3
    assert [slot.material_interface for slot in skeletal.get_editor_property("materials")] == [red, None, red]
    assert actor.get_components_by_class(unreal.StaticMeshComponent) == [static]


def test_the_content_browser_selection_keeps_its_order(ue, unreal):
    red, mesh, blue = ue.make_material("/Game/C/M_Red"), ue.make_box_mesh("/Game/C/SM_Box"), ue.make_material("/Game/C/M_Blue")
    ue.set_content_browser_selection([blue, mesh, red])
    assert unreal.EditorUtilityLibrary.get_selected_assets() == [blue, mesh, red]
    assert ue.content_browser_selection() == [blue, mesh, red]
    assert [isinstance(a, unreal.MaterialInterface) for a in unreal.EditorUtilityLibrary.get_selected_assets()] == [True, False, True]
    ue.reset()
    assert unreal.EditorUtilityLibrary.get_selected_assets() == []
