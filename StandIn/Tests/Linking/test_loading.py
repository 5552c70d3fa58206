"""Module libraries export only what they mark and are loaded with local binding, as the engine's are."""

import ctypes
import os
import pathlib

import pytest

BIN = pathlib.Path(os.environ["UE_BINARIES_DIR"])


@pytest.mark.parametrize("library, symbol, exported", [
    ("libUnrealEditor-Layers.so", "_ZNK15FLayerViewModel8GetFNameEv", False),
    ("libUnrealEditor-Layers.so", "_ZN13FLayersModule13StartupModuleEv", True),
    ("libUnrealEditor-LevelEditor.so", "_ZN17LevelEditorTabIds23LevelEditorLayerBrowserE", True),
    # FActorLabelUtilities is UnrealEd's, with the cached labels as third parameter.
    ("libUnrealEditor-UnrealEd.so", "_ZN20FActorLabelUtilities19SetActorLabelUniqueEP6AActorRK7FStringPK18FCachedActorLabels", True),
    ("libUnrealEditor-Engine.so", "_ZN20FActorLabelUtilities19SetActorLabelUniqueEP6AActorRK7FString", False),
])
def test_a_library_exports_only_what_is_marked(library, symbol, exported):
    assert hasattr(ctypes.CDLL(str(BIN / library)), symbol) is exported


def test_a_module_the_manager_loads_adds_nothing_to_the_global_scope(tmp_path):
    import subprocess
    import sys

    # A fresh process that has linked none of the plug-in modules: the Python plug-in's exports are
    # reachable through its own handle only.
    script = tmp_path / "probe.py"
    script.write_text(
        "import ctypes, sys\n"
        "import standin_projects, ue_automation as ue\n"
        "ue.boot(str(standin_projects.write_project(sys.argv[1], 'Probe')), args='-unattended')\n"
        "print(hasattr(ctypes.CDLL(None), 'InitializeModule'))\n"
        "ue.shutdown()\n", encoding="utf-8")
    completed = subprocess.run([sys.executable, str(script), str(tmp_path)], capture_output=True, text=True, timeout=120)
    assert completed.returncode == 0, completed.stdout + completed.stderr
    assert completed.stdout.strip().splitlines()[-1] == "False"
