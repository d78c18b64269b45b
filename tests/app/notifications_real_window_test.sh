#!/usr/bin/env bash
# Reminders as desktop notifications in the real program, against a real notification server:
# dunst on a private session bus (its own dbus-daemon, which activates no service), trayer as the
# system tray and a private virtual X server. The program's clock runs through libfaketime, set
# by this script to times of today (from 08:30), so that 稍后提醒's ten minutes and the next full
# hour pass at once; nothing else is faked. Today's reminder comes up at every full hour.
#
# 1. With 桌面通知 chosen, today's reminder (the start-up check brings it up) arrives at dunst with
#    its date, its kind and its note, and with 查看 and 稍后提醒.
# 2.-3. 稍后提醒, picked in dunst's context menu, closes the notification; the same reminder comes
#    again once the clock is ten minutes on from the press, not before.
# 4.-5. 查看 opens the reminder editor and closes the notification; once the editor is closed
#    (with 关 闭, then with its close box) the periodic check runs again: the next full hour brings
#    the reminder back.
# 6. 托盘图标显示日期 on: the tray icon shows today's day number (a screenshot of the tray is
#    saved in OUTPUT_FOLDER).
# 7. With no notification service, the reminder comes up in the editor first (at a full hour
#    within a second of its due second, the figure is printed), and only after the editor is
#    closed is the user told why.
# 8.-9. With a service that never answers, and one that answers after the notifier's bound, the
#    editor comes up once the bound has passed (the figure is printed), the late notification is
#    closed again, the reminder is shown once, and the user is told after the editor.
#
# Every step waits for its condition by bounded polling, never for a fixed time, and everything
# started here ends with the script.
# Usage: notifications_real_window_test.sh QELMORA SEND_CLOSE_REQUEST OUTPUT_FOLDER
set -euo pipefail

app=$(realpath "$1")
send_close_request=$2
output=$3
mkdir -p "$output"
readonly wait_seconds=30
readonly faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

for tool in dbus-daemon dbus-send dunst dunstctl Xvfb trayer xdotool xwininfo import iconv python3 setpriv; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done
[ -e "$faketime_library" ] || { echo "FAIL: libfaketime is missing; scripts/install-deps.sh installs it" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-notify-window.XXXXXX")
# shellcheck source=../support/private_desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_desktop_session.sh"
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2; echo "displayed: $(dunstctl count displayed 2>&1) history: $(dunstctl count history 2>&1)" >&2; cat "$work/menu.txt" >&2 2>/dev/null
  print_logs
  xwininfo -root -tree >&2 2>&1 || true
  exit 1
}
# Holds until the condition has stayed false for a while: for what must not happen.
stays_false() {
  local what=$1
  shift
  local i
  for ((i = 0; i < 20; i++)); do
    if "$@" >/dev/null 2>&1; then fail "$what"; fi
    sleep 0.05
  done
}

start_session_bus

start_x_display 1024x768x24

use_private_home
# Start at login already in force, so the start says nothing.
printf '[Desktop Entry]\nType=Application\nName=Qelmora\nExec=%s\n' "$app" >"$XDG_CONFIG_HOME/autostart/Qelmora.desktop"
printf '[Reminders]\nDelivery=notification\n[Tray]\nShowDate=true\n' >"$XDG_CONFIG_HOME/Qelmora/Qelmora.conf"
readonly note='交房租 & 水电'
printf '[提醒信息]\r\n%s=00,%s\r\n' "$(date +%m月%d日)" "$note" | iconv -f UTF-8 -t GBK >"$XDG_DATA_HOME/Qelmora/UserInfo.ini"
readonly title="$(date +%Y年)$(date +%-m月%-d日) 阳历提醒"

start_dunst "stack_duplicates = false"
launch dbus-monitor "interface=org.freedesktop.Notifications" >"$work/monitor.log" 2>&1
launch trayer --edge bottom --align right --widthtype request --height 32 --SetDockType false --SetPartialStrut false \
  >"$work/trayer.log" 2>&1
wait_for "trayer shows its panel" xdotool search --onlyvisible --name '^panel$'

displayed_is() { [ "$(dunstctl count displayed)" = "$1" ]; }

# The program's clock: the real one plus the offset in this file. set_clock HH:MM:SS sets it so that
# the program's time of today is that time now.
# The real second it was set at is kept in clock_set_at.
set_clock() {
  clock_set_at=$(date +%s)
  echo "$(($(date -d "today $1" +%s) - clock_set_at))" | sed 's/^[0-9]/+&/' >"$work/clock-offset"
}
set_clock 08:30:00
start_program() {
  launch env LD_PRELOAD="$faketime_library" FAKETIME_TIMESTAMP_FILE="$work/clock-offset" FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 "$app"
  program=$launched
}
start_program >"$work/program.log" 2>&1

# 1. The start-up check's reminder as a notification.
wait_for "the reminder's notification" displayed_is 1
ours_in_history() {
  dunstctl history >"$work/history.json"
  python3 - "$work/history.json" "$title" "$note" "$1" <<'CHECK'
import html, json, sys
history = json.load(open(sys.argv[1], encoding="utf-8"))["data"][0]
ours = [e for e in history if e["appname"]["data"] == "Qelmora" and e["summary"]["data"] == sys.argv[2]
        and e["body"]["data"].split("\n")[-1] == html.escape(sys.argv[3], quote=False)]
sys.exit(0 if len(ours) == int(sys.argv[4]) else 1)
CHECK
}

# 2. 稍后提醒, picked in dunst's context menu, closes the notification; nothing new until the clock
# is ten minutes on.
printf '稍后提醒' >"$work/choice"
dunstctl context
wait_for "the notification closed after 稍后提醒" displayed_is 0
# The action reaches the program while the clock still stands where it was.
stays_false "the snoozed reminder came back at once" displayed_is 1

