#!/usr/bin/env bash
# Start-up of the desktop calendar against an empty Qt Widgets window, from process start to the
# window's first paint, measured in the same run: the median of RUNS alternating starts of each,
# and their ratio. Under a virtual X server when Xvfb is there, else on the offscreen platform.
# The time to exit is shown too; the teardown it adds is not start-up.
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
  case "${XDG_RUNTIME_DIR:-}" in /dev/shm/startup-ratio.*) rm -rf "$XDG_RUNTIME_DIR" ;; esac
}
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
  # -noreset: a desktop's X server does not reset between two programs. Without it the server
  # resets each time a run's program disconnects, and the next run starts while it does.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for ((attempt = 0; attempt < 400; attempt++)); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi
# The runtime folder (the calendar's single-instance lock) in memory, as a session's is.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export XDG_RUNTIME_DIR=$(mktemp -d /dev/shm/startup-ratio.XXXXXX)
else
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir "$XDG_RUNTIME_DIR"
fi
chmod 700 "$XDG_RUNTIME_DIR"
# Both programs see the same scratch home: the calendar's start-at-login entry and reminder file
# are read there, and nothing of the user's is touched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export QELMORA_STARTUP_BENCHMARK_HOME="$HOME"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# Microseconds from the start of one run to its first paint, as the program reports it (the time
# its teardown takes is left out), and from its start to its exit.
elapsed() {
  local start end first_paint
  start=${EPOCHREALTIME/./}
  first_paint=$(STARTUP_BENCHMARK_START_US=$start "$1" 2>/dev/null)
  end=${EPOCHREALTIME/./}
  echo "$first_paint" >>"$2"
  echo $((end - start)) >>"$3"
}
median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

"$calendar" >/dev/null 2>&1 && "$empty" >/dev/null 2>&1  # warm the file cache
for ((run = 0; run < runs; run++)); do
  elapsed "$empty" "$work/empty" "$work/empty-exit"
  elapsed "$calendar" "$work/calendar" "$work/calendar-exit"
done
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
empty_us=$(median <"$work/empty")
calendar_us=$(median <"$work/calendar")
echo "platform: $platform, $runs alternating runs each, medians"
echo "empty Qt Widgets window: first paint $(ms "$empty_us"), exit $(ms "$(median <"$work/empty-exit")")"
echo "Qelmora main window:     first paint $(ms "$calendar_us"), exit $(ms "$(median <"$work/calendar-exit")")"
awk -v c="$calendar_us" -v e="$empty_us" 'BEGIN { printf "ratio of the first paints: %.2f (target 1.30 or less)\n", c / e }'
