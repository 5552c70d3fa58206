#!/usr/bin/env bash
# Sets up, builds and runs the plug-in in the stand-in editor on the sample project; the log
# goes to standard output. Extra arguments are passed to the editor.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash Setup/Build.sh
exec build/bin/UnrealEditor-Cmd "$root/Samples/SampleProject/SampleProject.uproject" \
  -PluginDir="$root/build/Staged" \
  -ExecutePythonScript="$root/Samples/SampleProject/Scripts/ShowPlugin.py" \
  -unattended -stdout "$@"