# 3. The snoozed reminder comes back ten minutes after the press, not before.
set_clock 08:39:00
stays_false "the snoozed reminder came back before its ten minutes" displayed_is 1
set_clock 08:41:00
wait_for "the snoozed reminder's notification" displayed_is 1
echo "ok: 稍后提醒 closed the notification, and it came again ten minutes after the press"

# 4.-5. 查看 opens the editor and closes the notification; the editor closes, once with its 关 闭
# and once with its close box, and each time the periodic check runs again: the next full hour
# brings the reminder back while the program lives on.
editor_shown() { xdotool search --all --onlyvisible --pid "$program" --name '^提醒日，信息' | head -n 1 | grep .; }
editor_gone() { ! editor_shown; }
close_with_button() { xdotool mousemove --window "$1" $((264 + 40)) $((208 + 20)) click 1; }
close_with_close_box() { "$send_close_request" "$1"; }
hour=8
for way in close_with_button close_with_close_box; do
  printf '查看' >"$work/choice"
  dunstctl context
  wait_for "the editor opened by 查看" editor_shown
  grep -q -F "#稍后提醒 " "$work/menu.txt" || fail "the notification did not offer 稍后提醒"
  wait_for "the notification closed after 查看" displayed_is 0
  "$way" "$(editor_shown)"
  wait_for "the editor to close ($way)" editor_gone
  stays_false "a reminder came up before its hour" displayed_is 1
  set_clock "$hour:59:59"
  hour=$((hour + 1))
  wait_for "the reminder at $hour:00 after the editor closed ($way)" displayed_is 1
  kill -0 "$program" 2>/dev/null || fail "the program ended after its editor closed ($way)"
  echo "ok: 查看 opened the editor and closed the notification; after $way the periodic check brought the reminder up again"
done

# 6. The tray icon with today's number.
panel=$(xdotool search --onlyvisible --name '^panel$' | head -n 1)
import -window "$panel" "$output/tray-day-number.png" || fail "no picture of the tray"
echo "ok: the tray's picture saved"

dunstctl close-all
wait_for "the four notifications in dunst's history with the note" ours_in_history 4
echo "ok: the four notifications carried the note"

# 7. No notification service: the editor comes up first, and only after it the user is told why,
# once. The first program ends as at the session's end.
stop "$program"
stop "$dunst"
set_clock 08:30:00
start_program >"$work/program-no-service.log" 2>&1
message_shown() { xdotool search --all --onlyvisible --pid "$program" --name '^桌面通知$' | head -n 1 | grep .; }
wait_for "the start-up's reminder in the editor in place of the notification" editor_shown
stays_false "the message stood before the reminder" message_shown
close_with_close_box "$(editor_shown)"
wait_for "the message that no notification service answers, after the editor" message_shown
"$send_close_request" "$(message_shown)"
wait_for "the message to close" bash -c "! xdotool search --all --onlyvisible --pid $program --name '^桌面通知\$'"
# At the next full hour the editor comes up within a second of the due second, and nobody is told
# again.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
set_clock 08:59:59
due_ms=$(((clock_set_at + 1) * 1000))
wait_for "the editor at 09:00 without a notification service" editor_shown
late_ms=$(($(now_ms) - due_ms))
echo "measured: without a notification service the editor was up $late_ms ms after its due second"
((late_ms <= 1000)) || fail "the editor came up $late_ms ms after its due second"
stays_false "the user was told a second time" message_shown
echo "ok: without a notification service the editor came up first and the user was told after it, once"

# 8.-9. A service that never answers, then one that answers Notify after the notifier's bound: the
# program goes on meanwhile, the editor comes up once the bound has passed, and a notification
# that comes late is closed again, so the reminder is shown once. The program's clock stays at
# 08:30 of today: only the start-up check brings the reminder up.
readonly fake_service="$(dirname "${BASH_SOURCE[0]}")/../platform/fake_notification_service.py"
readonly bound_ms=2000
service_logged() { grep -q -x -F -- "$1" "$work/service.log" 2>/dev/null; }
editors_shown() { xdotool search --all --onlyvisible --pid "$program" --name '^提醒日，信息' | wc -l; }
for mode in "never" "late 3500"; do
  stop "$program"
  : >"$work/service.log"
  # shellcheck disable=SC2086 # the mode is the service's arguments
  launch /usr/bin/python3 "$fake_service" $mode "$work/service.log"
  service=$launched
  wait_for "the fake service ($mode) on the bus" bus_has_name org.freedesktop.Notifications
  set_clock 08:30:00
  start_program >"$work/program-$mode.log" 2>&1
  wait_for "the program's call to the service ($mode)" service_logged GetCapabilities
  asked_ms=$(now_ms)
  wait_for "the editor in place of the notification the service did not give ($mode)" editor_shown
  waited_ms=$(($(now_ms) - asked_ms))
  echo "measured: with a service that answers ${mode}, the editor came up $waited_ms ms after the program asked"
  ((waited_ms <= bound_ms + 1000)) || fail "the editor came up $waited_ms ms after the program asked the service"
  if [ "$mode" != never ]; then
    wait_for "the late notification closed again" service_logged "CloseNotification 42"
  fi
  stays_false "a second editor came up ($mode)" test "$(editors_shown)" -gt 1
  stays_false "the message stood before the reminder ($mode)" message_shown
  close_with_close_box "$(editor_shown)"
  wait_for "the message that no notification service answers, after the editor ($mode)" message_shown
  "$send_close_request" "$(message_shown)"
  stop "$service"
  echo "ok: with a service that answers $mode, the editor came up after the bound, once, and the user was told after it"
done
echo "notifications in the real program: ok"
