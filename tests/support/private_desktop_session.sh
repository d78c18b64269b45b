# What the desktop tests share: programs started so that they end with the test, bounded waits,
# a session bus, an X display and a home of the test's own, and dunst on the bus. Sourced by a test script that sets
# `work` (its temporary folder) and `wait_seconds`, and defines `fail`.
# shellcheck shell=bash

started=()
# Started programs die with this shell, even when a SIGKILL leaves no time for the trap.
launch() {
  setpriv --pdeathsig KILL "$@" &
  launched=$!
  started+=("$launched")
}
stop() {
  local deadline=$((SECONDS + 10))
  kill -TERM "$1" 2>/dev/null || true
  while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# Stops what was started, the last first, and removes the test's folder.
cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
  rm -rf -- "$work"
}

# Shows every non-empty log of the test's folder, for a failure's report.
print_logs() {
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- ${log##*/}" >&2; cat "$log" >&2; }
  done
  return 0
}

# Waits until the command succeeds, at most wait_seconds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + wait_seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "waited ${wait_seconds} s for $what"
    sleep 0.05
  done
}

# A session bus of this run only. Its configuration lists no service folders, so nothing on the
# machine can be activated on it: a notification service is there only once dunst is started.
start_session_bus() {
  cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  launch dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 3>"$work/bus.address" 2>"$work/dbus.log"
  wait_for "the session bus's address" test -s "$work/bus.address"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
}

# A virtual X server of this run only (its screen as WIDTHxHEIGHTxDEPTH), which Qt reaches
# through xcb whatever desktop the test was started from.
start_x_display() {
  launch Xvfb -displayfd 4 -screen 0 "$1" -nolisten tcp 4>"$work/display" 2>"$work/xvfb.log"
  wait_for "the virtual X server" test -s "$work/display"
  export DISPLAY
  DISPLAY=":$(cat "$work/display")"
  unset WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP
  export QT_QPA_PLATFORM=xcb
}

# The user's folders of this run, with the program's own and the autostart folder made.
use_private_home() {
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/Qelmora" "$XDG_CONFIG_HOME/autostart" "$XDG_DATA_HOME/Qelmora"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Whether a name has an owner on the session bus.
bus_has_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'
}

# dunst on the session bus and the display, with a context menu that picks the action named in
# $work/choice; the menu's lines are kept in $work/menu.txt. Further [global] settings may follow
# as arguments, one a line. Leaves dunst's process in `dunst`.
start_dunst() {
  cat >"$work/pick-action.sh" <<PICK
#!/bin/sh
# dunst hands the menu's lines in on standard input and takes the picked one on standard output.
cat >"$work/menu.txt"
grep -m 1 -F -- "\$(cat "$work/choice")" "$work/menu.txt"
PICK
  chmod +x "$work/pick-action.sh"
  {
    printf '[global]\n    dmenu = %s\n    history_length = 20\n    markup = full\n' "$work/pick-action.sh"
    local setting
    for setting in "$@"; do printf '    %s\n' "$setting"; done
  } >"$work/dunstrc"
  launch dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1
  dunst=$launched
  wait_for "dunst on the session bus" dunstctl debug
}
