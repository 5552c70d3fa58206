"""A stand-in editor on a fresh project with a test copy of the staged plug-in whose Content holds
a parent-material library (ParentMaterial and its layerMatFun), and helpers for texture assets."""

import hashlib
import os
import pathlib
import re
import shutil

import pytest

from standin_projects import write_project
from standin_textures import read_texture_source, unpack_pixels, write_texture

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_PLUGIN = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged")) / "zelToolsUe"

MATERIAL_PARENTS = ["BaseShader_NoVT", "BaseShader_VT", "ColorGlass_simple", "Glass_NoVT", "LeafShader_NoVT",
                    "Reflection_Glass_M", "subsurfaceShader_NoVT", "subsurfaceShader_VT", "TranslucentShader_NoVT",
                    "TranslucentShader_VT", "Layer_Materials", "DecalShader_NoVT", "DecalShader_VT"]
LAYER_PARENTS = {"LayerBlend_RGB_CHANEL": "MaterialFunctionMaterialLayerBlend",
                 "layerMatFun_NoVT": "MaterialFunctionMaterialLayer", "layerMatFun_VT": "MaterialFunctionMaterialLayer"}


def write_asset(folder: pathlib.Path, name: str, class_path: str, package_root: str):
    folder.mkdir(parents=True, exist_ok=True)
    package = f"{package_root}/{name}"
    (folder / f"{name}.uasset").write_text(
        f"StandInPackage 1\nPackage={package}\nPackageFlags=0\n"
        f"Begin Object Class={class_path} Name={name} Flags=Public|Standalone|Transactional\nEnd Object\n", encoding="utf-8")


def write_parent_library(content: pathlib.Path):
    """The plug-in's parent-material library as package files (test fixtures, never shipped)."""
    for name in MATERIAL_PARENTS:
        write_asset(content / "ParentMaterial", name, "/Script/Engine.Material", "/zelToolsUe/ParentMaterial")
    for name, cls in LAYER_PARENTS.items():
        write_asset(content / "ParentMaterial" / "layerMatFun", name, f"/Script/Engine.{cls}", "/zelToolsUe/ParentMaterial/layerMatFun")


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    # A folder above the plug-in whose name begins with "Python" must not be taken for its Content/Python.
    root = tmp_path_factory.mktemp("texture tools") / "PythonWork" / "项目 Tex"
    plugin = root / "Plugins" / "zelToolsUe"
    shutil.copytree(STAGED_PLUGIN, plugin)
    write_parent_library(plugin / "Content")
    # Left out by the install: a sub-folder of ParentMaterial other than layerMatFun, a folder inside layerMatFun.
    write_asset(plugin / "Content" / "ParentMaterial" / "Extra", "M_Extra", "/Script/Engine.Material", "/zelToolsUe/ParentMaterial/Extra")
    write_asset(plugin / "Content" / "ParentMaterial" / "layerMatFun" / "Deeper", "M_Deeper", "/Script/Engine.Material",
                "/zelToolsUe/ParentMaterial/layerMatFun/Deeper")
    (root / "Content").mkdir(parents=True)
    project_file = write_project(root, "TexTools", ("zelToolsUe", "PythonScriptPlugin", "EditorScriptingUtilities"))

    import ue_automation

    # Not unattended: message boxes go to the scripted user.
    assert ue_automation.boot(str(project_file)) == 0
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
def content(project):
    return project.parent / "Content"


@pytest.fixture
def zel_tex(ue):
    import zelTex_def

    return zelTex_def


def python_lines(ue, since=0):
    """What the tools logged through unreal.log and friends."""
    return [text for (category, _, text) in ue.log_lines(since) if category == "LogPython"]


def printed(capsys):
    """What the tools printed (the editor shows it in its Output Log) since the last call."""
    return capsys.readouterr().out.splitlines()


class Textures:
    """Texture assets of the test project, made on disk and loaded."""

    def __init__(self, unreal, content, folder):
        self.unreal = unreal
        self.content = content
        self.folder = folder

    def make(self, name, width, height, source_format="TSF_BGRA8", pixels=None, properties=(), source_files=(),
             class_path="/Script/Engine.Texture2D"):
        from standin_textures import BYTES_PER_PIXEL

        package = f"/Game/{self.folder}/{name}"
        if pixels is None:
            path = write_texture(self.content, package, bytes(width * height * BYTES_PER_PIXEL[source_format]), source_format,
                                 class_path, properties, source_files, size=(width, height))
        else:
            path = write_texture(self.content, package, pixels, source_format, class_path, properties, source_files)
        return self.unreal.EditorAssetLibrary.load_asset(path)

    def saved_source(self, asset):
        package = asset.get_path_name().split(".")[0]
        return read_texture_source(self.content / (package[len("/Game/"):] + ".uasset"))

    def saved_pixels(self, asset):
        width, height, source_format, data = self.saved_source(asset)
        return unpack_pixels(data, width, height, source_format)


@pytest.fixture
def textures(unreal, content, request):
    """Textures in a folder of their own per test (a valid package name made from the test's name)."""
    name = request.node.name
    folder = re.sub(r"[^A-Za-z0-9_]", "_", name)[:60] + "_" + hashlib.sha1(name.encode("utf-8")).hexdigest()[:8]
    return Textures(unreal, content, folder)


def select(unreal, assets):
    unreal.EditorAssetLibrary.sync_browser_to_objects([asset.get_path_name() for asset in assets])


def selected_paths(unreal):
    return [asset.get_path_name() for asset in unreal.EditorUtilityLibrary.get_selected_assets()]


def non_texture_asset(unreal, textures, name="W_NotATexture"):
    """An asset of the project that is no texture (an editor utility widget Blueprint)."""
    write_asset(textures.content / textures.folder, name, "/Script/Blutility.EditorUtilityWidgetBlueprint", f"/Game/{textures.folder}")
    return unreal.EditorAssetLibrary.load_asset(f"/Game/{textures.folder}/{name}")


@pytest.fixture
def zel_mat(ue):
    import zelMaterail_def

    return zelMaterail_def


@pytest.fixture
def plugin_content(project):
    return project.parent / "Plugins" / "zelToolsUe" / "Content"
