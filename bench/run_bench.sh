#!/usr/bin/env bash
# Every speed figure of the busy late-game state in one run, each beside its reference:
# the save codec against Mono's BinaryFormatter (when Mono is installed), the hourly turn and
# the turn of day 1 against their floors, then a century played headless and its peak
# resident memory.
# Usage: bench/run_bench.sh [BUILD_DIR] [MONO_ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
# A fresh clone: the setup script installs the packages and builds first.
[ -f "$build/CMakeCache.txt" ] || "$root/scripts/setup.sh" "$build" > /dev/null
rounds=${2:-20}
work=$build/bench-run
bench=$build/bench/quillmont_bench
tool=$build/tests/qm_interop_tool

cmake --build "$build" --target quillmont_bench qm_interop_tool -j 6 > /dev/null
rm -rf "$work" && mkdir -p "$work"

"$bench" --write-busy-save "$work/busy.sav" > "$work/ours-records.txt"
"$bench" --benchmark_filter='^BM_(EncodeBusySave|DecodeBusySave|HourlyTurn|HourlyTurnFloor|DayOneTurn|DayOneTurnFloor)(/|$)' \
         --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_out="$work/ours.csv" --benchmark_out_format=csv > "$work/ours.txt"
# The century twice: its monthly autosaves synced to the data disk, as a player's game does,
# and into a memory-backed folder (when the machine has one), which leaves the disk's sync
# latency out of the game's own time.
"$bench" --century 100 > "$work/century.txt"
memory_folder=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  memory_folder=/dev/shm
  TMPDIR=$memory_folder "$bench" --century 100 > "$work/century-memory.txt"
fi

mono=false
if command -v mono > /dev/null && command -v mcs > /dev/null; then
  # The C# record classes and driver, generated, built and checked by the interop harness.
  bash "$root/tests/interop/run.sh" setup "$work/mono" "$tool" --game "$work/game-data" > "$work/mono-setup.txt"
  mono "$work/mono/Driver.exe" bench "$work/busy.sav" "$rounds" > "$work/mono.txt"
  mono=true
fi

ours() {   # ours NAME [SUFFIX]: median real time of benchmark NAME in its unit
  awk -F, -v name="\"$1${2:-}_median\"" '$1 == name { print $3 }' "$work/ours.csv"
}
value() {   # value KEY FILE: the value of a KEY=VALUE line
  sed -n "s/^$1=//p" "$2"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

records=$(value records "$work/ours-records.txt")
echo "Busy late-game state: $records records, a save of $(stat -c %s "$work/busy.sav") bytes"
printf '%-34s %12s %-24s %8s\n' "figure" "ours" "reference" "ratio"
row() { printf '%-34s %12s %-24s %8s\n' "$@"; }
if $mono; then
  if [ "$records" != "$(value records "$work/mono.txt")" ]; then
    echo "FAIL: BinaryFormatter read $(value records "$work/mono.txt") records, the file holds $records"
    exit 1
  fi
  w=$(ours BM_EncodeBusySave) r=$(ours BM_DecodeBusySave)
  mw=$(value serialise_ms "$work/mono.txt") mr=$(value deserialise_ms "$work/mono.txt")
  row "save write, in memory (ms)" "$(printf %.2f "$w")" "Mono $(printf %.2f "$mw")" "$(ratio "$mw" "$w")x"
  row "save read, in memory (ms)" "$(printf %.2f "$r")" "Mono $(printf %.2f "$mr")" "$(ratio "$mr" "$r")x"
else
  row "save write, in memory (ms)" "$(printf %.2f "$(ours BM_EncodeBusySave)")" "(Mono not installed)" "-"
  row "save read, in memory (ms)" "$(printf %.2f "$(ours BM_DecodeBusySave)")" "(Mono not installed)" "-"
fi
h=$(ours BM_HourlyTurn) hf=$(ours BM_HourlyTurnFloor)
row "hourly turn (us)" "$(printf %.1f "$h")" "floor $(printf %.1f "$hf")" "$(ratio "$h" "$hf")"
d=$(ours BM_DayOneTurn /real_time) df=$(ours BM_DayOneTurnFloor /real_time)
row "day 1, 00:00, autosave (ms)" "$(printf %.2f "$d")" "floor $(printf %.2f "$df")" "$(ratio "$d" "$df")"
row "$(value years "$work/century.txt") game years headless (s)" "$(printf %.1f "$(value century_s "$work/century.txt")")" "saves synced to disk" "-"
if [ -n "$memory_folder" ]; then
  row "$(value years "$work/century-memory.txt") game years headless (s)" \
      "$(printf %.1f "$(value century_s "$work/century-memory.txt")")" "saves in $memory_folder" "-"
fi
row "peak resident memory (MB)" "$(awk -v k="$(value peak_rss_kb "$work/century.txt")" 'BEGIN { printf "%.1f", k / 1024 }')" "-" "-"
echo "(ours: median of 5 repetitions; Mono: mean of $rounds rounds after a warm-up; ratios: reference / ours for the save, ours / floor for the turns)"
