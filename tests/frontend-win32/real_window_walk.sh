#!/usr/bin/env bash
# One walk through the Windows program with real input under Wine's virtual desktop:
# start, answer the start-at-login message, the icon docks in the taskbar, a click on it opens
# the menu, 显示--万年历 shows the window (a screenshot is saved), the close box hides it,
# 关闭退出程序 ends it.
#   real_window_walk.sh QELMORA_EXE OUTPUT_FOLDER
# Runs with the environment of scripts/test-win32.sh (DISPLAY, WINEPREFIX, the locale). Pixel
# places follow the virtual desktop of 1024 x 768 that scripts/setup-wine-prefix.sh sets up.
set -euo pipefail
program="$1"
out="$2"
mkdir -p "$out"

desktop_width=1024
desktop_height=768
tray_x=$((desktop_width - 11))   # the only icon in the notification area
tray_y=$((desktop_height - 11))
caption="Qelmora 万年历  v2.1  2012.03.08"

# Waits up to 20 s, polling every 0.1 s, for a command to succeed.
wait_for() {
  local what="$1"
  local _
  shift
  for _ in $(seq 200); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "real-window walk: timed out waiting for $what; the screen is in $out/timeout.png, its windows:" >&2
  import -window root "$out/timeout.png" 2>/dev/null || true
  xwininfo -root -tree | grep -v 'has no name' >&2 || true
  return 1
}

# Only the Wine windows of qelmora.exe count: other programs (the Linux program's tests of another
# checkout, say) may show windows of the same title on any display.
find_windows() {
  local window
  for window in $(xdotool search "$@" 2>/dev/null); do
    xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"qelmora.exe"' && echo "$window"
  done
  return 0
}
visible() { find_windows --onlyvisible --name "^$1\$" | grep -q .; }
exists() { find_windows --name "^$1\$" | grep -q .; }
hidden() { exists "$1" && ! visible "$1"; }
gone() { ! exists "$1"; }

# A window's place and size as "x y width height". xwininfo, not xdotool: xdotool counts the
# virtual desktop's offset twice.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                           /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# The open popup menu: the program's visible window without a name, as "x y width height".
menu_geometry() {
  xwininfo -root -tree | awk '/\(has no name\): \("qelmora.exe"/ {
    split($NF, offset, "+"); split($(NF-1), size, "[x+]");
    if (size[1] > 40 && size[2] > 40) { print offset[2], offset[3], size[1], size[2]; exit }
  }'
}
menu_open() { [ -n "$(menu_geometry)" ]; }

# Wine's taskbar acts on a press only after it has seen the pointer move onto the icon.
open_tray_menu() {
  for _ in 1 2 3; do
    xdotool mousemove $((tray_x - 200)) $((tray_y - 200))
    sleep 0.2
    xdotool mousemove "$tray_x" "$tray_y"
    sleep 0.2
    xdotool click 1
    if wait_for "the tray menu" menu_open; then return 0; fi
  done
  return 1
}

# Clicks the menu item at a fraction of the menu's height (items and separators differ in height).
click_menu_item() {
  local x y width height
  read -r x y width height < <(menu_geometry)
  xdotool mousemove $((x + width / 2)) $((y + height * $1 / 100))
  sleep 0.2
  xdotool click 1
}

# As on a machine that never ran the program: no start-at-login value yet.
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Qelmora /f >/dev/null 2>&1 || true
wine "$program" >/dev/null 2>&1 &
wine_pid=$!
trap 'kill "$wine_pid" 2>/dev/null || true' EXIT

# A first start: it registers at login and tells the user so before it hides into the tray.
wait_for "the start-at-login message" visible "自动启动注册"
# The box's OK button, centred at its foot, clicked once with the mouse; a key is not used: a
# Return that arrived after the box had gone would reach the calendar, where Enter opens the
# reminder editor. Only a box still open after 3 s gets another click.
box_gone() { ! visible "自动启动注册"; }
answer_message() {
  local box x y width height _
  box=$(find_windows --onlyvisible --name "^自动启动注册\$" | head -1)
  [ -z "$box" ] && return 0
  read -r x y width height < <(window_geometry "$box")
  xdotool mousemove $((x + width / 2)) $((y + height - 24))
  sleep 0.2
  xdotool click 1
  for _ in $(seq 30); do
    box_gone && return 0
    sleep 0.1
  done
  return 1
}
wait_for "the start-up message to be answered" answer_message
wait_for "the window to hide into the tray" hidden "$caption"

open_tray_menu
click_menu_item 19   # 显示--万年历, the third of 9 items and 4 separators
wait_for "the window to show" visible "$caption"
sleep 0.5   # the first paint of every control
import -window root "$out/windows-desktop.png"
window=$(find_windows --onlyvisible --name "^$caption\$" | head -1)
read -r X Y WIDTH HEIGHT < <(window_geometry "$window")
convert "$out/windows-desktop.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/windows-calendar.png"

# The close box sits at the right end of the title bar.
xdotool mousemove $((X + WIDTH - 14)) $((Y + 12))
sleep 0.2
xdotool click 1
wait_for "the close box to hide the window" hidden "$caption"
kill -0 "$wine_pid"

open_tray_menu
click_menu_item 95   # 关闭退出程序, the last
wait_for "the program to end" gone "$caption"
for _ in $(seq 100); do kill -0 "$wine_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$wine_pid" 2>/dev/null
echo "real-window walk passed; screenshot in $out/windows-calendar.png"
