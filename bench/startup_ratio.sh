#!/usr/bin/env bash
# Start-up and memory of the desktop calendar against two yardsticks built in the project, in one
# run on a private X display with a tray (trayer) that is there before the programs start, as at
# login, and a session bus of the run's own:
#   three_face_window  an empty window of the calendar's size drawing labels in its three faces
#   tray_only_startup  a Qt program with only a tray icon
# Each run starts the three programs one after the other (RUNS runs, alternating) and the medians
# are compared: the calendar's start to the first paint of its window against the face window's,
# its start to the tray icon against the tray-only program's, the tray menu's 显示--万年历 to the
# painted window once the calendar sits in the tray, and its resident memory idle in the tray
# (against the tray-only program) and after the window was shown (against the face window).
# bench/startup_probe.hpp says how each figure is taken.
# Usage: startup_ratio.sh BUILD_FOLDER [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$(cd "$1" && pwd)
runs=${2:-15}
calendar="$build/bench/qelmora_startup"
face_window="$build/bench/three_face_window"
tray_only="$build/bench/tray_only_startup"
for program in "$calendar" "$face_window" "$tray_only"; do
  [ -x "$program" ] || { echo "No $program: build the benchmarks first" >&2; exit 2; }
done
for tool in Xvfb trayer xev xprop xdotool dbus-daemon setpriv; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
# Read by wait_for, from the sourced file.
export wait_seconds=20
fail() { echo "startup_ratio.sh: $*" >&2; exit 1; }
# launch, stop, cleanup, wait_for and start_session_bus.
# shellcheck source=tests/support/private_desktop_session.sh
source "$root/tests/support/private_desktop_session.sh"
runtime=""
finish() {
  cleanup
  [ -n "$runtime" ] && rm -rf "$runtime"
}
trap finish EXIT

# -noreset: a desktop's X server does not reset between two programs.
launch Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null
wait_for "the X server" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER
start_session_bus
# The tray host announces itself with a MANAGER message to the root window; the log of the root
# window's events counts once it shows a property change made after its start.
launch xev -root -event structure -event property >"$work/events" 2>&1
event_log_records() {
  xprop -root -f _QELMORA_BENCHMARK_MARK 32c -set _QELMORA_BENCHMARK_MARK 1 &&
    grep -qF '(_QELMORA_BENCHMARK_MARK)' "$work/events"
}
wait_for "the log of the root window's events" event_log_records
launch trayer --edge bottom --align right --widthtype request --height 32 --SetDockType false --SetPartialStrut false
wait_for "trayer takes the system tray" grep -qF '(MANAGER)' "$work/events"
wait_for "trayer shows its panel" xdotool search --onlyvisible --name '^panel$'

# The runtime folder (the calendar's single-instance lock) in memory, as a session's is.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  runtime=$(mktemp -d /dev/shm/startup-ratio.XXXXXX)
else
  runtime="$work/runtime"
  mkdir "$runtime"
fi
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
# Every program sees the same scratch home: the calendar's start-at-login entry, settings and
# reminder file are read there, and nothing of the user's is touched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export QELMORA_STARTUP_BENCHMARK_HOME="$HOME"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# One run of a program: its "name value" lines go to $work/NAME-OF-FIGURE.PROGRAM, one a run.
run_once() {
  local program=$1 name start
  name=$(basename "$program")
  start=${EPOCHREALTIME/./}
  STARTUP_BENCHMARK_START_US=$start timeout 60 "$program" 2>"$work/errors" >"$work/out" ||
    fail "$name did not finish; it printed: $(cat "$work/out" "$work/errors")"
  while read -r figure value; do echo "$value" >>"$work/$figure.$name"; done <"$work/out"
}
median() { sort -n "$1" | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }
figure() { median "$work/$1.$(basename "$2")"; }

# The first runs fill the file cache and register start at login in the scratch home.
for program in "$calendar" "$face_window" "$tray_only"; do run_once "$program"; done
rm -f "$work"/*_us.* "$work"/*_kb.*
for ((run = 0; run < runs; run++)); do
  for program in "$calendar" "$face_window" "$tray_only"; do run_once "$program"; done
done

ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
line() { printf '%-50s %10s %10s %6s   %s\n' "$@"; }

echo "xcb on Xvfb with trayer, $runs alternating runs of each program, medians"
line "" "Qelmora" "yardstick" "ratio" "target"
paint=$(figure first_paint_us "$calendar") face_paint=$(figure first_paint_us "$face_window")
line "start to first paint (vs face window)" "$(ms "$paint")" "$(ms "$face_paint")" "$(ratio "$paint" "$face_paint")" "1.10 or less"
if [ -s "$work/hidden_before_first_paint_us.$(basename "$calendar")" ]; then
  echo "  (in $(wc -l <"$work/hidden_before_first_paint_us.$(basename "$calendar")") of $runs runs the calendar hid before its first paint)"
fi
tray=$(figure tray_icon_us "$calendar") tray_only_tray=$(figure tray_icon_us "$tray_only")
line "start to tray icon (vs tray-only program)" "$(ms "$tray")" "$(ms "$tray_only_tray")" "$(ratio "$tray" "$tray_only_tray")" "1.10 or less"
line "tray menu's show item to painted window" "$(ms "$(figure show_us "$calendar")")" "" "" "30 ms or less"
idle=$(figure idle_rss_kb "$calendar") tray_only_idle=$(figure idle_rss_kb "$tray_only")
line "resident idle in the tray (vs tray-only)" "$(mb "$idle")" "$(mb "$tray_only_idle")" "$(ratio "$idle" "$tray_only_idle")" "1.20 or less"
shown=$(figure shown_rss_kb "$calendar") face_shown=$(figure shown_rss_kb "$face_window")
line "resident after the window shown (vs face window)" "$(mb "$shown")" "$(mb "$face_shown")" "$(ratio "$shown" "$face_shown")" "1.20 or less"
