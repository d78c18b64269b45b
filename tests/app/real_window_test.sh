#!/usr/bin/env bash
# The desktop calendar in a real X session: a virtual X server, trayer as the system tray, and
# the program driven the way a person drives it. The window shows at start and then hides; the
# tray icon docks; pressing it opens the menu; "显示--万年历" shows the window (saved as a
# screenshot); the close box hides it; a second start shows its message and exits 0 while the
# first keeps running; "关闭退出程序" ends the program with status 0. The first start registers
# start at login and says so; a double-click on a day opens the reminder editor, and a solar
# reminder saved there lands in the reminder file in GBK bytes. Home, configuration and data
# folders are temporary ones of this run: the user's own files are never touched.
# Usage: real_window_test.sh QELMORA SEND_CLOSE_REQUEST OUTPUT_FOLDER
set -euo pipefail

app=$1
send_close_request=$2
output=$3

for tool in Xvfb trayer xdotool xwininfo xev import iconv; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done

work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- program output:" >&2
  cat "$work"/*.log >&2 2>/dev/null || true
  exit 1
}

# Polls a condition every 50 ms, for at most 20 s.
wait_for() {
  local what=$1
  shift
  local attempt
  for ((attempt = 0; attempt < 400; attempt++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.05
  done
  fail "$what"
}

# A virtual X server on a display nobody uses; it writes the display's number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
started+=($!)
wait_for "the X server starts" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
# The program must find only the X11 tray, and take its lock in a folder of this run.
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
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

# Map and unmap events of the top-level windows, to see a window that shows only briefly.
xev -root -event substructure >"$work/events" 2>/dev/null &
started+=($!)
trayer --edge bottom --align right --widthtype request --height 32 --SetDockType false \
  --SetPartialStrut false >"$work/trayer.log" 2>&1 &
started+=($!)
wait_for "the tray host shows its panel" xdotool search --onlyvisible --name '^panel$'

root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
hex() { printf '0x%x' "$1"; }
is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable "$1"; }
main_window() { xdotool search --name '^Qelmora .*v2\.1' | head -n 1; }
# The tray icon is the program's window that trayer has taken in: its parent is not the root.
tray_icon() {
  local window
  for window in $(xdotool search --class qelmora); do
    if ! xwininfo -id "$window" -children | grep -q "Parent window id: $root"; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
# The menu is a viewable override-redirect window of the program that is not its tray icon.
menu_window() {
  local window
  for window in $(xdotool search --onlyvisible --class qelmora); do
    [ "$window" = "$icon" ] && continue
    if xwininfo -id "$window" | grep -q 'Override Redirect State: yes'; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
press_tray_icon() {
  local geometry x y width height
  geometry=$(xwininfo -id "$icon")
  x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")
  width=$(awk '/Width:/ { print $2 }' <<<"$geometry")
  height=$(awk '/Height:/ { print $2 }' <<<"$geometry")
  xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" click "$1"
}

"$app" >"$work/first.log" 2>&1 &
first=$!
started+=("$first")

# The first start registers start at login and says so; the start-up waits for the message.
wait_for "the first start tells that start at login is registered" \
  xdotool search --onlyvisible --name '^自动启动注册$'
registration=$(xdotool search --onlyvisible --name '^自动启动注册$' | head -n 1)
"$send_close_request" "$registration"
grep -qxF "Exec=\"$(readlink -f "$app")\"" "$autostart_entry" || fail "the autostart entry does not start the program: $(cat "$autostart_entry" 2>&1)"
echo "ok: the first start registered start at login"

wait_for "the main window is created" main_window
main=$(main_window)
wait_for "the main window is shown at start" grep -q "window $(hex "$main"), override" "$work/events"
wait_for "the main window hides after start" is_hidden "$main"
echo "ok: the window showed at start and hid"

wait_for "the tray icon docks" tray_icon
icon=$(tray_icon)
echo "ok: the tray icon docked"

press_tray_icon 1
wait_for "pressing the tray icon opens the menu" menu_window
is_hidden "$main" || fail "a press on the tray icon showed the window by itself"
echo "ok: the menu opened"
# Down twice passes 取消自动启动 and the separator: 显示--万年历.
xdotool key Down Down Return
wait_for "显示--万年历 shows the window" is_viewable "$main"
echo "ok: the menu showed the window"

# Let the window draw, then keep what it shows.
wait_for "the window is drawn" import -window "$main" "$output/qelmora-window.png"
echo "screenshot: $output/qelmora-window.png"

# A double-click on a day of the shown month opens the reminder editor. Cell 17 (third row,
# fourth column) holds a day in every month: day 17 - weekday of the 1st + 1.
first_weekday=$(date -d "$(date +%Y-%m-01)" +%w)
day=$((17 - first_weekday + 1))
solar_key=$(printf '%02d月%02d日' "$((10#$(date +%m)))" "$day")
# The cell's middle in the window: panel at (10, 10), cell at (10 + 50 * 3, 80 + 41 * 2), 48 × 39.
xdotool mousemove --window "$main" $((10 + 160 + 24)) $((10 + 162 + 19)) click --repeat 2 --delay 80 1
is_editor_shown() { xdotool search --onlyvisible --name '^提醒日，信息$'; }
wait_for "a double-click on a day opens the reminder editor" is_editor_shown
editor=$(is_editor_shown | head -n 1)
echo "ok: the double-click opened the reminder editor"
# Type a note into the memo (8, 128), choose the solar kind (RadioButton1 in the group box at
# (24, 16)) and 早 10 点提醒 (RadioButton4 at (208, 40)), then 保 存 (40, 208; 81 × 41).
note="生日 party"
xdotool mousemove --window "$editor" 60 150 click 1
xdotool type --window "$editor" --delay 30 "$note"
xdotool mousemove --window "$editor" $((24 + 16 + 8)) $((16 + 28 + 8)) click 1
xdotool mousemove --window "$editor" $((208 + 8)) $((40 + 8)) click 1
import -window "$editor" "$output/qelmora-reminder-editor.png" || true
xdotool mousemove --window "$editor" $((40 + 40)) $((208 + 20)) click 1
is_editor_hidden() { ! is_viewable "$editor"; }
wait_for "保 存 closes the editor" is_editor_hidden
expected_line=$(printf '%s=10,%s' "$solar_key" "$note" | iconv -f UTF-8 -t GBK) ||
  fail "the expected line has no GBK form"
has_saved_line() { LC_ALL=C grep -qaF -- "$expected_line" "$reminder_file"; }
wait_for "the reminder file holds $solar_key=10,$note in GBK bytes" has_saved_line
echo "ok: the reminder was saved as $solar_key=10,$note in GBK bytes"

"$send_close_request" "$main"
wait_for "the close box hides the window" is_hidden "$main"
kill -0 "$first" 2>/dev/null || fail "the close box ended the program"
echo "ok: the close box hid the window"

"$app" >"$work/second.log" 2>&1 &
second=$!
started+=("$second")
wait_for "the second start shows its message" xdotool search --onlyvisible --name '^Qelmora$'
message=$(xdotool search --onlyvisible --name '^Qelmora$' | head -n 1)
import -window "$message" "$output/qelmora-second-start.png" || true
"$send_close_request" "$message"
second_status=0
wait "$second" || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second start ended with status $second_status"
kill -0 "$first" 2>/dev/null || fail "the second start ended the first"
[ "$(tray_icon | wc -l)" -eq 1 ] || fail "the second start left a second tray icon"
echo "ok: the second start showed its message and exited 0; the first runs on"

press_tray_icon 3
wait_for "pressing the tray icon with the right button opens the menu" menu_window
# Up from no selection goes to the last item: 关闭退出程序.
xdotool key Up Return
ended() { ! kill -0 "$first" 2>/dev/null; }
wait_for "关闭退出程序 ends the program" ended
first_status=0
wait "$first" || first_status=$?
[ "$first_status" -eq 0 ] || fail "the program ended with status $first_status"
echo "ok: 关闭退出程序 ended the program with status 0"
