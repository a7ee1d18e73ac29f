#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")
QM_CMAKE_ARGS="-DQM_SANITIZE=ON -DQM_BUILD_WINDOW=OFF -DQM_BUILD_BENCH=OFF" scripts/setup.sh build-asan
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(nproc)" -LE nosan)
