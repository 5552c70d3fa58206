"""Instance harvesting: the editor module's BatchHarvestInstances and the tool that runs it per actor."""

import pytest

TOOLS_MENU = "LevelEditor.MainMenu.zelTools"


def harvest(unreal, actors):
    return unreal.BatchHarvestInstances.batch_harvest_instances(actors)


def harvested(level):
    return [a for a in level.actors() if a.get_actor_label().startswith("HarvestedInstances")]


def components(unreal, actor):
    return list(actor.get_components_by_class(unreal.HierarchicalInstancedStaticMeshComponent))


def world_instances(level, component):
    return [level.transform_state(component.get_instance_transform(i, True)) for i in range(component.get_instance_count())]


def test_one_instanced_actor_becomes_one_hism_actor(level, unreal):
    mesh = level.box_mesh("SM_Bush")
    green = level.material("M_Green")
    source = level.instanced_actor(mesh, [level.xform((37 * i, 11 * (i % 7), 3 * i), (0, 0, 7 * i), (1, 1, 1 + i % 3))
                                          for i in range(100)], location=(500, 0, 0), rotation=(0, 0, 30))
    ism = source.get_components_by_class(unreal.InstancedStaticMeshComponent)[0]
    ism.set_material(0, green)
    places = sorted(world_instances(level, ism))

    assert harvest(unreal, [source]) is True

    made, = level.actors()
    assert made.get_actor_label() == "HarvestedInstances"
    assert made.get_class().get_name() == "Actor"
    hism, = components(unreal, made)
    assert hism.get_name().startswith("SM_Bush")
    assert hism.static_mesh == mesh and hism.get_material(0) == green
    assert str(hism.get_editor_property("mobility")) == str(unreal.ComponentMobility.MOVABLE)
    assert made.root_component == hism
    assert sorted(world_instances(level, hism)) == places


def test_groups_by_mesh_and_materials_first_actor_first(level, unreal):
    mesh = level.box_mesh("SM_Rail")
    red, blue = level.material("M_Red"), level.material("M_Blue")
    first = level.mesh_actor(mesh, location=(0, 0, 0))
    first.static_mesh_component.set_material(0, red)
    second = level.mesh_actor(mesh, location=(300, 0, 0), rotation=(0, 0, 90), scale=(1, 2, 1))
    second.static_mesh_component.set_material(0, blue)
    third = level.mesh_actor(mesh, location=(600, 0, 0))
    third.static_mesh_component.set_material(0, red)
    expected = {"M_Red": sorted([level.transform_state(first.static_mesh_component.get_world_transform()),
                                 level.transform_state(third.static_mesh_component.get_world_transform())]),
                "M_Blue": [level.transform_state(second.static_mesh_component.get_world_transform())]}

    assert harvest(unreal, [first, second, third]) is True

    made, = level.actors()
    red_component, blue_component = components(unreal, made)
    assert made.root_component == red_component
    assert blue_component.get_attach_parent() == red_component
    assert red_component.get_name() != blue_component.get_name()
    assert all(c.get_name().startswith("SM_Rail") for c in (red_component, blue_component))
    assert (red_component.get_material(0), blue_component.get_material(0)) == (red, blue)
    assert sorted(world_instances(level, red_component)) == expected["M_Red"]
    assert world_instances(level, blue_component) == expected["M_Blue"]


def test_new_actor_stands_at_the_bottom_centre(level, unreal):
    mesh = level.box_mesh("SM_Pillar", (-10, -10, 0), (10, 10, 50))
    source = level.instanced_actor(mesh, [level.xform((-90, 10, 50)), level.xform((90, 30, 50), scale=(1, 1, 5))])
    assert harvest(unreal, [source]) is True
    made, = harvested(level)
    assert level.vector_state(made.get_actor_location()) == (0.0, 20.0, 50.0)


@pytest.mark.parametrize("make", [
    lambda level, unreal: [level.spawn(unreal.Actor)],
    lambda level, unreal: [level.instanced_actor(level.box_mesh("SM_Zero"), [])],
    lambda level, unreal: [level.mesh_actor(None)],
    lambda level, unreal: [],
    lambda level, unreal: [None],
], ids=["no-mesh-component", "zero-instances", "no-mesh", "empty-list", "only-null"])
def test_nothing_to_harvest_returns_false_and_changes_nothing(level, unreal, make):
    actors = make(level, unreal)
    before = level.snapshot()
    assert unreal.BatchHarvestInstances.batch_harvest_instances(actors=actors) is False
    assert level.snapshot() == before


def test_every_listed_actor_goes_and_a_null_first_entry_is_passed_over(level, unreal):
    mesh = level.box_mesh("SM_Lamp")
    lamp = level.mesh_actor(mesh, location=(0, 0, 200))
    light = level.spawn(unreal.Actor)
    assert harvest(unreal, [None, lamp, light]) is True
    made, = level.actors()
    assert made.get_actor_label() == "HarvestedInstances"


