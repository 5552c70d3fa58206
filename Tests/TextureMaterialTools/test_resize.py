"""reduceTexture: each selected 2D texture resampled in place, its settings restored, saved."""

import struct

import pytest

from conftest import non_texture_asset, printed, select

# The sixteen settings, each set away from its default, as (property, value name or value).
SETTINGS = [
    ("srgb", False),
    ("composite_texture_mode", ("CompositeTextureMode", "CTM_NORMAL_ROUGHNESS_TO_GREEN")),
    ("mip_gen_settings", ("TextureMipGenSettings", "TMGS_SHARPEN4")),
    ("lod_group", ("TextureGroup", "TEXTUREGROUP_WORLD_NORMAL_MAP")),
    ("filter", ("TextureFilter", "TF_NEAREST")),
    ("flip_green_channel", True),
    ("adjust_brightness", 1.25),
    ("adjust_brightness_curve", 0.75),
    ("adjust_hue", 30.0),
    ("adjust_rgb_curve", 1.5),
    ("adjust_saturation", 0.5),
    ("address_x", ("TextureAddress", "TA_CLAMP")),
    ("address_y", ("TextureAddress", "TA_MIRROR")),
    ("compression_no_alpha", True),
    ("compression_settings", ("TextureCompressionSettings", "TC_NORMALMAP")),
    ("use_legacy_gamma", True),
]


def setting_value(unreal, value):
    return getattr(getattr(unreal, value[0]), value[1]) if isinstance(value, tuple) else value


def gradient(width, height):
    """BGRA rows with every channel different and alpha varying."""
    return [[((x * 37) % 256, (y * 53) % 256, (x * y) % 256, (x * 16 + y * 3) % 256) for x in range(width)] for y in range(height)]


def test_textures_are_resampled_in_place_and_keep_their_settings(ue, unreal, zel_tex, textures, capsys):
    first = textures.make("T_First", 64, 64, pixels=[[(0, 0, 255, 255)] * 64] * 64)
    second = textures.make("T_Second", 16, 16, pixels=gradient(16, 16))
    for name, value in SETTINGS:
        first.set_editor_property(name, setting_value(unreal, value))
    other = non_texture_asset(unreal, textures)
    select(unreal, [other, first, second])
    printed(capsys)

    assert zel_tex.reduceTexture(32, 16) is None  # squeezed, not cropped
    assert printed(capsys) == [other.get_path_name() + "不是Texture2D 已经忽略"]
    for name, value in SETTINGS:
        assert first.get_editor_property(name) == setting_value(unreal, value), name
    assert (first.blueprint_get_size_x(), first.blueprint_get_size_y()) == (32, 16)
    assert textures.saved_pixels(first) == [[(0, 0, 255, 255)] * 32] * 16
    width, height, _, _ = textures.saved_source(second)
    assert (width, height) == (32, 16)


def test_enlarging_interpolates(unreal, zel_tex, textures):
    texture = textures.make("T_Grow", 2, 1, pixels=[[(0, 0, 0, 255), (0, 0, 200, 255)]],
                            properties=[("SRGB", "False"), ("AddressX", "TA_Clamp"), ("AddressY", "TA_Clamp")])
    select(unreal, [texture])
    zel_tex.reduceTexture(8, 2)
    rows = textures.saved_pixels(texture)
    reds = [pixel[2] for pixel in rows[0]]
    assert reds[0] < 40 and reds[-1] > 160 and reds == sorted(reds) and len(set(reds)) > 3


@pytest.mark.parametrize("srgb", [True, False])
def test_same_size_resize_keeps_8_bit_colour_and_alpha_exactly(unreal, zel_tex, textures, srgb):
    pixels = gradient(8, 8)
    texture = textures.make("T_Keep", 8, 8, pixels=pixels, properties=[("SRGB", str(srgb))])
    select(unreal, [texture])
    zel_tex.reduceTexture(8, 8)
    assert textures.saved_pixels(texture) == pixels
    assert texture.get_editor_property("srgb") is srgb


def test_half_float_values_above_one_survive(unreal, zel_tex, textures):
    values = [[(4.5, 0.125, -1.0, 0.25), (1000.0, 0.5, 2.0, 1.0)], [(0.0, 0.0, 0.0, 0.0), (1.0, 1.0, 1.0, 0.75)]]
    texture = textures.make("T_Hdr", 2, 2, "TSF_RGBA16F", pixels=values,
                            properties=[("CompressionSettings", "TC_HDR"), ("SRGB", "False")])
    select(unreal, [texture])
    zel_tex.reduceTexture(2, 2)
    width, height, source_format, _ = textures.saved_source(texture)
    assert source_format == "TSF_RGBA16F"
    assert textures.saved_pixels(texture) == [[tuple(struct.unpack("<e", struct.pack("<e", v))[0] for v in p) for p in row] for row in values]
    assert texture.get_editor_property("compression_settings") == unreal.TextureCompressionSettings.TC_HDR


def test_16_bit_channels_keep_their_precision(unreal, zel_tex, textures):
    values = [[(1, 65534, 32769, 12345), (65535, 0, 257, 40000)]]
    texture = textures.make("T_Sixteen", 2, 1, "TSF_RGBA16", pixels=values, properties=[("SRGB", "False")])
    select(unreal, [texture])
    zel_tex.reduceTexture(2, 1)
    _, _, source_format, _ = textures.saved_source(texture)
    assert source_format == "TSF_RGBA32F"
    got = textures.saved_pixels(texture)
    for row, want_row in zip(got, values):
        for pixel, want in zip(row, want_row):
            assert [round(channel * 65535) for channel in pixel] == list(want)


