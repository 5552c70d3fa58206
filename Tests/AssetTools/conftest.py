"""A stand-in editor on a project whose path holds blanks and Chinese, with a test copy of the staged
plug-in (so the PBR list file lands in the copy) whose content has the PBR widget and a prop."""

import json
import os
import pathlib
import shutil

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_PLUGIN = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged")) / "zelToolsUe"
FIXTURE_CONTENT = pathlib.Path(__file__).resolve().parent / "Fixtures" / "Content"
WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    root = tmp_path_factory.mktemp("asset tools") / "资产 项目"
    plugin = root / "Plugins" / "zelToolsUe"
    shutil.copytree(STAGED_PLUGIN, plugin)
    shutil.copytree(FIXTURE_CONTENT, plugin / "Content", dirs_exist_ok=True)
    (root / "Content").mkdir()
    project_file = root / "AssetTools.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": "zelToolsUe", "Enabled": True}, {"Name": "PythonScriptPlugin", "Enabled": True}],
    }), encoding="utf-8")

    import ue_automation

    assert ue_automation.boot(str(project_file), args="-unattended") == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(project):
    import ue_automation

    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


@pytest.fixture
def zel_asset(ue):
    import zelAsset_def

    return zelAsset_def


@pytest.fixture
def project_dir(project):
    return project.parent


def python_lines(ue, verbosity=None, since=0):
    return [text for (category, verb, text) in ue.log_lines(since)
            if category == "LogPython" and (verbosity is None or verb == verbosity)]


def write_package(filename, package_name, extra_objects=()):
    """A saved package file holding editor utility widget Blueprints (the stand-in's text form): the
    asset named after the package, then the extra objects."""
    names = [package_name.rsplit("/", 1)[-1], *extra_objects]
    filename = pathlib.Path(filename)
    filename.parent.mkdir(parents=True, exist_ok=True)
    filename.write_text(
        f"StandInPackage 1\nPackage={package_name}\nPackageFlags=0\n" + "".join(
            f"Begin Object Class={WIDGET_BLUEPRINT} Name={name} Flags=Public|Standalone\nEnd Object\n" for name in names),
        encoding="utf-8")
    return filename


def select_assets(ue, assets):
    """Selects the assets in the Content Browser, in this order."""
    ue.set_content_browser_selection(list(assets))


class MeshMaker:
    """Saved assets for one test, each in its own package under /Game/<test>/."""

    def __init__(self, ue, unreal, project_dir, folder):
        self.ue, self.unreal, self.content, self.folder = ue, unreal, project_dir / "Content", folder

    def __call__(self, name, slots=1, hi_res=False):
        mesh = self.ue.make_box_mesh("/Game/%s/%s" % (self.folder, name), materials=[None] * slots, hi_res=hi_res)
        assert self.unreal.EditorAssetLibrary.save_loaded_asset(mesh)
        return mesh

    def material(self, name):
        material = self.ue.make_material("/Game/%s/%s" % (self.folder, name))
        assert self.unreal.EditorAssetLibrary.save_loaded_asset(material)
        return material

    def texture(self, name):
        from standin_textures import write_texture

        path = write_texture(self.content, "/Game/%s/%s" % (self.folder, name), [[(0, 0, 0, 255)]])
        return self.unreal.EditorAssetLibrary.load_asset(path)

    def package_file(self, asset):
        return pathlib.Path(self.unreal.SystemLibrary.get_system_path(asset))

    def file_bytes(self, asset):
        return self.package_file(asset).read_bytes()

    def saved(self, asset):
        """The asset as its package file holds it: loaded from a copy of the file in another folder."""
        copy_folder = "%s/Saved%d" % (self.folder, next(_copies))
        target = self.content / copy_folder / self.package_file(asset).name
        target.parent.mkdir(parents=True)
        shutil.copyfile(self.package_file(asset), target)
        return self.unreal.EditorAssetLibrary.load_asset("/Game/%s/%s" % (copy_folder, asset.get_name()))


_copies = iter(range(1, 1 << 30))
_folders = iter(range(1, 1 << 30))


@pytest.fixture
def make_mesh(ue, unreal, project_dir):
    return MeshMaker(ue, unreal, project_dir, "T%d" % next(_folders))
