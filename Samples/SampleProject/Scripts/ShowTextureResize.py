"""Boots the stand-in editor on a copy of the sample project with the staged plug-in, makes a
256x256 texture with a colour gradient and a soft alpha disc, resizes it in place to 128x64 with
zelTex.reduceTexture and writes two pictures of its pixels: before and after.

Run from the repository root after a build:
    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Samples/SampleProject/Scripts/ShowTextureResize.py [output folder]
The pictures go to build/Pictures (TextureResize-Before.png, TextureResize-After.png) unless
another folder is given.
"""

import math
import pathlib
import shutil
import sys

import ue_automation as ue
from standin_textures import write_texture

ROOT = pathlib.Path(__file__).resolve().parents[3]
SAMPLE = ROOT / "Samples" / "SampleProject"
STAGED = ROOT / "build" / "Staged"


def fixture_pixels(size=256):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            distance = math.hypot(x - size / 2, y - size / 2) / (size / 2)
            alpha = max(0, min(255, round((1.2 - distance) * 255)))
            row.append((round(255 * y / (size - 1)), 96, round(255 * x / (size - 1)), alpha))  # B, G, R, A
        rows.append(row)
    return rows


def export_picture(unreal, texture, folder, name):
    """Draws the texture 1:1 onto an 8-bit target and writes the target as a PNG."""
    world = unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
    width, height = texture.blueprint_get_size_x(), texture.blueprint_get_size_y()
    target_format = unreal.TextureRenderTargetFormat.RTF_RGBA8_SRGB if texture.get_editor_property("srgb") else unreal.TextureRenderTargetFormat.RTF_RGBA8
    target = unreal.RenderingLibrary.create_render_target2d(world, width, height, target_format, unreal.LinearColor(0, 0, 0, 0))
    canvas, size, context = unreal.RenderingLibrary.begin_draw_canvas_to_render_target(world, target)
    canvas.draw_texture(texture, unreal.Vector2D(0, 0), size, unreal.Vector2D(0, 0), unreal.Vector2D(1, 1),
                        unreal.LinearColor(1, 1, 1, 1), unreal.BlendMode.BLEND_OPAQUE)
    unreal.RenderingLibrary.end_draw_canvas_to_render_target(world, context)
    unreal.RenderingLibrary.export_render_target(world, target, str(folder), name)
    print("wrote %s (%d x %d)" % (folder / name, width, height))


def main():
    out = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build" / "Pictures"
    out.mkdir(parents=True, exist_ok=True)
    project = ROOT / "build" / "TextureResizeProject"
    shutil.rmtree(project, ignore_errors=True)
    shutil.copytree(SAMPLE, project, ignore=shutil.ignore_patterns("Saved"))
    path = write_texture(project / "Content", "/Game/Textures/T_Gradient_BaseColor", fixture_pixels())

    ue.boot(str(project / "SampleProject.uproject"), plugin_dirs=[str(STAGED)], args="-unattended")
    import unreal
    import __main__

    texture = unreal.EditorAssetLibrary.load_asset(path)
    export_picture(unreal, texture, out, "TextureResize-Before.png")
    unreal.EditorAssetLibrary.sync_browser_to_objects([path])
    __main__.zelTex.reduceTexture(128, 64)
    export_picture(unreal, texture, out, "TextureResize-After.png")
    ue.shutdown()


if __name__ == "__main__":
    main()
