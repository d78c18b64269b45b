#!/usr/bin/env bash
# The program on a tiling Wayland compositor with a StatusNotifierItem tray: headless sway running
# waybar with its tray module, on a private session bus, and the program on Qt's Wayland platform.
# The program's tray item registers with waybar; its menu is read over D-Bus; 显示--万年历 clicked
# over D-Bus shows the calendar window floating at its own size (swaymsg -t get_tree), and so does
# the reminder editor, the about box, the month's list, a message box and the export's choice; a
# screenshot of the session is saved in OUTPUT_FOLDER; SIGTERM ends the program with status 0; the
# program wrote no warning of Qt's Wayland platform.
#
# sway refuses to run as root: run as root, the script creates an unprivileged user for itself
# (and removes it at the end) and runs the walk as that user. Where sway cannot start at all, the
# test says so on one line and is skipped.
#
# Every step waits for its condition by bounded polling; everything started here ends with it.
# Usage: wayland_walk_test.sh QELMORA OUTPUT_FOLDER
set -euo pipefail

readonly skip_status=77
readonly wait_seconds=30
readonly python=/usr/bin/python3
readonly here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
readonly walker=qelmora-wayland

for tool in sway swaymsg waybar grim dbus-daemon setpriv iconv "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2; exit 1; }
done

# As root: the same script again as an unprivileged user, in a folder that user owns, with a copy
# of the program and of the scripts it runs.
if [ "$(id -u)" -eq 0 ] && [ -z "${QELMORA_WAYLAND_WALKER:-}" ]; then
  app=$(realpath "$1")
  output=$(realpath -m "$2")
  mkdir -p "$output"
  created_user=false
  if ! id "$walker" >/dev/null 2>&1; then
    useradd --system --no-create-home --shell /usr/sbin/nologin "$walker"
    created_user=true
  fi
  outer=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-wayland.XXXXXX")
  chmod 755 "$outer"
  remove_walker() {
    rm -rf -- "$outer"
    if $created_user; then userdel "$walker" 2>/dev/null || true; fi
  }
  trap remove_walker EXIT
  mkdir -p "$outer/tests/app" "$outer/tests/support" "$outer/output"
  cp "$app" "$outer/qelmora"
  cp "$here/wayland_walk_test.sh" "$here/sni_tray.py" "$outer/tests/app/"
  cp "$here/../support/private_desktop_session.sh" "$outer/tests/support/"
  chown -R "$walker" "$outer/output"
  status=0
  runuser -u "$walker" -- env -i PATH="$PATH" QELMORA_WAYLAND_WALKER=1 LANG="${LANG:-C.UTF-8}" \
    bash "$outer/tests/app/wayland_walk_test.sh" "$outer/qelmora" "$outer/output" || status=$?
  cp -r "$outer/output/." "$output/" 2>/dev/null || true
  exit "$status"
fi

app=$(realpath "$1")
output=$2
mkdir -p "$output"
sni_tray() { "$python" "$here/sni_tray.py" "$@"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qelmora-wayland-walk.XXXXXX")
# shellcheck source=../support/private_desktop_session.sh
source "$here/../support/private_desktop_session.sh"
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}" >&2; tail -n 40 "$log" >&2; }
  done
  [ -n "${SWAYSOCK:-}" ] && swaymsg -t get_tree >&2 2>/dev/null
  exit 1
}

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/autostart"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP SESSION_MANAGER
printf '[Desktop Entry]\nType=Application\nName=Qelmora\nExec=%s\n' "$app" >"$XDG_CONFIG_HOME/autostart/Qelmora.desktop"
# Today's reminder, which the start brings up in the editor; and a holiday source the update
# refuses at once, so that 更新节假日安排… answers with a message box.
mkdir -p "$XDG_DATA_HOME/Qelmora" "$XDG_CONFIG_HOME/Qelmora"
printf '[提醒信息]\r\n%s=10,交房租\r\n' "$(date +%m月%d日)" | iconv -f UTF-8 -t GBK >"$XDG_DATA_HOME/Qelmora/UserInfo.ini"
printf '[Calendar]\nHolidaySource=ftp://127.0.0.1/{year}.json\n' >"$XDG_CONFIG_HOME/Qelmora/Qelmora.conf"

start_session_bus

