"""The main-menu entries under 纹理 and 材质 run the tools when clicked."""

import pytest

from conftest import select, selected_paths

TOOLS_MENU = "LevelEditor.MainMenu.zelTools"


@pytest.mark.parametrize("menu, label, members", [
    (TOOLS_MENU + ".filterTex", "选择虚拟纹理", ["vt"]),
    (TOOLS_MENU + ".filterTex", "选择二次幂纹理", ["pow"]),
    (TOOLS_MENU + ".filterTex", "选择非二次幂纹理", ["odd"]),
    (TOOLS_MENU + ".filterTexBySize", "大于512的纹理", ["pow", "odd", "vt"]),
    (TOOLS_MENU + ".filterTexBySize", "大于8192的纹理", []),
])
def test_texture_entries_select(ue, unreal, textures, menu, label, members):
    made = {"pow": textures.make("T_Pow", 512, 256, "TSF_G8"), "odd": textures.make("T_Odd", 600, 8, "TSF_G8"),
            "vt": textures.make("T_Vt", 1024, 8, "TSF_G8", properties=[("VirtualTextureStreaming", "True")])}
    select(unreal, list(made.values()))
    assert ue.click_menu_entry(menu, label)
    assert selected_paths(unreal) == [made[name].get_path_name() for name in ("pow", "odd", "vt") if name in members]


def test_srgb_entry_switches_by_name(ue, unreal, textures):
    texture = textures.make("T_Rock_Roughness", 2, 2)
    select(unreal, [texture])
    assert ue.click_menu_entry(TOOLS_MENU, "自动设置纹理srgb")
    assert texture.get_editor_property("srgb") is False


def test_material_entry_asks_before_installing(ue, unreal, content):
    ue.answer_message(unreal.AppReturnType.CANCEL)
    assert ue.click_menu_entry(TOOLS_MENU, "初始化通用材质")
    box, = ue.message_boxes()
    assert box["title"] == "材质初始化"
    assert not (content / "ZEL_Common").exists()
