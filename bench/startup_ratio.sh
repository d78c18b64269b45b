#!/usr/bin/env bash
# Start-up of the desktop calendar against an empty Qt Widgets window, from process start to the
# window's first paint, measured in the same run: the median of RUNS alternating starts of each,
# and their ratio. Under a virtual X server when Xvfb is there, else on the offscreen platform.
# Usage: startup_ratio.sh BUILD_FOLDER [RUNS]
set -euo pipefail
build=$1
runs=${2:-21}
calendar="$build/bench/qelmora_startup"
empty="$build/bench/empty_app_startup"

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for ((attempt = 0; attempt < 400; attempt++)); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Milliseconds from start to exit of one run.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

"$calendar" >/dev/null 2>&1 && "$empty" >/dev/null 2>&1  # warm the file cache
for ((run = 0; run < runs; run++)); do
  elapsed "$empty" >>"$work/empty"
  elapsed "$calendar" >>"$work/calendar"
done
empty_us=$(median <"$work/empty")
calendar_us=$(median <"$work/calendar")
echo "platform: $platform, $runs runs each, medians"
echo "empty Qt Widgets window: $((empty_us / 1000)).$(printf '%03d' $((empty_us % 1000))) ms"
echo "Qelmora main window:     $((calendar_us / 1000)).$(printf '%03d' $((calendar_us % 1000))) ms"
awk -v c="$calendar_us" -v e="$empty_us" 'BEGIN { printf "ratio: %.2f (target 1.30 or less)\n", c / e }'
