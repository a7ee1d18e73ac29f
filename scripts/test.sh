#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, a bounded fuzzing run of the save
# reader, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")
fuzz/run.sh 30
QM_CMAKE_ARGS="-DQM_SANITIZE=ON -DQM_BUILD_WINDOW=OFF -DQM_BUILD_BENCH=OFF" scripts/setup.sh build-asan
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(nproc)" -LE nosan)
