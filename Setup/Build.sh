#!/usr/bin/env bash
# Configures and builds the stand-in editor, the editor module, the extension modules and the
# staged plug-in folder (build/Staged/zelToolsUe), host at build/bin/UnrealEditor-Cmd.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash Setup/Setup.sh
jobs="$(nproc 2>/dev/null || echo 4)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
