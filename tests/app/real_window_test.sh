#!/usr/bin/env bash
# The desktop calendar in a real X session: a virtual X server, trayer as the system tray, and
# the program driven the way a person drives it. The window shows at start and then hides; the
# tray icon docks; pressing it opens the menu; "显示--万年历" shows the window (saved as a
# screenshot, and again on a month with traditional festivals typed into the query box); the
# close box hides it; a double-click on the icon leaves the menu open; a second start shows its message and exits 0 while the
# first keeps running; "关闭退出程序" ends the program with status 0. The first start registers
# start at login and says so; a double-click on a day opens the reminder editor, and a solar
# reminder saved there lands in the reminder file in GBK bytes. Home, configuration and data
# folders are temporary ones of this run, and so is the X display: the user's own files are never
# touched, and runs in parallel do not meet.
#
# With "late-tray" as fifth argument the program starts before the tray host, as at login before
# the panel: its window stays shown while there is no tray; when the tray host comes, the icon
# docks and the window hides, and the rest runs as before.
#
# Every step waits for what it needs by polling an observable condition, never for a fixed time:
# a wait ends as soon as its condition holds, and gives up after wait_seconds saying which step
# it was and what the X server and the programs looked like then.
# Usage: real_window_test.sh QELMORA SEND_CLOSE_REQUEST BIND_KEYSYMS OUTPUT_FOLDER [late-tray]
set -euo pipefail

app=$1
send_close_request=$2
bind_keysyms=$3
output=$4
late_tray=false
mkdir -p "$output"
[ "${5:-}" = late-tray ] && late_tray=true

# The bound of every wait. A passing run never comes near it, so it may be generous: a loaded
# machine only makes the waits longer. The test's ctest TIMEOUT (tests/app/CMakeLists.txt) lies
# above the sum of all waits.
readonly wait_seconds=30

for tool in Xvfb trayer xdotool xwininfo xprop xev import identify convert iconv setpriv timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-real-window.XXXXXX")
# A timeout of ctest kills this script with SIGKILL, which runs no trap. The folder goes all the
# same: this reader reaches the end of its pipe once this shell and everything it started, which
# all hold the writing end, are gone.
exec {folder_guard}> >(exec >/dev/null 2>&1; cat; rm -rf -- "$work")

# Everything started in the background, with a name for the messages.
started=()
declare -A name_of=()
# Starts a program in the background. The kernel kills it when this shell ends, even by a SIGKILL
# that runs no trap, so nothing of a run outlives it.
launch() {
  local name=$1
  shift
  setpriv --pdeathsig KILL "$@" &
  launched=$!
  started+=("$launched")
  name_of[$launched]=$name
}
is_running() { kill -0 "$1" 2>/dev/null; }

now_us() { echo "${EPOCHREALTIME/./}"; }
readonly run_start=$(now_us)
elapsed() { local us=$(($(now_us) - run_start)); printf '%d.%02d s' $((us / 1000000)) $((us % 1000000 / 10000)); }

