"""A booted stand-in editor for the exporter tests."""

import pytest

import ue_automation
from standin_projects import booted_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "ExportersProject")


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


def exporter_errors(ue):
    return [text for (category, verbosity, text) in ue.log_lines(0) if category == "LogExporter" and verbosity == "Error"]


class Level:
    """Crate (two material slots, at (10, 20, 30)) and Pillar (two LODs, at the origin) in the editor world."""

    def __init__(self, ue, unreal, materials):
        self.unreal = unreal
        self.world = unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
        self.actors = unreal.get_editor_subsystem(unreal.EditorActorSubsystem)
        self.crate_mesh = ue.make_box_mesh("SM_Crate", polygon_groups=2, materials=materials, asset=False)
        self.pillar_mesh = ue.make_box_mesh("SM_Pillar", lods=2, asset=False)
        self.spawn(self.crate_mesh, "Crate", (10, 20, 30))
        self.spawn(self.pillar_mesh, "Pillar", (0, 0, 0))

    def spawn(self, mesh, label, location):
        actor = self.actors.spawn_actor_from_class(self.unreal.StaticMeshActor, self.unreal.Vector(*location))
        actor.static_mesh_component.set_static_mesh(mesh)
        actor.set_actor_label(label)
        return actor

    def select(self, labels):
        self.actors.set_selected_level_actors([a for a in self.actors.get_all_level_actors() if a.get_actor_label() in labels])


@pytest.fixture(scope="session")
def materials(editor):
    import ue_automation

    return [ue_automation.make_material("/Game/Materials/M_Side"), ue_automation.make_material("/Game/Materials/M_Top")]


@pytest.fixture
def level(ue, unreal, materials):
    return Level(ue, unreal, materials)
