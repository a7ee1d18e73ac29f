#!/usr/bin/env bash
# Builds the save decoder fuzz target with clang, libFuzzer, ASan and UBSan, makes the seed
# corpus from the encoder and fuzzes for a bounded time. Exits non-zero on any finding.
# Usage: fuzz/run.sh [seconds]   (default 30; QM_FUZZ_BUILD sets the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${QM_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQM_BUILD_FUZZ=ON -DQM_SANITIZE=ON -DQM_BUILD_WINDOW=OFF -DQM_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_save_decode fuzz_save_seeds

corpus=$build/fuzz/corpus
mkdir -p "$corpus"
"$build/fuzz/fuzz_save_seeds" "$corpus"
"$build/fuzz/fuzz_save_decode" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/save.dict -artifact_prefix="$build/fuzz/" -print_final_stats=1 "$corpus"
