#!/usr/bin/env bash
# Every speed figure of the busy late-game state in one run, at 1x and at 16x side by side
# (plots, lines with their staff, venues, housing projects, loans and resource sites 16 times
# over; items, orders, lots, stocks and funds at their caps), each beside its reference: the
# save codec against Mono's BinaryFormatter (when Mono is installed), every turn against its
# floor, an hour with a screen open against the hour with none; then a game year at both
# scales, YEARS (1000) game years of the 1x state played headless, a century with its
# autosaves synced to disk, and the peak resident memory.
# Usage: bench/run_bench.sh [BUILD_DIR] [MONO_ROUNDS] [YEARS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
# A fresh clone: the setup script installs the packages and builds first.
[ -f "$build/CMakeCache.txt" ] || "$root/scripts/setup.sh" "$build" > /dev/null
rounds=${2:-20}
years=${3:-1000}
work=$build/bench-run
bench=$build/bench/quillmont_bench
tool=$build/tests/qm_interop_tool

cmake --build "$build" --target quillmont_bench qm_interop_tool -j 6 > /dev/null
rm -rf "$work" && mkdir -p "$work"

"$bench" --write-busy-save "$work/busy.sav" > "$work/ours-records.txt"
"$bench" --benchmark_filter='^BM_(EncodeBusySave|DecodeBusySave|HourlyTurn|HourlyTurnFloor|DayTurn|DayTurnFloor)/' \
         --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_out="$work/ours.csv" --benchmark_out_format=csv > "$work/ours.txt"
# A game year at each scale, and the long run of the 1x state, its monthly autosaves into a
# memory-backed folder (when the machine has one), which leaves the disk's sync latency out.
memory_folder=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then memory_folder=/dev/shm; fi
for scale in 1 16; do TMPDIR=${memory_folder:-${TMPDIR:-/tmp}} "$bench" --century 3 "$scale" > "$work/year-$scale.txt"; done
TMPDIR=${memory_folder:-${TMPDIR:-/tmp}} "$bench" --century "$years" 1 > "$work/long.txt"
# A century with its monthly autosaves synced to the data disk, as a player's game does.
"$bench" --century 100 > "$work/century.txt"

mono=false
if command -v mono > /dev/null && command -v mcs > /dev/null; then
  # The C# record classes and driver, generated, built and checked by the interop harness.
  bash "$root/tests/interop/run.sh" setup "$work/mono" "$tool" --game "$work/game-data" > "$work/mono-setup.txt"
  mono "$work/mono/Driver.exe" bench "$work/busy.sav" "$rounds" > "$work/mono.txt"
  mono=true
fi