cat >"$work/waybar.json" <<'WAYBAR'
{ "layer": "top", "position": "top", "height": 30, "modules-right": ["tray", "clock"],
  "tray": { "icon-size": 22, "spacing": 6 } }
WAYBAR
printf 'output HEADLESS-1 resolution 1280x800\n' >"$work/sway.conf"
launch env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1
sway=$launched
sway_up() { kill -0 "$sway" 2>/dev/null && ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1 && [ -S "$XDG_RUNTIME_DIR/wayland-1" ]; }
deadline=$((SECONDS + wait_seconds))
until sway_up; do
  if ! kill -0 "$sway" 2>/dev/null || ((SECONDS >= deadline)); then
    echo "SKIP: sway cannot start on this machine: $(tail -n 3 "$work/sway.log" | tr '\n' ' ')"
    exit "$skip_status"
  fi
  sleep 0.05
done
export WAYLAND_DISPLAY=wayland-1 SWAYSOCK
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)
launch waybar -c "$work/waybar.json" >"$work/waybar.log" 2>&1
wait_for "waybar's tray (the StatusNotifierWatcher) on the bus" sni_tray items

launch env QT_QPA_PLATFORM=wayland "$app" >"$work/program.log" 2>&1
program=$launched
item_registered() { [ -n "$(sni_tray items)" ]; }
wait_for "the program's item in waybar's tray" item_registered
item=$(sni_tray items | head -n 1)
sni_tray layout "$item" >"$work/layout.txt" || fail "the menu could not be read over D-Bus"
grep -q -x '显示--万年历' "$work/layout.txt" || fail "the menu read over D-Bus has no 显示--万年历: $(cat "$work/layout.txt")"
echo "ok: the item registered with waybar and its menu was read over D-Bus"

# A window of the program by its caption, from sway's tree: "floating WIDTHxHEIGHT" or
# "tiled WIDTHxHEIGHT"; nothing while it is not mapped.
window_state() {
  swaymsg -t get_tree | "$python" -c '
import json, re, sys
def walk(node, floating=False):
    yield node, floating
    for child in node.get("nodes", []):
        yield from walk(child, floating)
    for child in node.get("floating_nodes", []):
        yield from walk(child, True)
for node, floating in walk(json.load(sys.stdin)):
    if node.get("type") in ("con", "floating_con") and re.search(sys.argv[1], node.get("name") or ""):
        rect = node["rect"]
        print("floating" if floating else "tiled", "%dx%d" % (rect["width"], rect["height"]))
        break
' "$1"
}
shown_as() { window_state "$1" | grep -q .; }
expect_floating() {
  wait_for "the window $2 mapped" shown_as "$1"
  local state
  state=$(window_state "$1")
  [ "${state%% *}" = floating ] || fail "$2 is not floating: $state"
  echo "ok: $2 floats at ${state#* }"
}

# A window closed as the compositor's own close does.
window_gone() { ! shown_as "$1"; }
close_window() {
  swaymsg "[title=\"$1\"] kill" >/dev/null
  wait_for "the window $1 to close" window_gone "$1"
}

expect_floating '^提醒日，信息' "the reminder editor"
close_window '^提醒日，信息'

sni_tray click "$item" 显示--万年历
expect_floating '^Qelmora 万年历' "the calendar window"
grim "$output/wayland-session.png" || fail "grim took no screenshot"
echo "ok: the screenshot of the session is in $output/wayland-session.png"

# The dialogs, each opened from the menu, then closed.
sni_tray click "$item" 关于
expect_floating '^关于  Qelmora$' "the about box"
close_window '^关于  Qelmora$'
sni_tray click "$item" 显示当月提醒
expect_floating '月的提醒$' "the month's list"
close_window '月的提醒$'
sni_tray click "$item" 更新节假日安排…
expect_floating '^节假日安排$' "a message box"
close_window '^节假日安排$'
sni_tray click "$item" 导出提醒到日历…
expect_floating '^导出提醒到日历$' "the export's choice"
close_window '^导出提醒到日历$'

kill -TERM "$program"
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for "the program to end after SIGTERM" ended
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok: SIGTERM ended the program with status 0"
# Where its windows go is the compositor's to choose: the program asked nothing Wayland refuses.
if grep -i 'wayland' "$work/program.log" >&2; then fail "the program wrote the warnings above"; fi
echo "ok: no warnings of Qt's Wayland platform"
echo "the Wayland walk: ok"
