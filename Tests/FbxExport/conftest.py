"""A copy of the sample project in an editor that is not unattended, so the FBX export settings
dialog opens and the scripted user answers it; files are read back with assimp's own tool."""

import json
import os
import pathlib
import shutil
import subprocess

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject"

LABELS = [
    "ASCII 文本格式（不勾选 = 二进制 FBX）", "导出 LOD", "导出碰撞", "导出 Morph Target", "强制 X 轴为正面（默认 -Y）",
    "骨骼运动映射到根骨骼", "导出顶点色", "导出原始网格（会忽略 LOD / 碰撞）", "导出预览网格", "序列动画按局部时间导出",
]
KEYS = [
    "ascii", "level_of_detail", "collision", "export_morph_targets", "force_front_x_axis",
    "map_skeletal_motion_to_root", "vertex_color", "export_source_mesh", "export_preview_mesh", "export_local_time",
]


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    import ue_automation

    folder = tmp_path_factory.mktemp("FbxExport") / "SampleProject"
    shutil.copytree(SAMPLE_PROJECT, folder, ignore=shutil.ignore_patterns("Saved", "Intermediate"))
    user_settings = folder.parent / "user-settings.json"
    os.environ["ZELTOOLSUE_SETTINGS"] = str(user_settings)
    assert ue_automation.boot(str(folder / "SampleProject.uproject"), plugin_dirs=[str(STAGED_DIR)]) == 0
    yield folder
    ue_automation.shutdown()


@pytest.fixture
def ue(project):
    import ue_automation

    ue_automation.reset()
    yield ue_automation
    errors = ue_automation.modal_errors(clear=True)
    if errors:
        raise errors[0]


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


def import_zel_actor(unreal):
    """zelActor_def, as init_unreal bound it in __main__."""
    import __main__

    return __main__.zelActor


@pytest.fixture(autouse=True)
def zel_actor(ue, unreal):
    return import_zel_actor(unreal)


@pytest.fixture
def tool_dir(project):
    """Saved/zelToolsUe, emptied for each test; the installation's per-user file removed."""
    folder = project / "Saved" / "zelToolsUe"
    shutil.rmtree(folder, ignore_errors=True)
    pathlib.Path(os.environ["ZELTOOLSUE_SETTINGS"]).unlink(missing_ok=True)
    yield folder
    pathlib.Path(os.environ["ZELTOOLSUE_SETTINGS"]).unlink(missing_ok=True)


def set_installation_layer_dir(folder, updater=None):
    """The per-user installation file naming the layer export's folder (and these updater keys)."""
    document = {"FbxExport": {"LayerExportDir": str(folder)}}
    if updater is not None:
        document["Updater"] = updater
    pathlib.Path(os.environ["ZELTOOLSUE_SETTINGS"]).write_text(json.dumps(document), encoding="utf-8")


class Dialog:
    """The open settings dialog as the scripted user sees it."""

    def __init__(self, ue, window):
        self.ue = ue
        self.window = window

    def _text_block(self, text):
        return self.ue.find_widgets(type="STextBlock", text=text, root=self.window)[0]

    def click(self, text):
        self.ue.click(self._text_block(text))

    def folder(self):
        [box] = self.ue.find_widgets(type="SEditableTextBox", root=self.window)
        return self.ue.widget(box)["text"]

    def set_folder(self, text):
        [box] = self.ue.find_widgets(type="SEditableTextBox", root=self.window)
        self.ue.set_text(box, text)

    def compat(self):
        [combo] = self.ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=self.window)
        return self.ue.widget(self.ue.find_widgets(type="STextBlock", root=combo)[0])["text"]

    def ticked(self):
        """The keys whose check boxes are ticked, in table order."""
        return [key for key, label in zip(KEYS, LABELS) if self.ue.widget(self.ue.widget(self._text_block(label))["parent"])["checked"]]

    def state(self):
        return self.folder(), self.compat(), self.ticked()


@pytest.fixture
def answer(ue):
    """answer(act): the next dialog is handed to act(Dialog); returns a list that gets what act returns."""
    def arrange(act):
        returned = []
        ue.on_modal_window(lambda window: returned.append(act(Dialog(ue, window))))
        return returned
    return arrange


def accept_into(folder, *ticks):
    def act(dialog):
        dialog.set_folder(str(folder))
        for label in ticks:
            dialog.click(label)
        dialog.click("开始导出")
    return act


def cancel_and_look(dialog):
    state = dialog.state()
    dialog.click("取消")
    return state


def logged(ue, verbosity=None):
    return [text for (category, verb, text) in ue.log_lines(0) if category == "LogPython" and (verbosity is None or verb == verbosity)]


def read_fbx(path):
    """The scene assimp reads from an FBX file, as assimp's own JSON dump (identical vertices joined)."""
    out = pathlib.Path(str(path) + ".json")
    subprocess.run(["assimp", "export", str(path), str(out), "-fassjson", "-jiv"], check=True, capture_output=True)
    try:
        return json.loads(out.read_text(encoding="utf-8"))
    finally:
        out.unlink()


def fbx_nodes(path):
    """{node name: (transformation, vertices of its meshes and of its children's meshes)} for the scene's top-level nodes."""
    scene = read_fbx(path)

    def vertices(node):
        own = sum(len(scene["meshes"][index]["vertices"]) // 3 for index in node.get("meshes", []))
        return own + sum(vertices(child) for child in node.get("children", []))

    return {node["name"]: (node["transformation"], vertices(node)) for node in scene["rootnode"].get("children", [])}


class World:
    """The level the exports work on, built through `unreal` and the automation module."""

    def __init__(self, ue, unreal):
        self.ue = ue
        self.unreal = unreal
        self.actors = unreal.get_editor_subsystem(unreal.EditorActorSubsystem)
        self.layers = unreal.get_editor_subsystem(unreal.LayersSubsystem)

    def box_mesh(self, name):
        """A box of eight vertices that lives in the level."""
        return self.ue.make_box_mesh(name, [-50, -50, 0], [50, 50, 100], asset=False)

    def spawn(self, mesh, label, location=(0, 0, 0), yaw=0):
        unreal = self.unreal
        actor = self.actors.spawn_actor_from_class(unreal.StaticMeshActor, unreal.Vector(*location), unreal.Rotator(roll=0, pitch=0, yaw=yaw))
        actor.static_mesh_component.set_static_mesh(mesh)
        actor.set_actor_label(label)
        return actor

    def set_layers(self, members):
        """Makes the layers (name: actors) in this order."""
        for name, actors in members.items():
            self.layers.create_layer(name)
            for actor in actors:
                self.layers.add_actor_to_layer(actor, name)

    def select_layers(self, names):
        """Selects the layers in the Layers panel, in this order."""
        assert self.ue.open_layers_panel()
        [list_view] = self.ue.find_widgets(type="SLayersListView")
        rows = [row["text"] for row in self.ue.list_rows(list_view)]
        for position, name in enumerate(names):
            assert self.ue.click_row(list_view, rows.index(name), control=position > 0)

    def select_actors(self, actors):
        self.actors.set_selected_level_actors(list(actors))

    def selected_labels(self):
        return [actor.get_actor_label() for actor in self.actors.get_selected_level_actors()]


@pytest.fixture
def world(ue, unreal):
    yield World(ue, unreal)  # reset() has emptied the level
    ue.close_layers_panel()