cleanup() {
  local i pid deadline
  # The programs first, then the tray host, the event log and the X server: reverse order.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill -TERM "${started[i]}" 2>/dev/null || true; done
  deadline=$((SECONDS + 10))
  for pid in "${started[@]}"; do
    while is_running "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# What the X server and the programs look like: for the log of a failed run.
dump_state() {
  local log
  echo "--- $(elapsed) into the run; X input focus: $(timeout 10 xdotool getwindowfocus -f 2>&1)," \
    "pointer: $(timeout 10 xdotool getmouselocation 2>&1)"
  echo "--- processes:"
  for pid in "${started[@]}"; do
    if is_running "$pid"; then echo "${name_of[$pid]} ($pid): running"; else echo "${name_of[$pid]} ($pid): ended"; fi
  done
  echo "--- windows (xwininfo -root -tree):"
  timeout 10 xwininfo -root -tree 2>&1 || true
  for log in "$work"/*.log; do
    [ -e "$log" ] || continue
    echo "--- $(basename "$log" .log) (stdout and stderr):"
    cat "$log"
  done
  echo "--- last top-level window events (xev):"
  tail -n 40 "$work/events" 2>/dev/null || true
  if [ -n "${autostart_entry:-}" ] && [ -e "$autostart_entry" ]; then
    echo "--- $autostart_entry:"
    cat "$autostart_entry"
  fi
  if [ -n "${reminder_file:-}" ] && [ -e "$reminder_file" ]; then
    echo "--- $reminder_file, read as GBK:"
    iconv -f GBK -t UTF-8 "$reminder_file" || true
    echo "--- its bytes:"
    od -A d -t x1z "$reminder_file" | head -n 40
  fi
} >&2 2>&1

fail() {
  echo "FAIL ($(elapsed) into the run): $*" >&2
  dump_state
  exit 1
}

# Programs that must keep running while a wait goes on: a wait ends at once when one has ended.
expected_running=()

# Polls a condition every 50 ms until it holds, for at most wait_seconds.
wait_for() {
  local what=$1
  shift
  local start deadline pid status
  start=$(now_us)
  deadline=$((start + wait_seconds * 1000000))
  printf 'wait: %s ... ' "$what"
  until "$@" >/dev/null 2>&1; do
    for pid in "${expected_running[@]}"; do
      if ! is_running "$pid"; then
        status=0
        wait "$pid" || status=$?
        echo
        fail "${name_of[$pid]} ended (status $status) while waiting for: $what"
      fi
    done
    if (($(now_us) > deadline)); then
      echo
      fail "timed out after $wait_seconds s waiting for: $what"
    fi
    sleep 0.05
  done
  local us=$(($(now_us) - start))
  printf 'done in %d.%02d s\n' $((us / 1000000)) $((us % 1000000 / 10000))
}

# The X server picks a display nobody uses and writes its number once it is up. -noreset: it
# keeps running as it is when its last client goes, which the short-lived probes of the waits
# below do time and again before the first lasting client comes.
launch Xvfb Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log"
xvfb=$launched
expected_running=("$xvfb")
accepts_clients() {
  grep -qx '[0-9][0-9]*' "$work/display" && DISPLAY=":$(cat "$work/display")" xprop -root _NET_SUPPORTED
}
wait_for "the X server accepts clients" accepts_clients
export DISPLAY=":$(cat "$work/display")"
# The program must find only the X11 tray, and take its lock in a folder of this run.
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME"
autostart_entry="$XDG_CONFIG_HOME/autostart/Qelmora.desktop"
reminder_file="$XDG_DATA_HOME/Qelmora/UserInfo.ini"

# A log of the top-level windows' map and unmap events, to see a window that shows only briefly,
# and of the root window's client messages, where a tray host announces itself. It counts once
# it shows a change of a root window property made after its start.
launch xev xev -root -event substructure -event structure -event property >"$work/events" 2>&1
xev=$launched
expected_running=("$xvfb" "$xev")
event_log_records() {
  xprop -root -f _QELMORA_TEST_MARK 32c -set _QELMORA_TEST_MARK 1 &&
    grep -qF '(_QELMORA_TEST_MARK)' "$work/events"
}
wait_for "the event log records root window events" event_log_records

# The tray host announces itself with a MANAGER message to the root window.
tray_is_managed() { grep -qF '(MANAGER)' "$work/events"; }
start_tray_host() {
  launch trayer trayer --edge bottom --align right --widthtype request --height 32 --SetDockType false \
    --SetPartialStrut false >"$work/trayer.log" 2>&1
  trayer=$launched
  expected_running+=("$trayer")
  wait_for "trayer takes the system tray" tray_is_managed
  wait_for "trayer shows its panel" xdotool search --onlyvisible --name '^panel$'
}
# Normally the tray is there before the program starts.
$late_tray || start_tray_host

root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
hex() { printf '0x%x' "$1"; }
is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
# Hidden: unmapped, or gone altogether (a closed message box is destroyed).
is_hidden() {
  local info
  info=$(xwininfo -id "$1" 2>&1) || grep -q "No such window" <<<"$info" || return 1
  ! grep -q 'Map State: IsViewable' <<<"$info"
}
# The viewable window of a process with a title.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" | head -n 1 | grep .; }
has_map_event() { grep -A 2 '^MapNotify event' "$work/events" | grep -qF "window $(hex "$1"),"; }
has_unmap_event() { grep -A 2 '^UnmapNotify event' "$work/events" | grep -qF "window $(hex "$1"),"; }
has_input_focus() { [ "$(xdotool getwindowfocus -f)" = "$1" ]; }
geometry_of() {
  local info
  info=$(xwininfo -id "$1") || return 1
  awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
       /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }' <<<"$info"
}

launch "first start" "$app" >"$work/first.log" 2>&1
first=$launched
expected_running+=("$first")

# The first start registers start at login and says so; the start-up waits for the message.
registration_message() { window_of "$first" '^自动启动注册$'; }
wait_for "the first start's message that start at login is registered" registration_message
registration=$(registration_message)
"$send_close_request" "$registration"
wait_for "the registration message closes" is_hidden "$registration"
expected_exec="Exec=\"$(readlink -f "$app")\""
has_autostart_entry() { grep -qxF "$expected_exec" "$autostart_entry"; }
wait_for "the autostart entry holds $expected_exec" has_autostart_entry
echo "ok: the first start registered start at login"

main_window() { xdotool search --all --pid "$first" --name '^Qelmora .*v2\.1' | head -n 1 | grep .; }
wait_for "the main window is created" main_window
main=$(main_window)
wait_for "the main window is shown at start" has_map_event "$main"
if $late_tray; then
  # Without a tray the window stays shown; the tray host comes only now.
  is_viewable "$main" || fail "the window hid although no tray could hold the program"
  has_unmap_event "$main" && fail "the window was unmapped although no tray could hold the program"
  echo "ok: without a tray the window stays shown"
  start_tray_host
fi
wait_for "the main window hides after start (unmapped)" has_unmap_event "$main"
wait_for "the main window is hidden" is_hidden "$main"
echo "ok: the window showed at start and hid"

# The tray icon is the program's window that trayer has taken in: its parent is not the root.
# It counts as docked once trayer has shown it at its size, inside the screen.
docked_icon() {
  local window x y width height
  for window in $(xdotool search --onlyvisible --pid "$first"); do
    xwininfo -id "$window" -children | grep -q "Parent window id: $root" && continue
    read -r x y width height < <(geometry_of "$window") || continue
    if ((width > 1 && height > 1 && x >= 0 && y >= 0 && x + width <= 1024 && y + height <= 768)); then
      echo "$window"
      return 0
    fi
  done
  return 1
}
wait_for "the tray icon docks in trayer" docked_icon
icon=$(docked_icon)
echo "ok: the tray icon docked"

# The pointer rests on the middle of the tray icon: trayer may still move its panel while it
# takes in the icon, so the position is checked against the icon's place after the move.
pointer_on_icon() {
  local x y width height px py
  read -r x y width height < <(geometry_of "$icon") || return 1
  xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" || return 1
  eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
  px=$X py=$Y
  read -r x y width height < <(geometry_of "$icon") || return 1
  ((px >= x && px < x + width && py >= y && py < y + height))
}
# The menu: a viewable override-redirect window of the program other than its tray icon and the
# icon's tooltip, which shows when the pointer rests on the icon.
menu_window() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$first"); do
    [ "$window" = "$icon" ] && continue
    xwininfo -id "$window" | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' && continue
    echo "$window"
    return 0
  done
  return 1
}
menu_is_closed() { ! menu_window; }

wait_for "the pointer rests on the tray icon" pointer_on_icon
xdotool click 1
wait_for "pressing the tray icon opens the menu" menu_window
is_hidden "$main" || fail "a press on the tray icon showed the window by itself"
echo "ok: the menu opened"
# The menu is open: the program takes keys for it whichever of its windows they reach. Down twice
# passes 取消自动启动 and the separator: 显示--万年历.
xdotool key Down Down Return
wait_for "显示--万年历 shows the window" is_viewable "$main"
wait_for "the menu closes" menu_is_closed
echo "ok: the menu showed the window"

# The window has drawn its calendar once a screenshot holds more than a few colours.
drawn_screenshot() {
  import -window "$1" "$2" && (($(identify -format '%k' "$2") > 16))
}
wait_for "the shown window draws the calendar" drawn_screenshot "$main" "$output/qelmora-window.png"
echo "screenshot: $output/qelmora-window.png"

# A month with traditional festivals through the query box, applied by Enter: February 2026 (除夕,
# 春节, 情人节), or February 2027 when this month is February 2026. The screenshot counts once it
# differs from this month's.
query_year=2026
[ "$(date +%Y-%m)" = 2026-02 ] && query_year=2027
# The edits in the query box at (370, 270) of the panel at (10, 10): year at (30, 20), month at
# (110, 20), both 25 high.
xdotool mousemove --window "$main" $((10 + 370 + 30 + 20)) $((10 + 270 + 20 + 12)) click 1
xdotool type --delay 30 "$query_year"
xdotool mousemove --window "$main" $((10 + 370 + 110 + 10)) $((10 + 270 + 20 + 12)) click 1
xdotool type --delay 30 "2"
xdotool key Return
# The grid alone (the panel at (10, 10), cells from (10, 80), 7 × 50 by 6 × 41), without the
# running clock: its fingerprint tells which month is shown.
grid_of() { convert "$1" -crop 350x246+20+90 +repage png:- | identify -format '%#' -; }
this_month=$(grid_of "$output/qelmora-window.png")
shows_another_month() {
  import -window "$main" "$output/qelmora-window-festivals.png" &&
    [ "$(grid_of "$output/qelmora-window-festivals.png")" != "$this_month" ]
}
wait_for "Enter in the query box shows February $query_year" shows_another_month
echo "screenshot: $output/qelmora-window-festivals.png"
# 今天 (290, 10; 70 × 30) brings today's month back.
xdotool mousemove --window "$main" $((10 + 290 + 35)) $((10 + 10 + 15)) click 1
shows_this_month() { import -window "$main" "$work/today.png" && [ "$(grid_of "$work/today.png")" = "$this_month" ]; }
wait_for "今天 shows this month again" shows_this_month
echo "ok: Enter applied the query and 今天 came back"

# A double-click on a day of the shown month opens the reminder editor. Cell 17 (third row,
# fourth column) holds a day in every month: day 17 - weekday of the 1st + 1.
first_weekday=$(date -d "$(date +%Y-%m-01)" +%w)
day=$((17 - first_weekday + 1))
solar_key=$(printf '%02d月%02d日' "$((10#$(date +%m)))" "$day")
# The cell's middle in the window: panel at (10, 10), cell at (10 + 50 * 3, 80 + 41 * 2), 48 × 39.
xdotool mousemove --window "$main" $((10 + 160 + 24)) $((10 + 162 + 19)) click --repeat 2 --delay 80 1
editor_window() { window_of "$first" '^提醒日，信息$'; }
wait_for "a double-click on a day opens the reminder editor" editor_window
editor=$(editor_window)
echo "ok: the double-click opened the reminder editor"

# Keys go to the window the program holds active, which is the editor once the program has taken
# the input focus for it. The note's characters get keys of their own first: typed by remapping a
# spare key, a slow program may read them after the key already stands for the next character.
note="生日 party"
"$bind_keysyms" "$note" || fail "the note's characters get no keys"
wait_for "the reminder editor takes the input focus" has_input_focus "$editor"
# Type a note into the memo (8, 128), choose the solar kind (RadioButton1 in the group box at
# (24, 16)) and 早 10 点提醒 (RadioButton4 at (208, 40)), then 保 存 (40, 208; 81 × 41).
xdotool mousemove --window "$editor" 60 150 click 1
xdotool type --delay 30 "$note"
xdotool mousemove --window "$editor" $((24 + 16 + 8)) $((16 + 28 + 8)) click 1
xdotool mousemove --window "$editor" $((208 + 8)) $((40 + 8)) click 1
import -window "$editor" "$output/qelmora-reminder-editor.png" || true
xdotool mousemove --window "$editor" $((40 + 40)) $((208 + 20)) click 1
wait_for "保 存 closes the editor" is_hidden "$editor"
expected_line=$(printf '%s=10,%s' "$solar_key" "$note" | iconv -f UTF-8 -t GBK) ||
  fail "the expected line has no GBK form"
has_saved_line() { LC_ALL=C grep -qaF -- "$expected_line" "$reminder_file"; }
wait_for "the reminder file holds $solar_key=10,$note in GBK bytes" has_saved_line
echo "ok: the reminder was saved as $solar_key=10,$note in GBK bytes"

"$send_close_request" "$main"
wait_for "the close box hides the window" is_hidden "$main"
is_running "$first" || fail "the close box ended the program"
echo "ok: the close box hid the window"

launch "second start" "$app" >"$work/second.log" 2>&1
second=$launched
# The second start ends by itself once its message is closed: only the others must keep running.
second_message() { window_of "$second" '^Qelmora$'; }
wait_for "the second start shows its message" second_message
message=$(second_message)
import -window "$message" "$output/qelmora-second-start.png" || true
"$send_close_request" "$message"
second_has_ended() { ! is_running "$second"; }
wait_for "the second start ends once its message is closed" second_has_ended
second_status=0
wait "$second" || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second start ended with status $second_status"
is_running "$first" || fail "the second start ended the first"
icons=0
for window in $(xdotool search --pid "$first"); do
  xwininfo -id "$window" -children | grep -q "Parent window id: $root" || icons=$((icons + 1))
done
[ "$icons" -eq 1 ] || fail "$icons tray icons after the second start"
echo "ok: the second start showed its message and exited 0; the first runs on"

# A double-click on the tray icon leaves the menu open; Escape closes it.
wait_for "the pointer rests on the tray icon" pointer_on_icon
xdotool click --repeat 2 --delay 80 1
wait_for "a double-click on the tray icon opens the menu" menu_window
# The second click's events have all arrived once the X server has answered a later request.
xdotool getmouselocation >/dev/null
menu_window >/dev/null || fail "the double-click closed the menu it opened"
xdotool key Escape
wait_for "Escape closes the menu" menu_is_closed
echo "ok: a double-click left the menu open"

wait_for "the pointer rests on the tray icon" pointer_on_icon
xdotool click 3
wait_for "pressing the tray icon with the right button opens the menu" menu_window
# Up from no selection goes to the last item: 关闭退出程序.
expected_running=("$xvfb" "$xev" "$trayer")
xdotool key Up Return
first_has_ended() { ! is_running "$first"; }
wait_for "关闭退出程序 ends the program" first_has_ended
first_status=0
wait "$first" || first_status=$?
[ "$first_status" -eq 0 ] || fail "the program ended with status $first_status"
echo "ok: 关闭退出程序 ended the program with status 0"