ours() {   # ours NAME: median real time of benchmark NAME (with its arguments) in its unit
  awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }' "$work/ours.csv"
}
value() {   # value KEY FILE: the value of a KEY=VALUE line
  sed -n "s/^$1=//p" "$2"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
ratio2() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fmt() { printf "%.${2:-2}f" "$1"; }

records=$(value records "$work/ours-records.txt")
echo "Busy late-game state at 1x: $records records, a save of $(stat -c %s "$work/busy.sav") bytes"
row() { printf '%-36s %10s %10s %8s   %s\n' "$@"; }
row "figure" "1x" "16x" "16x/1x" "reference (1x; 16x)"
if $mono; then
  if [ "$records" != "$(value records "$work/mono.txt")" ]; then
    echo "FAIL: BinaryFormatter read $(value records "$work/mono.txt") records, the file holds $records"
    exit 1
  fi
  mw=$(value serialise_ms "$work/mono.txt") mr=$(value deserialise_ms "$work/mono.txt")
fi
save_row() {   # save_row LABEL BENCHMARK MONO_MS
  local a b ref="(Mono not installed)"
  a=$(ours "$2/1") b=$(ours "$2/16")
  if $mono; then ref="Mono $(fmt "$3") ms at 1x, $(ratio "$3" "$a")x slower"; fi
  row "$1" "$(fmt "$a")" "$(fmt "$b")" "$(ratio "$b" "$a")" "$ref"
}
save_row "save write, in memory (ms)" BM_EncodeBusySave "${mw:-0}"
save_row "save read, in memory (ms)" BM_DecodeBusySave "${mr:-0}"
turn_row() {   # turn_row LABEL BENCHMARK FLOOR DIGITS: a turn at both scales and against its floor;
               # @ in the names stands for the scale
  local a b fa fb
  a=$(ours "${2/@/1}") b=$(ours "${2/@/16}") fa=$(ours "${3/@/1}") fb=$(ours "${3/@/16}")
  row "$1" "$(fmt "$a" "$4")" "$(fmt "$b" "$4")" "$(ratio "$b" "$a")" "floor $(fmt "$fa" "$4"); $(fmt "$fb" "$4") = $(ratio "$a" "$fa")x; $(ratio "$b" "$fb")x"
}
turn_row "hourly turn (us)" BM_HourlyTurn/@/0 BM_HourlyTurnFloor/@ 1
screen_row() {   # screen_row LABEL SCREEN: the hour with a screen open against the hour with none
  local a b na nb
  a=$(ours "BM_HourlyTurn/1/$2") b=$(ours "BM_HourlyTurn/16/$2")
  na=$(ours BM_HourlyTurn/1/0) nb=$(ours BM_HourlyTurn/16/0)
  row "$1" "$(fmt "$a" 1)" "$(fmt "$b" 1)" "$(ratio "$b" "$a")" "no screen: $(ratio2 "$a" "$na")x; $(ratio2 "$b" "$nb")x"
}
screen_row "hour, enterprise screen open (us)" 1
screen_row "hour, a city's plots open (us)" 2
screen_row "hour, the line list open (us)" 3
turn_row "day 1, 00:00, autosave (ms)" BM_DayTurn/@/1/real_time BM_DayTurnFloor/@/1/real_time 3
turn_row "day 5, 00:00 (ms)" BM_DayTurn/@/5/real_time BM_DayTurnFloor/@/5/real_time 3
turn_row "day 10, 00:00 (ms)" BM_DayTurn/@/10/real_time BM_DayTurnFloor/@/10/real_time 3
turn_row "day 15, 00:00 (ms)" BM_DayTurn/@/15/real_time BM_DayTurnFloor/@/15/real_time 3
turn_row "day 15, every loan falls due (ms)" BM_DayTurn/@/0/real_time BM_DayTurnFloor/@/0/real_time 3
y1=$(awk -v s="$(value century_s "$work/year-1.txt")" 'BEGIN { print s / 3 }')
y16=$(awk -v s="$(value century_s "$work/year-16.txt")" 'BEGIN { print s / 3 }')
row "one game year, headless (s)" "$(fmt "$y1" 3)" "$(fmt "$y16" 3)" "$(ratio "$y16" "$y1")" "mean of 3 years, saves in ${memory_folder:-the temporary folder}"
span=$(value first_span_years "$work/long.txt")
f=$(value first_span_cpu_s "$work/long.txt") l=$(value last_span_cpu_s "$work/long.txt")
row "$(value years "$work/long.txt") game years at 1x (s)" "$(fmt "$(value century_s "$work/long.txt")" 1)" "-" "-" \
    "CPU: first $span years $(fmt "$f" 2) s, last $span $(fmt "$l" 2) s: $(awk -v f="$f" -v l="$l" 'BEGIN { printf "%+.0f", (l / f - 1) * 100 }') %"
row "100 game years at 1x (s)" "$(fmt "$(value century_s "$work/century.txt")" 1)" "-" "-" "saves synced to disk"
row "peak resident memory (MB)" "$(awk -v k="$(value peak_rss_kb "$work/century.txt")" 'BEGIN { printf "%.1f", k / 1024 }')" "$(awk -v k="$(value peak_rss_kb "$work/year-16.txt")" 'BEGIN { printf "%.1f", k / 1024 }')" "-" "1x: the century; 16x: the 3 years"
echo "(median of 5 repetitions; Mono: mean of $rounds rounds after a warm-up; floor ratios: ours / floor)"
