#!/usr/bin/env bash
# The window started with ALSA as its sound driver (SDL's offscreen video): without a sound
# device that is one line of the game's own log and no ALSA error lines; with one, no line.
# Usage: quiet_audio.sh GAME WORK
set -euo pipefail
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa
unset DISPLAY WAYLAND_DISPLAY
"$game" --software 2> "$work/err" &
pid=$!
# Running once the journal has its first frame.
for _ in $(seq 400); do
  grep -q '^frame' "$work/Quillmont/Quillmont/journal/journal.txt" 2>/dev/null && break
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid" || true
cat "$work/err"
if grep -q 'ALSA lib' "$work/err"; then echo "FAIL: ALSA printed errors" >&2; exit 1; fi
[ "$(grep -c 'no sound device' "$work/err")" -le 1 ] || { echo "FAIL: more than one line" >&2; exit 1; }
[ "$(wc -l < "$work/err")" -le 1 ] || { echo "FAIL: more than one line on stderr" >&2; exit 1; }
