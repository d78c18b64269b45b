#!/usr/bin/env bash
# The tray menu on a StatusNotifierItem tray, as KDE Plasma, waybar or the GNOME AppIndicator
# extension show it: a watcher of the test's own (sni_tray.py, with a host registered) on a private
# session bus, a private virtual X server, and the program. The program registers its item; the
# item's menu is read over D-Bus (com.canonical.dbusmenu) with its captions, check marks, radio
# items and the 提醒方式 submenu; an activation (a host's left click) opens the same menu at the
# pointer; the event "clicked" on 显示--万年历 shows the calendar window, on
# 桌面通知 switches the delivery and keeps it in the settings, on 关闭退出程序 ends the program with
# status 0.
#
# Every step waits for its condition by bounded polling, and everything started here ends with the
# script.
# Usage: tray_dbus_menu_test.sh QELMORA
set -euo pipefail

app=$(realpath "$1")
readonly wait_seconds=30
readonly python=/usr/bin/python3
readonly sni_tray_script="$(dirname "${BASH_SOURCE[0]}")/sni_tray.py"
sni_tray() { "$python" "$sni_tray_script" "$@"; }

for tool in dbus-daemon Xvfb xdotool setpriv "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done
"$python" -c 'import gi; from gi.repository import Gio' ||
  { echo "FAIL: python3-gi is missing; scripts/install-deps.sh installs it" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-tray-dbus.XXXXXX")
# shellcheck source=../support/private_desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_desktop_session.sh"
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  print_logs
  exit 1
}

start_session_bus
start_x_display 1024x768x24

use_private_home
# Start at login already in force, so the start says nothing.
printf '[Desktop Entry]\nType=Application\nName=Qelmora\nExec=%s\n' "$app" >"$XDG_CONFIG_HOME/autostart/Qelmora.desktop"
settings="$XDG_CONFIG_HOME/Qelmora/Qelmora.conf"

# The watcher is on the bus before the program starts: Qt looks for it once.
launch "$python" "$sni_tray_script" watcher
wait_for "the StatusNotifierWatcher on the bus" sni_tray items
launch "$app"
program=$launched
item_registered() { [ -n "$(sni_tray items)" ]; }
wait_for "the program's tray item" item_registered
item=$(sni_tray items | head -n 1)
echo "ok: the program registered its item $item"

# 1. The menu as the host reads it.
expected_layout() {
  cat <<LAYOUT
取消自动启动
----
显示--万年历
----
显示当月提醒
导出提醒到日历…
----
显示传统节日 [x]
显示节假日安排 [x]
更新节假日安排…
提醒方式 >
  弹出窗口 ($1)
  桌面通知 ($2)
托盘图标显示日期 [ ]
关于
----
关闭退出程序
LAYOUT
}
# The about item's blanks are not what this test is about.
layout_is() { diff <(sni_tray layout "$item" | sed 's/^  关 于$/关于/') <(expected_layout "$1" "$2") >"$work/layout.diff"; }
wait_for "the menu over D-Bus (differences: $work/layout.diff)" layout_is x ' '
echo "ok: GetLayout lists the tray menu's items, check marks and the 提醒方式 submenu"

# 2. A left click, which hosts send as an activation: on X11 the program opens the same menu at
# the pointer, a window of its own with no caption; Escape closes it.
menu_popup() {
  local window
  for window in $(xdotool search --all --onlyvisible --pid "$program" ''); do
    [ "$(xdotool getwindowname "$window")" = qelmora ] && echo "$window"
  done | grep .
}
menu_closed() { ! menu_popup; }
sni_tray activate "$item"
wait_for "the menu opened by the activation" menu_popup
xdotool key Escape
wait_for "the menu to close" menu_closed
echo "ok: an activation (a left click) opens the menu at the pointer on X11"

# 3. 显示--万年历 shows the calendar window.
calendar_shown() { xdotool search --all --onlyvisible --pid "$program" --name '^Qelmora 万年历' | head -n 1 | grep .; }
calendar_hidden() { ! calendar_shown; }
wait_for "the main window to hide after start" calendar_hidden
sni_tray click "$item" "显示--万年历"
wait_for "the calendar window shown by 显示--万年历" calendar_shown
echo "ok: 显示--万年历 over D-Bus shows the calendar window"

# 4. 桌面通知 switches the delivery, checked in the menu and kept in the settings.
sni_tray click "$item" "桌面通知"
wait_for "桌面通知 checked in the menu" layout_is ' ' x
wait_for "the delivery kept in the settings" grep -qx 'Delivery=notification' "$settings"
echo "ok: 桌面通知 over D-Bus switches the delivery and keeps it"

# 5. 关闭退出程序 ends the program with status 0.
sni_tray click "$item" "关闭退出程序"
program_ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for "the program to end after 关闭退出程序" program_ended
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: 关闭退出程序 over D-Bus ends the program with status 0"
echo "the tray menu over D-Bus: ok"
