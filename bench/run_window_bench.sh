#!/usr/bin/env bash
# Window figures: time to the first drawn frame, CPU time of a frame with a 200-row list
# open, resident memory. Offscreen with the software renderer; --display uses the display.
# Usage: bench/run_window_bench.sh [BUILD_DIR] [--display]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
cmake --build "$build" --target quillmont_window_bench
"$build/src/platform/sdl/quillmont_window_bench" "$@"
