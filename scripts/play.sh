#!/usr/bin/env bash
# Sets up, builds and starts the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/src/platform/sdl/quillmont "$@"
