#!/usr/bin/env bash
# Late-game save benchmark: our codec under Google Benchmark and Mono's BinaryFormatter
# reading and writing the same file, in one run, printed side by side.
# Usage: bench/run_save_bench.sh [BUILD_DIR] [MONO_ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-20}
work=$build/save-bench
bench=$build/bench/quillmont_bench
tool=$build/tests/qm_interop_tool

cmake --build "$build" --target quillmont_bench qm_interop_tool
rm -rf "$work" && mkdir -p "$work"

# The C# record classes and driver, generated, built and checked by the interop harness.
bash "$root/tests/interop/run.sh" setup "$work/mono" "$tool" --game "$work/game-data"

"$bench" --write-late-game-save "$work/late-game.sav" > "$work/ours-records.txt"
"$bench" --benchmark_filter='^BM_(EncodeLateGameSave|DecodeLateGameSave|WriteAndReadSlot)' \
         --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_out="$work/ours.csv" --benchmark_out_format=csv
mono "$work/mono/Driver.exe" bench "$work/late-game.sav" "$rounds" > "$work/mono.txt"

ours() {   # ours NAME: median real time of benchmark NAME, in its unit (ms)
  awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }' "$work/ours.csv"
}
value() {   # value KEY FILE: the value of a KEY=VALUE line
  sed -n "s/^$1=//p" "$2"
}

records=$(value records "$work/ours-records.txt")
if [ "$records" != "$(value records "$work/mono.txt")" ]; then
  echo "FAIL: BinaryFormatter read $(value records "$work/mono.txt") records, the file holds $records"
  exit 1
fi

echo
echo "Late-game save: $(value file_bytes "$work/mono.txt") bytes, $records records" \
     "(BinaryFormatter writes the same graph in $(value serialised_bytes "$work/mono.txt") bytes)"
printf '%-36s %12s %24s\n' "" "ours (ms)" "Mono BinaryFormatter (ms)"
printf '%-36s %12.2f %24.2f\n' "write (encode / Serialize)" "$(ours BM_EncodeLateGameSave)" "$(value serialise_ms "$work/mono.txt")"
printf '%-36s %12.2f %24.2f\n' "read (decode / Deserialize)" "$(ours BM_DecodeLateGameSave)" "$(value deserialise_ms "$work/mono.txt")"
printf '%-36s %12.2f %24s\n' "slot file written and read back" "$(ours BM_WriteAndReadSlot/real_time)" "-"
echo "(ours: median of 5 repetitions; Mono: mean of $rounds rounds after a warm-up)"
