#!/usr/bin/env bash
# One walk through the Windows program with real input under Wine's virtual desktop:
# start, answer the start-at-login message, the icon docks in the taskbar, a click on it opens
# the menu, 显示--万年历 shows the window (a screenshot is saved), the close box hides it,
# 关闭退出程序 ends it. Then the program runs once more at 144 DPI, shows its window scaled by half
# again (screenshots of the menu and the window are saved) and ends.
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
trap 'exit 1' INT TERM HUP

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

# Saves the screen once two captures of the area "x y width height" 0.2 s apart agree (the
# window's controls have all painted; the clock's tick may change it once in a while), then
# crops the area into FILE.
capture_when_painted() {
  local file="$1" x="$2" y="$3" width="$4" height="$5" previous="" current _
  for _ in $(seq 50); do
    import -window root "$out/screen.png"
    current=$(convert "$out/screen.png" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum)
    if [ "$current" = "$previous" ]; then
      convert "$out/screen.png" -crop "${width}x${height}+${x}+${y}" +repage "$file"
      return 0
    fi
    previous="$current"
    sleep 0.2
  done
  echo "real-window walk: the screen did not settle for $file" >&2
  return 1
}

# Opens the tray menu (its picture saved as MENU_FILE), shows the window with 显示--万年历 and
# saves its picture as WINDOW_FILE; the window's geometry is left in X Y WIDTH HEIGHT.
show_calendar() {
  local menu_file="$1" window_file="$2" window
  open_tray_menu
  # shellcheck disable=SC2046
  capture_when_painted "$menu_file" $(menu_geometry)
  click_menu_item 15   # 显示--万年历, the third of 11 items and 4 separators
  wait_for "the window to show" visible "$caption"
  window=$(find_windows --onlyvisible --name "^$caption\$" | head -1)
  read -r X Y WIDTH HEIGHT < <(window_geometry "$window")
  wait_for "the calendar's green panel to be painted" shows_green_panel
  capture_when_painted "$window_file" "$X" "$Y" "$WIDTH" "$HEIGHT"
}

# The calendar panel's green (0, 128, 0) covers about 30 % of the window once painted.
shows_green_panel() {
  local green
  green=$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage png:- |
    convert - -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' -format '%[fx:int(100 * mean)]' info:)
  [ "$green" -ge 20 ]
}

quit_from_menu() {
  open_tray_menu
  click_menu_item 96   # 关闭退出程序, the last
  wait_for "the program to end" gone "$caption"
  for _ in $(seq 100); do kill -0 "$wine_pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$wine_pid" 2>/dev/null
}

show_calendar "$out/windows-menu.png" "$out/windows-calendar.png"
width_at_96=$WIDTH

# The close box sits at the right end of the title bar.
xdotool mousemove $((X + WIDTH - 14)) $((Y + 12))
sleep 0.2
xdotool click 1
wait_for "the close box to hide the window" hidden "$caption"
kill -0 "$wine_pid"
quit_from_menu

# At 144 DPI. Wine takes the DPI from the prefix's registry when a program starts; the value is
# put back as soon as the program's window exists, and on any way out of this script, so that the
# other tests of the prefix keep theirs. The taskbar was started at the earlier DPI and keeps it.
dpi_key='HKCU\Control Panel\Desktop'
# Empty when the prefix has no value (96 DPI); reg fails then.
dpi_before=$({ wine reg query "$dpi_key" /v LogPixels 2>/dev/null || true; } | awk '$1 == "LogPixels" {print $3}' | tr -d '\r')
restore_dpi() {
  if [ -n "$dpi_before" ]; then
    wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$((dpi_before))" /f >/dev/null 2>&1
  else
    wine reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}
trap 'kill "$wine_pid" 2>/dev/null || true; restore_dpi' EXIT
wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
# Registered at login by the first start, it starts straight into the tray.
wine "$program" >/dev/null 2>&1 &
wine_pid=$!
wait_for "the window at 144 DPI to start hidden" hidden "$caption"
restore_dpi

show_calendar "$out/windows-menu-144dpi.png" "$out/windows-calendar-144dpi.png"
if [ $((WIDTH * 10)) -lt $((width_at_96 * 14)) ]; then
  echo "real-window walk: at 144 DPI the window is $WIDTH pixels wide, at 96 DPI $width_at_96" >&2
  exit 1
fi
quit_from_menu
rm -f "$out/screen.png"
echo "real-window walk passed; screenshots in $out: windows-calendar.png, windows-calendar-144dpi.png and the menus"
