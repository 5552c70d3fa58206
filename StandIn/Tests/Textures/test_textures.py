"""Texture sources on disk, render targets, canvas drawing and the copy back into a texture."""
import struct

import pytest

from standin_textures import read_texture_source, unpack_pixels, write_texture

# 4x2 BGRA8: colours with alpha that is neither 0 nor 255.
PIXELS = [[(0, 0, 255, 255), (0, 255, 0, 128), (255, 0, 0, 64), (10, 20, 30, 0)],
          [(40, 50, 60, 200), (70, 80, 90, 10), (200, 100, 0, 255), (1, 2, 3, 4)]]


def draw(unreal, texture, target, blend, size=None):
    canvas, full, context = unreal.RenderingLibrary.begin_draw_canvas_to_render_target(texture, target)
    canvas.draw_texture(texture, unreal.Vector2D(0, 0), size or full, unreal.Vector2D(0, 0), unreal.Vector2D(1, 1),
                        unreal.LinearColor(1, 1, 1, 1), blend, 0.0, unreal.Vector2D(0.5, 0.5))
    unreal.RenderingLibrary.end_draw_canvas_to_render_target(texture, context)


def test_source_pixels_and_import_record_survive_save_and_load(unreal, content):
    path = write_texture(content, "/Game/T/Saved", PIXELS, source_files=("a.1001.png", "/abs/a.1002.png"))
    texture = unreal.EditorAssetLibrary.load_asset(path)
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (4, 2)
    assert texture.blueprint_get_texture_source_disk_and_memory_size()[1] == 4 * 2 * 4
    files = texture.get_editor_property("asset_import_data").extract_filenames()
    assert [f.replace("\\", "/") for f in files] == [str(content / "T" / "a.1001.png"), "/abs/a.1002.png"]
    texture.set_editor_property("lod_group", unreal.TextureGroup.TEXTUREGROUP_UI)
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    width, height, source_format, data = read_texture_source(content / "T" / "Saved.uasset")
    assert (width, height, source_format) == (4, 2, "TSF_BGRA8")
    assert unpack_pixels(data, 4, 2, "TSF_BGRA8") == PIXELS


@pytest.mark.parametrize("srgb, target_format", [(False, "RTF_RGBA8"), (True, "RTF_RGBA8_SRGB")])
def test_opaque_draw_copies_colour_and_alpha_exactly(unreal, content, srgb, target_format):
    path = write_texture(content, f"/Game/T/Opaque{int(srgb)}", PIXELS, properties=[("SRGB", "True" if srgb else "False")])
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture, 4, 2, getattr(unreal.TextureRenderTargetFormat, target_format),
                                                            unreal.LinearColor(1, 1, 1, 1), True, True)
    draw(unreal, texture, target, unreal.BlendMode.BLEND_OPAQUE)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(texture, target, texture)
    assert texture.get_editor_property("srgb") == srgb
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    _, _, source_format, data = read_texture_source(content / "T" / f"Opaque{int(srgb)}.uasset")
    assert source_format == "TSF_BGRA8"
    assert unpack_pixels(data, 4, 2, "TSF_BGRA8") == PIXELS


def test_translucent_draw_blends_over_the_clear_colour_and_takes_the_alpha(unreal, content):
    path = write_texture(content, "/Game/T/Translucent", PIXELS, properties=[("SRGB", "False")])
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture, 4, 2, unreal.TextureRenderTargetFormat.RTF_RGBA8,
                                                            unreal.LinearColor(1, 1, 1, 1), True, True)
    draw(unreal, texture, target, unreal.BlendMode.BLEND_TRANSLUCENT)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(texture, target, texture)
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    _, _, _, data = read_texture_source(content / "T" / "Translucent.uasset")
    got = unpack_pixels(data, 4, 2, "TSF_BGRA8")
    for row, want_row in zip(got, PIXELS):
        for (b, g, r, a), (wb, wg, wr, wa) in zip(row, want_row):
            alpha = wa / 255
            assert (b, g, r) == tuple(round((c / 255 * alpha + (1 - alpha)) * 255) for c in (wb, wg, wr))
            assert a == round((1 - alpha) * 255)


def test_half_float_source_keeps_its_values_through_a_half_float_target(unreal, content):
    values = [[(0.1234, -2.5, 3.75, 0.5), (100.0, 0.0, 1.0, 1.0)]]
    path = write_texture(content, "/Game/T/Hdr", values, source_format="TSF_RGBA16F")
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture, 2, 1)
    assert target.get_editor_property("render_target_format") == unreal.TextureRenderTargetFormat.RTF_RGBA16F
    draw(unreal, texture, target, unreal.BlendMode.BLEND_OPAQUE)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(texture, target, texture)
    assert texture.get_editor_property("compression_settings") == unreal.TextureCompressionSettings.TC_HDR
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    _, _, source_format, data = read_texture_source(content / "T" / "Hdr.uasset")
    expected = [[tuple(struct.unpack("<e", struct.pack("<e", v))[0] for v in p) for p in row] for row in values]
    assert (source_format, unpack_pixels(data, 2, 1, "TSF_RGBA16F")) == ("TSF_RGBA16F", expected)


def test_stretching_filters_and_the_target_takes_the_new_size(unreal, content):
    checker = [[(0, 0, 0, 255) if (x + y) % 2 else (255, 255, 255, 255) for x in range(8)] for y in range(8)]
    path = write_texture(content, "/Game/T/Checker", checker, properties=[("SRGB", "False")])
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture, 2, 4, unreal.TextureRenderTargetFormat.RTF_RGBA8)
    draw(unreal, texture, target, unreal.BlendMode.BLEND_OPAQUE)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(texture, target, texture)
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (2, 4)
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    _, _, _, data = read_texture_source(content / "T" / "Checker.uasset")
    for row in unpack_pixels(data, 2, 4, "TSF_BGRA8"):
        for b, g, r, a in row:
            assert 100 <= r <= 155 and r == g == b and a == 255


