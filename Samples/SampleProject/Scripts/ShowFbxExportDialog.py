"""Boots the stand-in editor on the sample project with the staged plug-in, opens the FBX export
settings dialog with the per-layer export's options and writes two pictures of it: as it opens,
and after "开始导出" with an empty folder, showing the red error line.

Run from the repository root after a build:
    PYTHONPATH=build/bin python3 Samples/SampleProject/Scripts/ShowFbxExportDialog.py [output folder]
The pictures go to build/Pictures unless another folder is given.
"""

import pathlib
import sys

import ue_automation as ue

ROOT = pathlib.Path(__file__).resolve().parents[3]
PROJECT = ROOT / "Samples" / "SampleProject" / "SampleProject.uproject"
STAGED = ROOT / "build" / "Staged"

OPTIONS = [
    ("ascii", "ASCII 文本格式（不勾选 = 二进制 FBX）", False),
    ("level_of_detail", "导出 LOD", False),
    ("collision", "导出碰撞", False),
    ("export_morph_targets", "导出 Morph Target", True),
    ("force_front_x_axis", "强制 X 轴为正面（默认 -Y）", False),
    ("map_skeletal_motion_to_root", "骨骼运动映射到根骨骼", False),
    ("vertex_color", "导出顶点色", False),
    ("export_source_mesh", "导出原始网格（会忽略 LOD / 碰撞）", False),
    ("export_preview_mesh", "导出预览网格", False),
    ("export_local_time", "序列动画按局部时间导出", False),
]
COMPATIBILITIES = ["FBX_2011", "FBX_2012", "FBX_2013", "FBX_2014", "FBX_2016", "FBX_2018", "FBX_2019", "FBX_2020"]


def per_layer_export_args(unreal):
    args = unreal.ZelFbxExportDialogArgs()
    defaults = {key: value for key, _, value in OPTIONS}
    args.export_dir = str(ROOT / "Samples" / "SampleProject" / "Saved" / "FbxExport")
    args.compat = "FBX_2020"
    args.option_keys = [key for key, _, _ in OPTIONS]
    args.option_labels = [label for _, label, _ in OPTIONS]
    args.option_values = defaults
    args.compat_options = COMPATIBILITIES
    args.layer_count = 3
    args.default_export_dir = args.export_dir
    args.default_compat = "FBX_2020"
    args.default_option_values = defaults
    return args


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "Pictures"
    out.mkdir(parents=True, exist_ok=True)
    ue.boot(str(PROJECT), plugin_dirs=[str(STAGED)])
    import unreal

    def user(window):
        for name in ("FbxExportDialog.png", "FbxExportDialog-Error.png"):
            picture = ue.render_window(window, str(out / name))
            print("wrote %s (%d x %d)" % (picture["path"], picture["width"], picture["height"]))
            [folder_box] = ue.find_widgets(type="SEditableTextBox", root=window)
            ue.set_text(folder_box, "")
            ue.click(ue.find_widgets(type="STextBlock", text="开始导出", root=window)[0])
        ue.click(ue.find_widgets(type="STextBlock", text="取消", root=window)[0])

    ue.on_modal_window(user)
    result = unreal.ZelSlateDialogLibrary.show_fbx_export_settings_dialog(per_layer_export_args(unreal))
    errors = ue.modal_errors()
    ue.shutdown()
    if errors:
        raise errors[0]
    print("dialog closed: accepted=%s" % result.accepted)
    return 0


if __name__ == "__main__":
    sys.exit(main())
