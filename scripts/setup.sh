#!/usr/bin/env bash
# Installs the Debian packages the game needs (idempotent) and configures + builds it.
# Usage: scripts/setup.sh [build-dir]   (QM_CMAKE_ARGS adds options to the configure step)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libasound2-dev libimgui-dev libstb-dev libfontconfig-dev fonts-wqy-microhei fonts-font-awesome
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  mono-mcs mono-runtime clang libclang-rt-14-dev
  file desktop-file-utils appstream man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B "$build" -G Ninja ${QM_CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