def test_render_target_exports_as_png_that_an_image_library_reads(unreal, content, tmp_path):
    from PIL import Image

    path = write_texture(content, "/Game/T/Png", PIXELS, properties=[("SRGB", "False")])
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture, 4, 2, unreal.TextureRenderTargetFormat.RTF_RGBA8)
    draw(unreal, texture, target, unreal.BlendMode.BLEND_OPAQUE)
    unreal.RenderingLibrary.export_render_target(texture, target, str(tmp_path), "out.png")
    image = Image.open(tmp_path / "out.png").convert("RGBA")
    assert image.size == (4, 2)
    assert [image.getpixel((x, y)) for y in range(2) for x in range(4)] == [(r, g, b, a) for row in PIXELS for (b, g, r, a) in row]


def test_render_target_defaults_are_the_engines(unreal, content):
    path = write_texture(content, "/Game/T/Defaults", PIXELS)
    texture = unreal.EditorAssetLibrary.load_asset(path)
    target = unreal.RenderingLibrary.create_render_target2d(texture)
    assert (target.size_x, target.size_y) == (256, 256)
    assert target.get_editor_property("render_target_format") == unreal.TextureRenderTargetFormat.RTF_RGBA16F
    clear = target.get_editor_property("clear_color")
    assert (clear.r, clear.g, clear.b, clear.a) == (0, 0, 0, 1)
    assert not target.get_editor_property("auto_generate_mips") and not target.get_editor_property("can_create_uav")
    # draw_texture's defaults: the whole texture, white, translucent.
    target = unreal.RenderingLibrary.create_render_target2d(texture, 4, 2, unreal.TextureRenderTargetFormat.RTF_RGBA8,
                                                            unreal.LinearColor(0, 0, 0, 1))
    canvas, size, context = unreal.RenderingLibrary.begin_draw_canvas_to_render_target(texture, target)
    canvas.draw_texture(texture, unreal.Vector2D(0, 0), size, unreal.Vector2D(0, 0))
    unreal.RenderingLibrary.end_draw_canvas_to_render_target(texture, context)
    texture.set_editor_property("srgb", False)
    unreal.RenderingLibrary.convert_render_target_to_texture2d_editor_only(texture, target, texture)
    assert unreal.EditorAssetLibrary.save_asset(path, False)
    _, _, _, data = read_texture_source(content / "T" / "Defaults.uasset")
    first = unpack_pixels(data, 4, 2, "TSF_BGRA8")[0][0]
    assert first == (0, 0, 255, 0)  # opaque red over black: colour kept, alpha taken


@pytest.mark.parametrize("source, properties, built", [
    ((64, 32), (), (64, 32)),
    ((64, 32), [("MaxTextureSize", "32")], (32, 16)),
    ((64, 32), [("MaxTextureSize", "20")], (16, 8)),
    ((64, 32), [("LODBias", "1")], (32, 16)),
    ((64, 32), [("LODBias", "2"), ("MaxTextureSize", "32")], (8, 4)),
    ((4, 1), [("LODBias", "5")], (1, 1)),  # never below one pixel
    ((1, 4), [("LODBias", "5")], (1, 1)),
])
def test_built_size_follows_maximum_texture_size_and_lod_bias_but_the_source_keeps_its_own(unreal, content, source, properties, built):
    width, height = source
    name = "Built_" + "_".join(f"{key}{value}" for key, value in properties) + f"_{width}x{height}"
    path = write_texture(content, f"/Game/T/{name}", bytes(width * height * 4), properties=properties, size=source)
    texture = unreal.EditorAssetLibrary.load_asset(path)
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == built
    assert texture.blueprint_get_texture_source_disk_and_memory_size()[1] == width * height * 4
    data = unreal.AssetRegistryHelpers.create_asset_data(texture)
    assert data.get_tag_value("Dimensions") == f"{width}x{height}"
    assert data.get_tag_value("NoSuchTag") is None
    # Searchable properties are tags as well; the others are not.
    assert data.get_tag_value("SRGB") == "True" and data.get_tag_value("AdjustBrightness") is None
    assert str(data.asset_name) == name and str(data.package_path) == "/Game/T"


def test_a_texture_without_source_pixels_has_no_size(unreal, content):
    texture = unreal.EditorAssetLibrary.load_asset(write_texture(content, "/Game/T/Empty", [], properties=[("LODBias", "1")]))
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (0, 0)


def test_changing_the_build_settings_changes_the_built_size_at_once(unreal, content):
    texture = unreal.EditorAssetLibrary.load_asset(write_texture(content, "/Game/T/Live", bytes(16 * 16 * 4), size=(16, 16)))
    texture.set_editor_property("max_texture_size", 8)
    assert texture.blueprint_get_size_x() == 8
    texture.lod_bias = 1
    assert (texture.blueprint_get_size_x(), texture.blueprint_get_size_y()) == (4, 4)
    assert unreal.AssetRegistryHelpers.create_asset_data(texture).get_tag_value("Dimensions") == "16x16"


def test_virtual_texture_streaming_is_read_only_as_an_attribute(unreal, content):
    texture = unreal.EditorAssetLibrary.load_asset(write_texture(content, "/Game/T/Vt", PIXELS))
    assert texture.virtual_texture_streaming is False
    with pytest.raises(Exception):
        texture.virtual_texture_streaming = True
    texture.set_editor_property("virtual_texture_streaming", True)
    assert texture.virtual_texture_streaming is True
