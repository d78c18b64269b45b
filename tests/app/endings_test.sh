#!/usr/bin/env bash
# The program ends whatever is open and whenever the request comes. A table of ways to end it
# (SIGTERM, as at shutdown or at the session's end; SIGINT; SIGHUP; 关闭退出程序 clicked in the tray
# menu over D-Bus) crossed with what is open at that moment: the first start's message, the message
# that another copy runs, the reminder editor, the month's list, the about box, a message box, the
# export's choice and its file dialog, nothing. For each row: the program ends within 2 s with
# status 0, the reminder file is byte for byte what it was, and the running mark is released: the
# next row's start is a first copy again (its tray item registers), and so is one more start after
# the last row.
#
# The program runs on a private virtual X server and session bus with a StatusNotifierItem watcher
# of the test's own (sni_tray.py), which is how the test opens the modal windows from the tray
# menu. Every wait is bounded polling; everything started here ends with the script.
# Usage: endings_test.sh QELMORA
set -euo pipefail

app=$(realpath "$1")
readonly wait_seconds=30
# The bound the program's end is held to, in milliseconds.
readonly end_bound_ms=2000
readonly python=/usr/bin/python3
readonly sni_tray_script="$(dirname "${BASH_SOURCE[0]}")/sni_tray.py"
sni_tray() { "$python" "$sni_tray_script" "$@"; }

for tool in dbus-daemon Xvfb xdotool setpriv sha256sum iconv "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-endings.XXXXXX")
# shellcheck source=../support/private_desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_desktop_session.sh"
trap cleanup EXIT

row="setting up"
fail() {
  echo "FAIL ($row): $*" >&2
  print_logs
  xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
  exit 1
}

start_session_bus
start_x_display 1024x768x24

use_private_home
autostart_entry="$XDG_CONFIG_HOME/autostart/Qelmora.desktop"
reminder_file="$XDG_DATA_HOME/Qelmora/UserInfo.ini"
# A source that the update refuses before it fetches anything: 更新节假日安排… then says so in a
# message box.
printf '[Calendar]\nHolidaySource=ftp://127.0.0.1/{year}.json\n' >"$XDG_CONFIG_HOME/Qelmora/Qelmora.conf"

# A reminder for tomorrow only: nothing comes up by itself. The editor's row adds today's.
write_reminders() {
  {
    printf '[提醒信息]\r\n%s=10,明天的事\r\n' "$(date -d tomorrow +%m月%d日)"
    if [ "${1:-}" = today ]; then printf '%s=10,今天的事\r\n' "$(date +%m月%d日)"; fi
  } | iconv -f UTF-8 -t GBK >"$reminder_file"
}

launch "$python" "$sni_tray_script" watcher
wait_for "the StatusNotifierWatcher on the bus" sni_tray items

items_count() { sni_tray items | wc -l; }
# Starts the program and waits until its tray item registers: it runs as the first copy.
start_program() {
  local before
  before=$(items_count)
  launch "$app"
  program=$launched
  registered_after() { [ "$(items_count)" -gt "$1" ]; }
  wait_for "the program's tray item (a first copy runs)" registered_after "$before"
  item=$(sni_tray items | tail -n 1)
}

window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" | head -n 1 | grep .; }
wait_window() { wait_for "the window $2" window_of "$1" "$2"; }

# What is open when the end comes; each opens it in the program $program, or sets up
# $target for the message of another copy.
open_first_start_message() { wait_window "$program" '^自动启动注册$'; }
open_editor() { wait_window "$program" '^提醒日，信息'; }
open_month_list() { sni_tray click "$item" 显示当月提醒; wait_window "$program" '月的提醒$'; }
open_about_box() { sni_tray click "$item" 关于; wait_window "$program" '^关于  Qelmora$'; }
open_message_box() { sni_tray click "$item" 更新节假日安排…; wait_window "$program" '^节假日安排$'; }
open_export_choice() { sni_tray click "$item" 导出提醒到日历…; wait_window "$program" '^导出提醒到日历$'; }
open_export_file_dialog() {
  open_export_choice
  # The choice's default button takes Return; the file dialog follows.
  xdotool windowfocus --sync "$(window_of "$program" '^导出提醒到日历$')" key Return
  wait_for "the export's file dialog" file_dialog_is_up
}
open_nothing() { :; }

# The export's file dialog shows under the same caption as the choice; it is told by its size.
file_dialog_is_up() {
  local window geometry
  window=$(window_of "$program" '^导出提醒到日历$') || return 1
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" != "$choice_geometry" ]
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
ended() { ! kill -0 "$1" 2>/dev/null; }

# Ends the process $target the given way, with what $2 names open, and checks how it ended.
end_and_check() {
  local way=$1 open=$2 started elapsed status=0
  # Timed from the moment the request has reached the program: for the menu, once the click's
  # D-Bus call has returned (the client's own start is not the program's time).
  case $way in
    SIGTERM | SIGINT | SIGHUP)
      started=$(now_ms)
      kill -s "${way#SIG}" "$target"
      ;;
    关闭退出程序)
      sni_tray click "$item" 关闭退出程序
      started=$(now_ms)
      ;;
  esac
  wait_for "the program to end after $way" ended "$target"
  elapsed=$(($(now_ms) - started))
  wait "$target" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  ((elapsed <= end_bound_ms)) || fail "the program took $elapsed ms to end"
  [ "$(sha256sum <"$reminder_file")" = "$reminder_sum" ] || fail "the reminder file changed"
  echo "ok: $way with $open open: status 0 after $elapsed ms, the reminder file as it was"
}

choice_geometry=""
run_row() {
  local way=$1 what=$2
  row="$way, $what"
  write_reminders "$([ "$what" = editor ] && echo today)"
  if [ "$what" = first_start_message ]; then rm -f "$autostart_entry"; else
    printf '[Desktop Entry]\nType=Application\nName=Qelmora\nExec=%s\n' "$app" >"$autostart_entry"; fi
  reminder_sum=$(sha256sum <"$reminder_file")
  start_program
  target=$program
  if [ "$what" = already_running_message ]; then
    launch "$app"
    target=$launched
    wait_window "$target" '^Qelmora$'
  else
    "open_$what"
  fi
  end_and_check "$way" "$what"
  if [ "$target" != "$program" ]; then
    kill -0 "$program" 2>/dev/null || fail "the first copy ended with the second"
    target=$program
    end_and_check SIGTERM "nothing (the first copy)"
  fi
}

# The export choice's size, so that its file dialog can be told from it.
row="measuring the export choice"
write_reminders
printf '[Desktop Entry]\nType=Application\nName=Qelmora\nExec=%s\n' "$app" >"$autostart_entry"
start_program
open_export_choice
choice_geometry=$(xdotool getwindowgeometry "$(window_of "$program" '^导出提醒到日历$')" | sed -n 's/.*Geometry: //p')
kill -TERM "$program"
wait_for "the program to end" ended "$program"

for what in nothing first_start_message already_running_message editor month_list about_box message_box \
  export_choice export_file_dialog; do
  for way in SIGTERM SIGINT SIGHUP 关闭退出程序; do
    # The message of a second copy comes before that copy has a menu.
    [ "$what" = already_running_message ] && [ "$way" = 关闭退出程序 ] && continue
    run_row "$way" "$what"
  done
done

row="a start after the last row"
start_program
echo "ok: the running mark was released: a new start runs as the first copy"
target=$program
end_and_check SIGTERM nothing
echo "endings: ok"
