"""Shows what the zelToolsUe plug-in put into this editor session, as log lines."""

import __main__
import unreal

unreal.log("[Sample] zelToolsUe 已加载，Python 别名：")
for alias in ("zelEditor", "zelActor", "zelTex", "zelMat"):
    module = getattr(__main__, alias, None)
    unreal.log("[Sample]   {0} -> {1}".format(alias, module.__name__ if module else "（尚未提供）"))

unreal.log("[Sample] 反射给 Python 的类型：")
for name in ("ZelLayerCtxMenuLibrary", "ZelLayerCtxMenuEntry", "ZelFbxExportDialogArgs", "ZelFbxExportDialogResult"):
    unreal.log("[Sample]   unreal.{0}: {1}".format(name, "有" if hasattr(unreal, name) else "无"))

unreal.log("[Sample] 重新注册图层右键菜单条目：")
import layerCtxMenu
layerCtxMenu.register_menu()
