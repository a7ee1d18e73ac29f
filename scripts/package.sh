#!/usr/bin/env bash
# Builds the Debian package: installs what is missing, makes a Release build of the programs
# (no tests or benchmarks) and packs it with CPack. Prints the path of the .deb.
# Usage: scripts/package.sh [build-dir]   (default build-package; QM_CMAKE_ARGS adds options)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
QM_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF ${QM_CMAKE_ARGS:-}" \
  scripts/setup.sh "$build"
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
ls "$PWD/$build"/quillmont_*.deb
