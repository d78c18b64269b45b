#!/usr/bin/env bash
# The Linux desktop notifier against a real notification server: dunst on a private session bus
# (its own dbus-daemon, which activates no service) and a private virtual X server.
#
# 1. With no notification service on the bus, and with no session bus at all, the notifier says
#    it is unavailable and shows nothing.
# 2. With dunst running (reading markup), a reminder notification arrives with its title and its
#    note escaped, so that it shows as typed; it stays until dismissed and offers 查看 and 稍后提醒.
# 3. Picking 稍后提醒, then 查看, in dunst's context menu (its dmenu command is a script here that
#    picks the line of the wanted action) reaches the notifier as the action's key; closing the
#    notification reaches it as a close.
#
# Every step waits for its condition by bounded polling, never for a fixed time, and everything
# started here ends with the script.
# Usage: notifications_under_dunst.sh NOTIFICATION_PROBE
set -euo pipefail

probe=$1
readonly wait_seconds=30

for tool in dbus-daemon dunst dunstctl busctl Xvfb python3 setpriv; do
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
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
  done
  exit 1
}
file_has() { grep -q -F -- "$2" "$1"; }
probe_said() { file_has "$work/probe.log" "$1"; }

start_session_bus

# 1. No service: the notifier says so, on a bus without one and without a bus.
expected_unavailable=$'unavailable\nnot shown'
[ "$("$probe" availability 2>"$work/probe-no-service.log")" = "$expected_unavailable" ] ||
  fail "the notifier did not report a bus without a notification service as unavailable"
[ "$(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus-here" "$probe" availability 2>"$work/probe-no-bus.log")" = "$expected_unavailable" ] ||
  fail "the notifier did not report a missing session bus as unavailable"

# 2. dunst on its own X display, with a context menu that picks the action named in $work/choice.
launch Xvfb -displayfd 4 -screen 0 800x600x24 -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log"
wait_for "the virtual X server" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
start_dunst
[ "$("$probe" availability 2>>"$work/probe-no-service.log" | head -n 1)" = available ] ||
  fail "the notifier did not find dunst"
dunstctl close-all

readonly note='交房租 <b>不是粗体</b> & 水电'
launch "$probe" show "$note" >"$work/probe.log" 2>&1
probe_pid=$launched
wait_for "the probe's notification" probe_said "shown "
id=$(sed -n 's/^shown \([0-9]*\)$/\1/p' "$work/probe.log")
wait_for "the notification on screen" test "$(dunstctl count displayed)" = 1

# 3. The actions, each picked in the context menu.
for action in "稍后提醒 snooze" "查看 view"; do
  caption=${action% *}
  key=${action#* }
  printf '%s' "$caption" >"$work/choice"
  dunstctl context
  wait_for "the action $key reported by the notifier" probe_said "action $id $key"
done
file_has "$work/menu.txt" "#查看 " || fail "the context menu did not offer 查看"
file_has "$work/menu.txt" "#稍后提醒 " || fail "the context menu did not offer 稍后提醒"
[ "$(dunstctl count displayed)" = 1 ] || fail "the notification did not stay after its actions"

dunstctl close-all
wait_for "the close reported by the notifier" probe_said "closed $id"
wait_for "the probe's end" bash -c "! kill -0 $probe_pid"

# dunst's history holds what arrived: the title, the note and no expiry. dunst reads markup (it
# says so in its capabilities), so the note arrives escaped and shows as typed, not in bold.
dunstctl history >"$work/history.json"
python3 - "$work/history.json" "$note" <<'CHECK' || fail "the notification's texts did not arrive as sent"
import html, json, sys
history = json.load(open(sys.argv[1], encoding="utf-8"))["data"][0]
escaped_note = html.escape(sys.argv[2], quote=False)
# The availability check's notification is there too: ours is the one with the note.
ours = [entry for entry in history if entry["appname"]["data"] == "Qelmora" and escaped_note in entry["body"]["data"]]
assert len(ours) == 1, f"{len(ours)} notifications with the note in the history: {history}"
entry = ours[0]
assert entry["summary"]["data"] == "2026年3月15日 阳历提醒", entry["summary"]["data"]
assert entry["body"]["data"] == "10:00 的提醒\n" + escaped_note, entry["body"]["data"]
assert entry["message"]["data"].endswith("\n" + escaped_note), entry["message"]["data"]
assert entry["timeout"]["data"] == 0, entry["timeout"]["data"]
CHECK
echo "notifications under dunst: ok"
