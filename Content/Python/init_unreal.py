"""Start-up script of the zelToolsUe plug-in, run by the editor's Python plug-in.

Imports the menu modules, which build their menus on import, and binds the tool modules under
the aliases that the menus' command strings use, in the interpreter's global namespace.
"""

import importlib
import importlib.util
import traceback

import __main__
import unreal

MENU_MODULES = ("HeadMenu", "layerCtxMenu", "StageToolBar")

TOOL_ALIASES = (
    ("zelEditor", "zelEditor_def"),
    ("zelActor", "zelActor_def"),
    ("zelTex", "zelTex_def"),
    ("zelMat", "zelMaterail_def"),
)


def _import_if_installed(module_name):
    """Imports a module of this plug-in when it is installed; reports, and skips, one that fails."""
    if importlib.util.find_spec(module_name) is None:
        return None
    try:
        return importlib.import_module(module_name)
    except Exception:
        unreal.log_error("[zelTools] 导入 {0} 失败:\n{1}".format(module_name, traceback.format_exc()))
        return None


def _bind_tool_aliases():
    for alias, module_name in TOOL_ALIASES:
        module = _import_if_installed(module_name)
        if module is not None:
            setattr(__main__, alias, module)


_bind_tool_aliases()
for _menu_module in MENU_MODULES:
    _import_if_installed(_menu_module)
