"""Instance expansion: every instance and plain static mesh component becomes a StaticMeshActor."""

import pytest

DESCRIPTION = "实例转换为StaticMeshActor"
CLOSING = "✅ 转换完成，可 Ctrl+Z 撤销（事务名: 实例转换为StaticMeshActor）"


def labels(level):
    return sorted(a.get_actor_label() for a in level.actors())


def by_label(level, label):
    found, = [a for a in level.actors() if a.get_actor_label() == label]
    return found


def printed(capsys):
    """The lines the tool printed (the editor shows them in the Output Log)."""
    return capsys.readouterr().out.splitlines()


def test_plain_mesh_actor_becomes_one_actor_named_after_the_mesh(ue, level, unreal, zel_actor, capsys):
    mesh = level.box_mesh("SM_Rock", slots=2)
    red, blue = level.material("M_Red"), level.material("M_Blue")
    source = level.mesh_actor(mesh, location=(10, 20, 30), rotation=(5, 15, 25), scale=(1, 2, 3), label="Rock")
    component = source.static_mesh_component
    component.set_editor_property("mobility", unreal.ComponentMobility.STATIC)
    component.set_material(0, red)
    component.set_material(1, blue)
    assert component.get_name() == "StaticMeshComponent0"
    expected = level.component_state(component)
    level.select(source)
    before = level.snapshot()

    mark = ue.log_mark()
    zel_actor.convertInstancestoStaticMeshActors()

    assert labels(level) == ["SM_Rock"]
    made = by_label(level, "SM_Rock")
    assert made.get_class().get_name() == "StaticMeshActor"
    made_state = level.component_state(made.static_mesh_component)
    for key in ("world", "mobility", "materials", "mesh"):
        assert made_state[key] == expected[key], key
    assert printed(capsys) == [
        "SM_Rock: 已用静态网格体 SM_Rock 替换，保留世界变换 + 2 个材质槽",
        "Rock: 共展开 1 个StaticMeshActor",
    ]
    assert level.python_lines(since=mark) == [CLOSING]
    assert ue.undo_title() == DESCRIPTION
    level.assert_undo_redo(before, level.snapshot())


def test_names_utf8_cannot_hold_stay_in_the_labels_are_printed_escaped_and_the_run_goes_on(level, unreal, zel_actor, capsys):
    odd = level.mesh_actor(unreal.StaticMesh(name="SM_\ud800"), label="Odd\udc80")
    plain = level.mesh_actor(level.box_mesh("SM_Plain"), label="Plain")
    level.select(odd, plain)

    zel_actor.convertInstancestoStaticMeshActors()

    assert labels(level) == ["SM_Plain", "SM_\ud800"]
    assert by_label(level, "SM_\ud800").static_mesh_component.static_mesh.get_name() == "SM_\ud800"
    assert printed(capsys) == [
        "SM_\\ud800: 已用静态网格体 SM_\\ud800 替换，保留世界变换 + 0 个材质槽",
        "Odd\\udc80: 共展开 1 个StaticMeshActor",
        "SM_Plain: 已用静态网格体 SM_Plain 替换，保留世界变换 + 0 个材质槽",
        "Plain: 共展开 1 个StaticMeshActor",
    ]


@pytest.mark.parametrize("count, expected", [
    (3, ["Trees_001", "Trees_002", "Trees_003"]),
    (1, ["Trees"]),
])
def test_instances_are_numbered_from_the_component_name(level, zel_actor, count, expected):
    mesh = level.box_mesh("SM_Tree")
    source = level.instanced_actor(mesh, [level.xform((100 * i, 0, 0)) for i in range(count)],
                                   component_name="Trees_3", label="Forest")
    level.select(source)
    zel_actor.convertInstancestoStaticMeshActors()
    assert labels(level) == expected


def test_an_unreadable_instance_is_skipped_and_the_next_keep_their_numbers(level, unreal, zel_actor, monkeypatch, capsys):
    mesh = level.box_mesh("SM_Tree")
    source = level.instanced_actor(mesh, [level.xform((100 * i, 0, 0)) for i in range(3)], component_name="Trees", label="Forest")
    read = unreal.InstancedStaticMeshComponent.get_instance_transform
    monkeypatch.setattr(unreal.InstancedStaticMeshComponent, "get_instance_transform",
                        lambda component, index, world_space=False: None if index == 1 else read(component, index, world_space))
    level.select(source)
    zel_actor.convertInstancestoStaticMeshActors()
    assert labels(level) == ["Trees_001", "Trees_003"]
    assert level.vector_state(by_label(level, "Trees_003").get_actor_location()) == (200, 0, 0)
    assert printed(capsys)[-1] == "Forest: 共展开 2 个StaticMeshActor"


@pytest.mark.parametrize("component_name, hierarchical", [
    ("InstancedStaticMeshComponent0", False),
    ("HierarchicalInstancedStaticMeshComponent_2", True),
])
def test_a_default_instanced_component_name_gives_the_mesh_name(level, zel_actor, component_name, hierarchical):
    source = level.instanced_actor(level.box_mesh("SM_Bush"), [level.xform()], component_name=component_name, hierarchical=hierarchical)
    level.select(source)
    zel_actor.convertInstancestoStaticMeshActors()
    assert labels(level) == ["SM_Bush"]


