"""Undo as the editor does it: a ScopedEditorTransaction is one step of the transaction buffer."""
from conftest import near, vec


def build_level(ue, unreal, actors, name):
    mesh = ue.make_box_mesh("/Game/U/" + name, polygon_groups=2)
    kept = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(0, 0, 0))
    kept.static_mesh_component.set_static_mesh(mesh)
    gone = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(50, 0, 0))
    return mesh, kept, gone


def change_everything(unreal, actors, mesh, kept, gone):
    kept.modify()
    kept.set_actor_location(unreal.Vector(10, 20, 30), False, False)
    kept.set_actor_label("Moved")
    kept.static_mesh_component.modify()
    kept.static_mesh_component.set_material(0, None)
    mesh.set_editor_property("static_materials", list(mesh.static_materials)[:1])
    actors.destroy_actor(gone)
    new = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(0, 0, 99))
    new.set_actor_label("New")


def test_one_scope_is_one_step_that_undo_and_redo_take_back_and_forth(ue, unreal, actors):
    mesh, kept, gone = build_level(ue, unreal, actors, "SM_Steps")
    steps = ue.undo_count()
    before = ue.snapshot([mesh])
    with unreal.ScopedEditorTransaction("Change everything") as transaction:
        assert ue.transaction_active()
        change_everything(unreal, actors, mesh, kept, gone)
    after = ue.snapshot([mesh])
    assert after != before
    assert ue.undo_count() == steps + 1 and ue.undo_title() == "Change everything"
    assert ue.undo() is True
    assert ue.snapshot([mesh]) == before
    assert [a.get_actor_label() for a in actors.get_all_level_actors()] == [kept.get_actor_label(), gone.get_actor_label()]
    assert len(mesh.static_materials) == 2 and ue.mesh_sections(mesh) == [(0, 6), (1, 6)]
    assert ue.redo() is True
    assert ue.snapshot([mesh]) == after
    assert near(vec(kept.get_actor_location()), (10, 20, 30))
    assert ue.redo() is False


def test_cancel_rolls_back_the_whole_scope(ue, unreal, actors):
    mesh, kept, gone = build_level(ue, unreal, actors, "SM_Cancel")
    steps = ue.undo_count()
    before = ue.snapshot([mesh])
    with unreal.ScopedEditorTransaction("Cancelled") as transaction:
        change_everything(unreal, actors, mesh, kept, gone)
        transaction.cancel()
    assert ue.snapshot([mesh]) == before
    assert ue.undo_count() == steps
    assert not ue.transaction_active()


def test_changes_outside_a_transaction_and_of_unrecorded_objects_are_not_undone(ue, unreal, actors):
    actor = actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector())
    steps = ue.undo_count()
    actor.set_actor_label("Outside")
    assert ue.undo_count() == steps
    with unreal.ScopedEditorTransaction("Nothing recorded"):
        pass
    # An empty step is not kept.
    assert ue.undo_count() == steps
    with unreal.ScopedEditorTransaction("Move without modify"):
        actor.set_actor_location(unreal.Vector(5, 0, 0), False, False)
    assert ue.undo() is False or near(vec(actor.get_actor_location()), (5, 0, 0))
