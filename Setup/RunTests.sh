#!/usr/bin/env bash
# Sets up, builds and runs every test (native GoogleTest and Python pytest, both through CTest).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash Setup/Build.sh
jobs="$(nproc 2>/dev/null || echo 4)"
ctest --preset default -j "$jobs" "$@"
