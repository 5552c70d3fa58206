"""autoOnOffRGBA: sRGB switched on or off by keywords in the texture's name."""

import pytest

from conftest import non_texture_asset, printed, select

CASES = [
    # name, sRGB before, sRGB after
    ("T_Rock_BaseColor", False, True),
    ("T_Rock_Roughness", True, False),
    ("T_Rock_AO", True, False),
    ("T_AO_Rock", True, False),          # "t_ao_rock" holds "_ao"
    ("AO_Rock", True, True),             # "ao_rock" does not
    ("T_Rock_ORM", True, True),
    ("T_Rock_Normal", False, False),
    ("T_Wall_Mask_Diffuse", False, False),  # off wins, even after the "on" write
    ("T_Wall_Mask_Diffuse2", True, False),
    ("T_Farmstead_Wall", True, False),   # "arms" inside a word
    ("T_Glossy_Metal", True, False),
    ("T_ROCK_DIFFUSE", False, True),
    ("T_Rock_Specular", True, True),     # " specular" needs a blank, which asset names cannot hold
    ("T_Leaf_SSS", False, True),
]


def test_keywords_decide_the_flag_and_nothing_is_saved(ue, unreal, zel_tex, textures, content, capsys):
    made = [textures.make(name, 2, 2, properties=[("SRGB", str(before))]) for name, before, _ in CASES]
    cube = textures.make("T_Cube_Diffuse", 2, 2, class_path="/Script/Engine.TextureCube", properties=[("SRGB", "False")])
    files = {path: path.read_bytes() for path in (content / textures.folder).glob("*.uasset")}
    select(unreal, [*made, cube, non_texture_asset(unreal, textures)])
    printed(capsys)
    for _ in range(2):  # a second run changes nothing more
        assert zel_tex.autoOnOffRGBA() is None
        assert [(t.get_name(), t.get_editor_property("srgb")) for t in made] == [(name, after) for name, _, after in CASES]
    assert cube.get_editor_property("srgb") is False
    assert printed(capsys) == []
    assert {path: path.read_bytes() for path in files} == files


ON_KEYWORDS = ["diffuse", "basecolor", "albedo", "emissive", "subsurface", "sss", "_color"]
OFF_KEYWORDS = ["ordp", "_ao", "roughness", "mask", "orms", "arms", "metallic", "metalness", "roughness",
                "scatter", "cavity", "curvature", "displacement", "gloss", " specular", "bump", "opacity", "thickness"]


def keyword_row(keyword, switches_on):
    """A name holding the keyword and nothing else of either list, with the flag it starts from and ends with."""
    if keyword.startswith(" "):
        # Asset names hold no blank: the word alone must not match, so the flag stays.
        return "T_Rock_" + keyword.strip(), True, True
    name = "T_Rock" + ("" if keyword.startswith("_") else "_") + keyword.upper()
    return name, not switches_on, switches_on


KEYWORD_ROWS = [keyword_row(k, True) for k in ON_KEYWORDS] + [keyword_row(k, False) for k in OFF_KEYWORDS]


@pytest.mark.parametrize("name, before, after", KEYWORD_ROWS, ids=[f"{i:02d}{k.strip()}" for i, k in enumerate(ON_KEYWORDS + OFF_KEYWORDS)])
def test_each_keyword_switches_the_flag(unreal, zel_tex, textures, name, before, after):
    texture = textures.make(name, 2, 2, properties=[("SRGB", str(before))])
    select(unreal, [texture])
    zel_tex.autoOnOffRGBA()
    assert texture.get_editor_property("srgb") is after


def test_a_texture_with_the_right_flag_is_not_written(unreal, zel_tex, textures, monkeypatch):
    right = textures.make("T_Right_Roughness", 2, 2, properties=[("SRGB", "False")])
    select(unreal, [right])
    writes = []
    original = unreal.Texture2D.set_editor_property
    monkeypatch.setattr(unreal.Texture2D, "set_editor_property", lambda self, *args, **kw: writes.append(args) or original(self, *args, **kw))
    zel_tex.autoOnOffRGBA()
    assert writes == []


def test_takes_no_arguments(zel_tex):
    with pytest.raises(TypeError):
        zel_tex.autoOnOffRGBA(1)