def test_a_udim_texture_is_skipped_and_the_run_goes_on(ue, unreal, zel_tex, textures, capsys):
    first = textures.make("T_A", 8, 8)
    udim = textures.make("T_Udim", 8, 8, properties=[("VirtualTextureStreaming", "True")],
                         source_files=("T_Udim.1001.png", "T_Udim.1002.png"))
    last = textures.make("T_B", 8, 8)
    udim_file = textures.content / textures.folder / "T_Udim.uasset"
    before = udim_file.read_bytes()
    select(unreal, [first, udim, last])
    printed(capsys)
    zel_tex.reduceTexture(4, 4)
    assert printed(capsys) == [udim.get_path_name() + "是多象限uv暂不支持，跳过"]
    assert textures.saved_source(first)[:2] == (4, 4)
    assert textures.saved_source(last)[:2] == (4, 4)
    assert udim_file.read_bytes() == before and udim.blueprint_get_size_x() == 8


def test_a_setting_that_cannot_be_written_back_prints_gaga_and_the_rest_are_restored(ue, unreal, zel_tex, textures, monkeypatch, capsys):
    texture = textures.make("T_Gaga", 4, 4)
    texture.set_editor_property("lod_group", unreal.TextureGroup.TEXTUREGROUP_UI)
    texture.set_editor_property("address_x", unreal.TextureAddress.TA_CLAMP)
    select(unreal, [texture])
    original = unreal.Texture2D.set_editor_property

    def refuse_lod_group(self, name, value, *rest):
        if name == "lod_group":
            raise RuntimeError("refused")
        return original(self, name, value, *rest)

    monkeypatch.setattr(unreal.Texture2D, "set_editor_property", refuse_lod_group)
    printed(capsys)
    zel_tex.reduceTexture(2, 2)
    assert printed(capsys) == ["gaga"]
    assert texture.get_editor_property("address_x") == unreal.TextureAddress.TA_CLAMP
    assert textures.saved_source(texture)[:2] == (2, 2)


def test_every_texture_is_saved_even_when_not_dirty_and_an_empty_selection_does_nothing(ue, unreal, zel_tex, textures, capsys):
    texture = textures.make("T_Clean", 4, 4)
    select(unreal, [])
    printed(capsys)
    zel_tex.reduceTexture(2, 2)
    assert printed(capsys) == [] and texture.blueprint_get_size_x() == 4
    # With its file gone, the save of the run brings it back.
    package_file = textures.content / textures.folder / "T_Clean.uasset"
    package_file.unlink()
    select(unreal, [texture])
    zel_tex.reduceTexture(4, 4)
    assert package_file.exists() and textures.saved_source(texture)[:2] == (4, 4)


def test_arguments_are_checked(zel_tex):
    with pytest.raises(TypeError):
        zel_tex.reduceTexture(1)
    with pytest.raises(TypeError):
        zel_tex.reduceTexture(1, 2, 3)


def as_half(value):
    return struct.unpack("<e", struct.pack("<e", value))[0]


def as_float(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def unorm16(pixel):
    return tuple(round(channel * 65535) for channel in pixel)


# Source format, compression, one source pixel, the format the resize writes, what a saved pixel reads back as.
PRECISIONS = [
    ("TSF_BGRA8", "TC_Default", (10, 20, 30, 200), "TSF_BGRA8", lambda p: p),
    ("TSF_G8", "TC_Grayscale", 77, "TSF_BGRA8", lambda p: p),
    ("TSF_RGBA16", "TC_Default", (1, 65534, 32769, 12345), "TSF_RGBA32F", unorm16),
    ("TSF_G16", "TC_Grayscale", 12345, "TSF_RGBA32F", lambda p: unorm16(p)[0]),
    ("TSF_RGBA16F", "TC_HDR", (4.5, 0.125, -1.0, 0.25), "TSF_RGBA16F", lambda p: p),
    ("TSF_R16F", "TC_HalfFloat", 4.5, "TSF_RGBA16F", lambda p: p[0]),
    ("TSF_RGBA32F", "TC_HDR_F32", (1.0001, -2.5, 1e-6, 0.75), "TSF_RGBA32F", lambda p: p),
    ("TSF_R32F", "TC_SingleFloat", 1.0001, "TSF_RGBA32F", lambda p: p[0]),
]
EXPECTED = {"TSF_BGRA8": lambda p: p, "TSF_G8": lambda p: (p, p, p, 255), "TSF_RGBA16": lambda p: p, "TSF_G16": lambda p: p,
            "TSF_RGBA16F": lambda p: tuple(map(as_half, p)), "TSF_R16F": as_half,
            "TSF_RGBA32F": lambda p: tuple(map(as_float, p)), "TSF_R32F": as_float}


@pytest.mark.parametrize("limit", [(), (("MaxTextureSize", "2"),), (("LODBias", "1"),)], ids=["unlimited", "max_size_half", "lod_bias_1"])
@pytest.mark.parametrize("source_format, compression, pixel, written, read_back", PRECISIONS, ids=[row[0] for row in PRECISIONS])
def test_precision_follows_the_source_not_the_built_size(unreal, zel_tex, textures, limit, source_format, compression, pixel, written, read_back):
    texture = textures.make("T_Precision", 4, 4, source_format, pixels=[[pixel] * 4] * 4,
                            properties=[("SRGB", "False"), ("CompressionSettings", compression), *limit])
    if limit:
        assert texture.blueprint_get_size_x() == 2  # the built size is half the source's
    select(unreal, [texture])
    zel_tex.reduceTexture(4, 4)
    width, height, saved_format, _ = textures.saved_source(texture)
    assert (width, height, saved_format) == (4, 4, written)
    assert {read_back(p) for row in textures.saved_pixels(texture) for p in row} == {EXPECTED[source_format](pixel)}
