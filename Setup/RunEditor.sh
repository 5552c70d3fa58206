#!/usr/bin/env bash
# Sets up, builds and runs the plug-in in the stand-in editor on the sample project: first a
# session of the host with a user's script (its log on standard output), then the plug-in's UI
# read as text (menus, toolbar, Layers-panel context menu, the package link on its card), then
# two pictures of the FBX export settings dialog in build/Pictures.
# Extra arguments are passed to the host.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash Setup/Build.sh
build/bin/UnrealEditor-Cmd "$root/Samples/SampleProject/SampleProject.uproject" \
  -PluginDir="$root/build/Staged" \
  -ExecutePythonScript="$root/Samples/SampleProject/Scripts/ShowPlugin.py" \
  -unattended -stdout "$@"
PYTHONPATH="$root/build/bin" /usr/bin/python3.11 "$root/Samples/SampleProject/Scripts/ShowPluginUi.py" "$root/build/Staged"
PYTHONPATH="$root/build/bin" /usr/bin/python3.11 "$root/Samples/SampleProject/Scripts/ShowFbxExportDialog.py" "$root/build/Pictures"
