#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the plug-in. Safe to run again.
set -euo pipefail

packages=(
  cmake g++ make git
  python3.11 python3-dev python3-pytest pybind11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin fonts-wqy-microhei
  openssl curl unzip
  libstb-dev python3-pil
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
