#!/usr/bin/env bash
# kill -ABRT and kill -SEGV of the running window (SDL's offscreen driver), started straight
# into slot 1 with --load: each leaves a report folder whose log names the signal, whose crash
# save checks and whose journal replays; the slot stays as it was; the next start tells of it.
# Usage: crash_signals.sh GAME HEADLESS SAVETOOL WORK
set -euo pipefail
game=$1 headless=$2 savetool=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
data=$work/Quillmont/Quillmont
mkdir -p "$data"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$headless" --data-dir "$data" --seed 5 > /dev/null <<'EOF'
call GameUIManager.控制角色创建界面显示
set GameUIManager.角色创建_企业名称输入框 星辰
set GameUIManager.角色创建_企业资金选择框 1
call GameUIManager.角色创建_完成
confirm
close-notice
save 1
EOF
slot=$(md5sum < "$data/Config/save_1")

previous=""
for signal in ABRT SEGV; do
  rm -rf "$data/journal"
  "$game" --software --load 1 2> "$work/$signal.err" &
  pid=$!
  # Running once the load has started a journal of its own.
  for _ in $(seq 400); do
    grep -q '^load 1$' "$data/journal/journal.txt" 2>/dev/null && break
    sleep 0.05
  done
  grep -q '^load 1$' "$data/journal/journal.txt" || fail "the window did not load slot 1"
  sleep 0.3
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || fail "SIG$signal: exit status $status, not $expected"
  [ -z "$previous" ] || grep -qF "the last session crashed; its report: $previous" "$work/$signal.err" ||
    fail "the start after a crash did not tell of it"

  folder=$(cat "$data/crash/last-crash")
  echo "SIG$signal: $folder"
  ls "$folder"
  for f in crash.log crash.save journal.txt start.save; do [ -s "$folder/$f" ] || fail "no $f in $folder"; done
  grep -q "^fault: signal SIG$signal" "$folder/crash.log" || fail "the log does not name SIG$signal"
  grep -q '^journal (last 200 lines):$' "$folder/crash.log" || fail "the log has no journal lines"
  [ "$("$savetool" check "$folder/crash.save")" = ok ] || fail "the crash save does not load"
  "$headless" --replay "$folder" > "$work/replay.json" || fail "the journal does not replay"
  grep -q '星辰集团' "$work/replay.json" || fail "the replay has no company"
  [ "$(md5sum < "$data/Config/save_1")" = "$slot" ] || fail "slot 1 changed"
  previous=$folder
done
[ "$(find "$data/crash" -mindepth 1 -maxdepth 1 -type d | wc -l)" -eq 2 ] || fail "not one folder a crash"
echo "crash.log of the last:"
cat "$previous/crash.log"