def test_shared_names_get_duplicate_suffixes_across_actors(level, zel_actor):
    mesh = level.box_mesh("SM_Fence")
    first = level.instanced_actor(mesh, [level.xform(), level.xform((100, 0, 0))], component_name="Fence_1")
    second = level.instanced_actor(mesh, [level.xform(), level.xform((100, 0, 0))], component_name="Fence")
    level.select(first, second)
    zel_actor.convertInstancestoStaticMeshActors()
    assert labels(level) == ["Fence_001", "Fence_001_2", "Fence_002", "Fence_002_2"]


@pytest.mark.parametrize("component, instance", [
    (((0, 0, 50), (0, 0, 90), (2, 2, 2)), ((100, 0, 0), (0, 0, 30), (1, 1, 1))),
    (((0, 0, 0), (0, 10, 0), (1, 1, 1)), ((0, 0, 0), (20, 0, 0), (1, 1, 1))),
    (((30, -40, 5), (0, 0, 90), (1, 1, 1)), ((10, 0, 0), (0, 30, 0), (1, 2, 1))),
    (((0, 0, 0), (15, 25, 35), (1.5, 1.5, 1.5)), ((5, 6, 7), (40, -20, 60), (0.5, 1, 2))),
], ids=["yaw-on-yaw-scaled", "pitch-then-roll", "yaw-then-pitch", "general"])
def test_each_new_actor_stands_where_its_instance_stood(level, unreal, zel_actor, component, instance):
    mesh = level.box_mesh("SM_Post")
    (location, rotation, scale) = component
    source = level.instanced_actor(mesh, [level.xform(*instance)], component_name="Post",
                                   location=location, rotation=rotation, scale=scale)
    world = source.get_components_by_class(unreal.InstancedStaticMeshComponent)[0].get_instance_transform(0, True)
    level.select(source)
    zel_actor.convertInstancestoStaticMeshActors()
    made, = level.actors()
    assert level.transform_state(made.get_actor_transform()) == level.transform_state(world)


def test_single_axis_examples_keep_their_numbers(level, zel_actor):
    mesh = level.box_mesh("SM_Sign")
    source = level.instanced_actor(mesh, [level.xform((100, 0, 0), (0, 0, 30))], component_name="Sign",
                                   location=(0, 0, 50), rotation=(0, 0, 90), scale=(2, 2, 2))
    level.select(source)
    zel_actor.convertInstancestoStaticMeshActors()
    made, = level.actors()
    assert level.vector_state(made.get_actor_location()) == (0.0, 200.0, 50.0)
    assert level.rotator_state(made.get_actor_rotation())[2] == 120.0


def test_empty_slots_keep_the_mesh_material_and_are_not_counted(ue, level, zel_actor, capsys):
    mesh = level.box_mesh("SM_Three", slots=3)
    red, blue = level.material("M_Red"), level.material("M_Blue")
    source = level.mesh_actor(mesh, label="Three")
    source.static_mesh_component.set_material(0, red)
    source.static_mesh_component.set_material(2, blue)
    assert source.static_mesh_component.get_material(1) is None
    level.select(source)
    capsys.readouterr()
    zel_actor.convertInstancestoStaticMeshActors()
    made, = level.actors()
    assert [made.static_mesh_component.get_material(i) for i in range(3)] == [red, None, blue]
    assert printed(capsys)[0] == "SM_Three: 已用静态网格体 SM_Three 替换，保留世界变换 + 2 个材质槽"


def test_skips_keep_the_actor(ue, level, unreal, zel_actor, capsys):
    empty = level.spawn(unreal.Actor)
    empty.set_actor_label("Lamp")
    no_mesh = level.mesh_actor(None, label="Hollow")
    no_instances = level.instanced_actor(level.box_mesh("SM_None"), [], component_name="Nothing", label="Bare")
    level.select(empty, no_mesh, no_instances)
    capsys.readouterr()
    mark = ue.log_mark()
    zel_actor.convertInstancestoStaticMeshActors()
    assert labels(level) == ["Bare", "Hollow", "Lamp"]
    assert printed(capsys) == [
        "Lamp: ❌ 没有 StaticMeshComponent，跳过",
        "Hollow: 组件 StaticMeshComponent0 没有静态网格体，跳过该组件",
        "Hollow: ❌ 没有可用的静态网格体，跳过",
        "Bare: ❌ 没有可用的静态网格体，跳过",
    ]
    assert level.python_lines(since=mark) == [CLOSING]


def test_empty_selection_still_closes_with_the_line(ue, level, zel_actor):
    mark = ue.log_mark()
    zel_actor.convertInstancestoStaticMeshActors()
    assert level.python_lines(since=mark) == [CLOSING]


def test_an_error_rolls_the_whole_run_back(ue, level, unreal, zel_actor, monkeypatch):
    mesh = level.box_mesh("SM_Crate")
    sources = [level.mesh_actor(mesh, location=(200 * i, 0, 0), label="Crate{}".format(i)) for i in range(5)]
    level.select(*sources)
    before = level.snapshot()
    spawned = []

    def spawn(actor_class, location, rotation):
        spawned.append(actor_class)
        return None if len(spawned) == 3 else unreal.EditorLevelLibrary.spawn_actor_from_class(actor_class, location, rotation)

    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, EditorLevelLibrary=level.Replaced(
        unreal.EditorLevelLibrary, spawn_actor_from_class=spawn)))
    mark = ue.log_mark()
    with pytest.raises(AttributeError) as raised:
        zel_actor.convertInstancestoStaticMeshActors()

    assert level.snapshot() == before
    errors = level.python_lines("Error", since=mark)
    assert errors == ["❌ 转换出错，已撤销全部改动: " + str(raised.value)]
    assert CLOSING not in level.python_lines(since=mark)
