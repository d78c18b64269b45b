#!/usr/bin/env bash
# The Linux desktop notifier against real and slow notification servers on a private session bus
# (its own dbus-daemon, which activates no service) and a private virtual X server.
#
# 1. With no notification service on the bus, and with no session bus at all, the notifier
#    answers "not shown" at once.
# 2. A service that never answers: the notifier answers "not shown" after its bound and the event
#    loop never waits for the service (a timer ticking every 100 ms is never held up for long; the
#    longest gap is printed).
# 3. A service that answers Notify after the bound: the notifier has said "not shown" (the
#    reminder then comes up in the window) and closes the notification that comes late, so the
#    reminder is shown once.
# 4. dunst, reading markup: a reminder notification arrives with its title and its note escaped,
#    so that it shows as typed; it stays until dismissed and offers 查看 and 稍后提醒. Picking
#    稍后提醒, then 查看, in dunst's context menu (its dmenu command is a script here that picks the
#    line of the wanted action), and dunst's default action (a click on the notification), reach
#    the notifier as the actions' keys; 查看 is the default action; closing the notification
#    reaches it as a close.
# 5. dunst without markup: the note arrives as typed, unescaped, and shows so.
#
# Every step waits for its condition by bounded polling, never for a fixed time, and everything
# started here ends with the script.
# Usage: notifications_under_dunst.sh NOTIFICATION_PROBE
set -euo pipefail

probe=$1
readonly wait_seconds=30

for tool in dbus-daemon dbus-send dunst dunstctl Xvfb python3 setpriv; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-notifications.XXXXXX")
# shellcheck source=../support/private_desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_desktop_session.sh"
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  print_logs
  exit 1
}
file_has() { grep -q -F -- "$2" "$1"; }
probe_said() { file_has "$work/probe.log" "$1"; }

start_session_bus

# 1. No service: the notifier says so at once, on a bus without one and without a bus.
[ "$("$probe" show probe 2>"$work/probe-no-service.log")" = "not shown" ] ||
  fail "the notifier did not report a bus without a notification service"
[ "$(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus-here" "$probe" show probe 2>"$work/probe-no-bus.log")" = "not shown" ] ||
  fail "the notifier did not report a missing session bus"
echo "ok: without a service or a bus the notifier answers: not shown"

readonly fake_service="$(dirname "${BASH_SOURCE[0]}")/fake_notification_service.py"
service_logged() { grep -q -x -F -- "$1" "$work/service.log" 2>/dev/null; }
# The milliseconds in the probe's line that starts with $1.
figure_of() { sed -n "s/^$1 \([0-9]*\) ms$/\1/p" "$work/stall.log"; }

# 2. A service that never answers. The bus's own time-out is far longer than the notifier's bound.
launch /usr/bin/python3 "$fake_service" never "$work/service.log"
service=$launched
wait_for "the silent service on the bus" bus_has_name org.freedesktop.Notifications
"$probe" stall 4 >"$work/stall.log" 2>&1 || fail "the probe failed: $(cat "$work/stall.log")"
answered=$(figure_of "not shown after")
stall=$(figure_of "longest stall")
[ -n "$answered" ] && [ -n "$stall" ] || fail "the notifier did not answer for a silent service: $(cat "$work/stall.log")"
echo "measured: a silent service is given up after $answered ms; the event loop's longest stall meanwhile: $stall ms"
((answered < 4000)) || fail "the notifier waited $answered ms for a silent service"
# Blocking calls would hold the loop for the whole bound.
((stall < 1000)) || fail "the event loop stood still for $stall ms while the service was silent"
stop "$service"
echo "ok: a silent service never holds up the event loop and is given up after the bound"

# 3. A service that answers Notify after the bound: its late notification is closed again.
: >"$work/service.log"
launch /usr/bin/python3 "$fake_service" late 3500 "$work/service.log"
service=$launched
wait_for "the slow service on the bus" bus_has_name org.freedesktop.Notifications
"$probe" stall 6 >"$work/stall.log" 2>&1 || fail "the probe failed: $(cat "$work/stall.log")"
[ -n "$(figure_of "not shown after")" ] || fail "the notifier did not give up on the slow service: $(cat "$work/stall.log")"
wait_for "the late notification closed by the notifier" service_logged "CloseNotification 42"
stop "$service"
echo "ok: a notification that comes after the bound is closed again"

# 4. dunst on its own X display, with a context menu that picks the action named in $work/choice.
launch Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log"
wait_for "the virtual X server" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
start_dunst
readonly note='交房租 <b>不是粗体</b> & 水电'
show_note() {
  launch "$probe" show "$note" >"$work/probe.log" 2>&1
  probe_pid=$launched
  wait_for "the probe's notification" probe_said "shown "
  id=$(sed -n 's/^shown \([0-9]*\)$/\1/p' "$work/probe.log")
  wait_for "the notification on screen" test "$(dunstctl count displayed)" = 1
}
show_note
for action in "稍后提醒 snooze" "查看 default"; do
  caption=${action% *}
  key=${action#* }
  printf '%s' "$caption" >"$work/choice"
  dunstctl context
  wait_for "the action $key reported by the notifier" probe_said "action $id $key"
done
file_has "$work/menu.txt" "#查看 " || fail "the context menu did not offer 查看"
file_has "$work/menu.txt" "#稍后提醒 " || fail "the context menu did not offer 稍后提醒"
[ "$(dunstctl count displayed)" = 1 ] || fail "the notification did not stay after its actions"
# A click on the notification itself: dunst's default action, which is 查看.
dunstctl action 0
actions_of_default() { [ "$(grep -c -x -F "action $id default" "$work/probe.log")" -ge 2 ]; }
wait_for "the default action reported as 查看" actions_of_default
dunstctl close-all
wait_for "the close reported by the notifier" probe_said "closed $id"
wait_for "the probe's end" bash -c "! kill -0 $probe_pid"
# dunst's history holds what arrived: the title, the note and no expiry. dunst reads markup (it
# says so in its capabilities), so the note arrives escaped and shows as typed, not in bold.
history_has_note() {
  dunstctl history >"$work/history.json"
  python3 - "$work/history.json" "$note" "$1" <<'CHECK'
import html, json, sys
history = json.load(open(sys.argv[1], encoding="utf-8"))["data"][0]
note = html.escape(sys.argv[2], quote=False) if sys.argv[3] == "escaped" else sys.argv[2]
ours = [entry for entry in history if entry["appname"]["data"] == "Qelmora" and entry["body"]["data"].endswith(note)]
assert len(ours) == 1, f"{len(ours)} notifications with the note in the history: {history}"
entry = ours[0]
assert entry["summary"]["data"] == "2026年3月15日 阳历提醒", entry["summary"]["data"]
assert entry["body"]["data"] == "10:00 的提醒\n" + note, entry["body"]["data"]
assert entry["timeout"]["data"] == 0, entry["timeout"]["data"]
CHECK
}
history_has_note escaped || fail "the notification's texts did not arrive escaped for a service that reads markup"
echo "ok: dunst with markup: the note arrives escaped, 查看 is the default action, the actions and the close are reported"

# 5. dunst without markup: it does not say it reads markup, and the note arrives as typed.
stop "$dunst"
start_dunst "markup = no"
show_note
dunstctl close-all
wait_for "the close reported by the notifier" probe_said "closed $id"
history_has_note as-typed || fail "the note did not arrive as typed for a service without markup"
echo "ok: dunst without markup: the note arrives as typed"
echo "notifications under dunst: ok"
