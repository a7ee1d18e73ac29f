#!/usr/bin/env bash
# The long random run: builds the AddressSanitizer + UndefinedBehaviorSanitizer build (as
# scripts/test.sh does) and runs the seeded random-play test for QM_LONG_RUN_YEARS game years per
# seed (default 60; six seeds, so 360 game years), the seeds side by side. Any failed rule or
# sanitizer report fails the run.
# Usage: scripts/long_run.sh   (QM_LONG_RUN_YEARS sets the game years per seed)
set -euo pipefail
cd "$(dirname "$0")/.."
export QM_LONG_RUN_YEARS=${QM_LONG_RUN_YEARS:-60}
QM_CMAKE_ARGS="-DQM_SANITIZE=ON -DQM_BUILD_WINDOW=OFF -DQM_BUILD_BENCH=OFF" scripts/setup.sh build-asan
log=build-asan/long_run.log
start=$(date +%s)
status=0
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -V -j "$(nproc)" -R '^Seeds/MonkeyTest\.') >"$log" 2>&1 || status=$?
seeds=$(grep -E '^[0-9]+: seed [0-9]+:' "$log" | sed 's/^[0-9]*: //' || true)
echo "$seeds"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log"; then
  echo "sanitizer reports found, see $log"
  status=1
fi
years=$(echo "$seeds" | awk '{ total += $3 } END { print total + 0 }')
echo "long run: $years game years over $(echo "$seeds" | grep -c seed) seeds in $(($(date +%s) - start)) s, $([ $status -eq 0 ] && echo passed || echo FAILED; true) (log: $log)"
exit $status