def test_embedded_mesh_is_saved_as_an_asset_first(ue, level, unreal):
    embedded = level.embedded_mesh("Carved")
    source = level.mesh_actor(embedded, location=(0, 0, 0))
    twin = level.mesh_actor(embedded, location=(200, 0, 0))
    mark = ue.log_mark()

    assert harvest(unreal, [source, twin]) is True

    saved = [c.static_mesh for c in components(unreal, harvested(level)[0])]
    packages = [m.get_path_name().split(".")[0] for m in saved]
    assert len(set(packages)) == 2 and embedded not in saved
    assert all(p.startswith("/Game/HarvestedMeshes/Carved") for p in packages)
    assert [t for (c, v, t) in ue.log_lines(mark) if c == "LogTemp" and v == "Warning"] == [
        "Saved embedded mesh as asset: " + p for p in packages]
    for mesh, package in zip(saved, packages):
        assert level.package_file(mesh).exists()
        assert unreal.EditorAssetLibrary.does_asset_exist(package)


@pytest.mark.parametrize("name, cut", [("A" * 985, False), ("B" * 1000, True), ("C" * 1021, True)], ids=["985", "1000", "1021"])
def test_an_embedded_mesh_with_a_long_name_is_saved_under_distinct_names_within_the_name_limit(ue, level, unreal, name, cut):
    embedded = level.embedded_mesh(name)
    full = "/Game/HarvestedMeshes/" + embedded.get_name()
    sources = [level.mesh_actor(embedded, location=(200 * n, 0, 0)) for n in range(3)]
    mark = ue.log_mark()

    assert harvest(unreal, sources) is True

    packages = [c.static_mesh.get_path_name().split(".")[0] for c in components(unreal, harvested(level)[0])]
    assert len(set(packages)) == 3
    assert all(p.startswith("/Game/HarvestedMeshes/" + name[:100]) and len(p) < 1024 for p in packages)
    assert (packages[0] != full) == cut and full.startswith(packages[0])
    assert [t for (c, v, t) in ue.log_lines(mark) if c == "LogTemp" and v == "Warning"] == [
        "Saved embedded mesh as asset: " + p for p in packages]


def test_tool_harvests_each_selected_actor_in_one_undo_step(ue, level, unreal, zel_actor):
    mesh = level.box_mesh("SM_Tree")
    sources = [level.instanced_actor(mesh, [level.xform((100 * n, 0, 0)), level.xform((100 * n, 50, 0))],
                                     location=(1000 * n, 0, 0), label="Grove{}".format(n)) for n in range(3)]
    names = [str(a) for a in sources]
    level.select(*sources)
    before = level.snapshot()

    mark = ue.log_mark()
    zel_actor.BatchHarvestInstances()

    made = harvested(level)
    assert len(made) == 3 and len({a.get_actor_label() for a in made}) == 3
    assert len(level.actors()) == 3
    assert level.python_lines(since=mark) == ["HarvestInstances successfully! : " + n + " " for n in names] + [
        "BatchHarvestInstances AllTask successfully!"]
    assert ue.undo_title() == "Batch Harvest Instances"
    level.assert_undo_redo(before, level.snapshot())


def test_tool_leaves_an_unharvestable_actor_and_logs_errors_per_actor(ue, level, unreal, zel_actor, monkeypatch):
    light = level.spawn(unreal.Actor)
    tree = level.mesh_actor(level.box_mesh("SM_Oak"))
    broken = level.mesh_actor(level.box_mesh("SM_Elm"), location=(100, 0, 0))
    level.select(light, broken, tree)

    real = unreal.BatchHarvestInstances.batch_harvest_instances

    def flaky(actors):
        if actors[0] == broken:
            raise RuntimeError("kaputt")
        return real(actors)

    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, BatchHarvestInstances=level.Replaced(
        unreal.BatchHarvestInstances, batch_harvest_instances=flaky)))
    tree_name = str(tree)
    mark = ue.log_mark()
    zel_actor.BatchHarvestInstances()
    assert level.python_lines(since=mark) == ["❌ 提取实例出错: kaputt", "HarvestInstances successfully! : " + tree_name + " ",
                                              "BatchHarvestInstances AllTask successfully!"]
    assert light in level.actors() and broken in level.actors()


def test_main_menu_entry_runs_the_tool(ue, level):
    source = level.mesh_actor(level.box_mesh("SM_Menu"))
    level.select(source)
    assert ue.click_menu_entry(TOOLS_MENU, "批量转换Actor为HISM实例")
    assert [a.get_actor_label() for a in level.actors()] == ["HarvestedInstances"]
