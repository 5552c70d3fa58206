"""Timing of the texture tools against the bare `unreal` calls they make, as ratios in one run.

- selectPowTex(1) and filterTexBySize(512, 8192) over 10,000 selected textures, against a plain
  Python loop making the same `unreal` calls;
- in-place resizes of 4096x4096 textures (to 2048x2048), against the bare render-target calls
  (create, draw, copy back) and the same save on twin textures, the best of three each.

Run from the repository root after a build (not part of the test run):
    PYTHONPATH=build/bin:StandIn/Tests/Common python3.11 Tests/Benchmarks/TextureTools.py
"""

import math
import pathlib
import shutil
import tempfile
import time

import ue_automation as ue
from standin_projects import write_project
from standin_textures import write_texture

ROOT = pathlib.Path(__file__).resolve().parents[2]
STAGED = ROOT / "build" / "Staged"
SIZES = [(4, 4), (4, 3), (3, 4), (8, 2), (1, 1), (512, 1)]
COUNT = 10_000
RESIZES = 3  # tool and floor each resize this many fresh textures, interleaved; the best of each counts


def best_of(runs, setup, function):
    times = []
    for _ in range(runs):
        setup()
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def plain_select_pow(unreal):
    is_pow = unreal.Array(str)
    for asset in unreal.EditorUtilityLibrary.get_selected_assets():
        path = asset.get_path_name()
        try:
            x, y = asset.blueprint_get_size_x(), asset.blueprint_get_size_y()
            x_valid, y_valid = math.log2(x).is_integer(), math.log2(y).is_integer()
            if asset.virtual_texture_streaming:
                continue
            if x_valid and y_valid:
                is_pow.append(path)
        except Exception:
            pass
    unreal.EditorAssetLibrary.sync_browser_to_objects(is_pow)


def plain_filter(unreal, low, high):
    target = unreal.Array(str)
    for asset in unreal.EditorUtilityLibrary.get_selected_assets():
        if not isinstance(asset, unreal.Texture2D):
            continue
        if asset.virtual_texture_streaming and len(asset.get_editor_property("asset_import_data").extract_filenames()) > 1:
            continue
        x, y = asset.blueprint_get_size_x(), asset.blueprint_get_size_y()
        if low <= x <= high or low <= y <= high:
            target.append(asset.get_path_name())
    unreal.EditorAssetLibrary.sync_browser_to_objects(target)


def bare_resize(unreal, world, texture, width, height):
    target = unreal.RenderingLibrary.create_render_target2d(world, width, height, unreal.TextureRenderTargetFormat.RTF_RGBA8_SRGB,
                                                            unreal.LinearColor(1, 1, 1, 1), True, True)
    canvas, size, context = unreal.RenderingLibrary.begin_draw_canvas_to_render_target(world, target)
    canvas.draw_texture(texture, unreal.Vector2D(0, 0), size, unreal.Vector2D(0, 0), unreal.Vector2D(1, 1),
                        unreal.LinearColor(1, 1, 1, 1), unreal.BlendMode.BLEND_OPAQUE, 0.0, unreal.Vector2D(0.5, 0.5))
    unreal.RenderingLibrary.end_draw_canvas_to_render_target(world, context)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(world, target, texture)
    unreal.EditorAssetLibrary.save_asset(texture.get_path_name(), False)


def main():
    root = pathlib.Path(tempfile.mkdtemp(prefix="texture-bench-"))
    content = root / "Content"
    paths = [write_texture(content, f"/Game/Bench/T{i:05d}", [[(i % 256, 0, 0, 255)] * w] * h)
             for i, (w, h) in ((i, SIZES[i % len(SIZES)]) for i in range(COUNT))]
    row = bytes(value for x in range(4096) for value in (x % 256, (x * 7) % 256, 128, 255))
    large = [write_texture(content, f"/Game/Big/Large{i}", row * 4096, size=(4096, 4096)) for i in range(2 * RESIZES)]
    shutil.copytree(STAGED / "zelToolsUe", root / "Plugins" / "zelToolsUe")
    project = write_project(root, "TextureBench", ("PythonScriptPlugin", "EditorScriptingUtilities", "zelToolsUe"))
    ue.boot(str(project), args="-unattended")
    import unreal
    import zelTex_def

    for path in paths:
        unreal.EditorAssetLibrary.load_asset(path)
    unreal.EditorAssetLibrary.sync_browser_to_objects(paths)
    rows = [
        ("selectPowTex(1), 10,000 textures", lambda: zelTex_def.selectPowTex(1), lambda: plain_select_pow(unreal)),
        ("filterTexBySize(512, 8192), 10,000 textures", lambda: zelTex_def.filterTexBySize(512, 8192), lambda: plain_filter(unreal, 512, 8192)),
    ]
    select_all = lambda: unreal.EditorAssetLibrary.sync_browser_to_objects(paths)  # the tools change the selection
    for label, tool, plain in rows:
        tool_times, plain_times = [], []
        for _ in range(7):  # interleaved, so that a busy moment of the machine weighs on both
            tool_times.append(best_of(1, select_all, tool))
            plain_times.append(best_of(1, select_all, plain))
        tool_time, plain_time = min(tool_times), min(plain_times)
        print(f"{label}: tool {tool_time * 1000:.1f} ms, plain loop {plain_time * 1000:.1f} ms, ratio {tool_time / plain_time:.2f}")

    world = unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem).get_editor_world()
    tool_times, bare_times = [], []
    for tool_path, bare_path in zip(large[0::2], large[1::2]):
        bare_texture = unreal.EditorAssetLibrary.load_asset(bare_path)
        unreal.EditorAssetLibrary.load_asset(tool_path)
        unreal.EditorAssetLibrary.sync_browser_to_objects([tool_path])
        start = time.perf_counter()
        zelTex_def.reduceTexture(2048, 2048)
        tool_times.append(time.perf_counter() - start)
        start = time.perf_counter()
        bare_resize(unreal, world, bare_texture, 2048, 2048)
        bare_times.append(time.perf_counter() - start)
    tool_time, bare_time = min(tool_times), min(bare_times)
    print(f"reduceTexture 4096x4096 -> 2048x2048: tool {tool_time * 1000:.0f} ms, "
          f"bare render-target calls and save {bare_time * 1000:.0f} ms, ratio {tool_time / bare_time:.2f}")
    ue.shutdown()
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
