#!/usr/bin/env bash
# The Windows installer, silently under Wine: it installs per user (files, Start-menu entry,
# the entry in the installed programs, nothing under HKEY_LOCAL_MACHINE), the installed program
# starts and registers its own path at login, and the uninstaller removes what was installed and
# the start-at-login value but keeps the user's UserInfo.ini byte for byte. An install over a
# running copy and the uninstall of a running copy end it first: nothing is left running or on
# disk. A copy that does not end when asked (UNANSWERING_WINDOW, a window of the program's class
# that leaves the request unanswered) makes both refuse, silently with exit code 2 and with a
# message on their pages, and change nothing. The install with its pages over a running copy
# asks first, and ends the copy only when the user agrees. Also checks the portable zip.
#   installer_test.sh BUILD_FOLDER UNANSWERING_WINDOW
# Runs with the environment of scripts/test-win32.sh (DISPLAY, WINEPREFIX, the locale).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1"
unanswering="$2"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qelmora'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
caption="Qelmora 万年历  v2.1  2012.03.08"

fail() { echo "installer test: $*" >&2; exit 1; }
# Waits up to 30 s, polling every 0.1 s, for a command to succeed.
wait_for() {
  local what="$1" _
  shift
  for _ in $(seq 300); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}
windows_folder() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
reg_value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'; }
# Only Wine's windows of qelmora.exe: another program may show a window of the same title.
program_running() {
  local window
  for window in $(xdotool search --name "^$caption\$" 2>/dev/null); do
    xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"qelmora.exe"' && return 0
  done
  return 1
}
program_gone() { ! program_running; }
# The windows of a Wine program, by its executable's name (Wine's WM_CLASS).
windows_of() {
  local window
  for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    xprop -id "$window" WM_CLASS 2>/dev/null | grep -qF "\"$1\"" && echo "$window"
  done
  return 0
}
has_window() { windows_of "$1" | grep -q .; }
# Clicks into the installer's newest window, which makes it the foreground one, then presses a key
# there (Return: the default button; Escape: Cancel).
press_in_window_of() {
  local window x y width height
  window=$(windows_of "$1" | tail -1)
  [ -n "$window" ] || fail "no window of $1 to press $2 in"
  read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  xdotool mousemove $((x + width / 2)) $((y + 8))
  sleep 0.2
  xdotool click 1
  sleep 0.2
  xdotool key "$2"
}
# What an install or uninstall may change: the installed files and their contents, the Start-menu
# entry, the entry in the installed programs and the start-at-login value.
installed_state() {
  (cd "$install_dir" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
  (cd "$start_menu" && find . -type f | sort)
  wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | sort
  echo "run: $(reg_value "$run_key" Qelmora)"
}

mapfile -t packages < <("$root/scripts/package-windows.sh" "$build")
setup="${packages[0]}"
portable="${packages[1]}"

# The portable zip: the executable, the licence and the holiday schedules beside the executable,
# where the program looks for them.
schedules="$(cd "$build/frontend-win32" && ls holidays/*.txt)"
expected="$(printf '%s\n' LICENSE.txt qelmora.exe holidays/ $schedules | sort | tr '\n' ' ')"
[ "$(unzip -Z1 "$portable" | sort | tr '\n' ' ')" = "$expected" ] || fail "the zip holds $(unzip -Z1 "$portable")"
cmp <(unzip -p "$portable" qelmora.exe) "$build/frontend-win32/qelmora.exe" || fail "the zip's qelmora.exe differs"
for schedule in $schedules; do
  cmp <(unzip -p "$portable" "$schedule") "$build/frontend-win32/$schedule" || fail "the zip's $schedule differs"
done

install_dir="$(unix_path "$(windows_folder LOCALAPPDATA)\\Programs\\Qelmora")"
start_menu="$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Qelmora")"
rm -rf "$install_dir" "$start_menu"

timeout 120 wine "$setup" /S
[ -f "$install_dir/qelmora.exe" ] || fail "qelmora.exe not installed in $install_dir"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"
for schedule in $schedules; do
  cmp "$install_dir/$schedule" "$build/frontend-win32/$schedule" || fail "$schedule not installed beside qelmora.exe"
done
[ -f "$start_menu/Qelmora.lnk" ] || fail "no Start-menu entry"
[ "$(reg_value "$uninstall_key" DisplayName)" = "Qelmora" ] || fail "no entry in the installed programs"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "2.1" ] || fail "wrong version in the installed programs"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Qelmora' >/dev/null 2>&1; then
  fail "the installer wrote HKEY_LOCAL_MACHINE"
fi

# The installed program starts, registers its quoted path at login and tells the user so.
wine reg delete "$run_key" /v Qelmora /f >/dev/null 2>&1 || true
wine "$install_dir/qelmora.exe" >/dev/null 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
wait_for "the installed program's window" program_running
installed_windows_path="$(windows_folder LOCALAPPDATA)\\Programs\\Qelmora\\qelmora.exe"
wait_for "the start-at-login value" test -n "$(reg_value "$run_key" Qelmora)"
[ "$(reg_value "$run_key" Qelmora)" = "\"$installed_windows_path\"" ] || fail "Run value $(reg_value "$run_key" Qelmora)"
wine taskkill /F /IM qelmora.exe >/dev/null 2>&1 || true
wait_for "the program to end" program_gone

# The user's reminders stay through an install over the program and through the uninstall.
printf '[\xcc\xe1\xd0\xd1\xd0\xc5\xcf\xa2]\r\n' > "$install_dir/UserInfo.ini"
reminders="$(mktemp)"
cp "$install_dir/UserInfo.ini" "$reminders"
trap 'kill "$program_pid" 2>/dev/null || true; rm -f "$reminders"' EXIT

# Starts the installed program again (its start-at-login value is in place: it starts silently)
# and waits for its window.
start_installed() {
  wine "$install_dir/qelmora.exe" >/dev/null 2>&1 &
  program_pid=$!
  wait_for "the installed program's window" program_running
}

# An install over a running copy ends it first and replaces its file.
start_installed
timeout 120 wine "$setup" /S || fail "the install over a running copy failed (exit $?)"
wait_for "the running copy to end" program_gone
cmp "$install_dir/qelmora.exe" "$build/frontend-win32/qelmora.exe" || fail "qelmora.exe was not replaced"
cmp "$install_dir/UserInfo.ini" "$reminders" || fail "the install changed UserInfo.ini"

# A copy that does not end when asked: the install over it and the uninstall refuse within their
# bound, exit with code 2 when silent, and change nothing; the copy keeps running.
setup_name="$(basename "$setup")"
wine "$unanswering" >/dev/null 2>&1 &
unanswering_pid=$!
trap 'kill "$program_pid" "$unanswering_pid" 2>/dev/null || true; rm -f "$reminders"' EXIT
wait_for "the stand-in's window" has_window "$(basename "$unanswering")"
before="$(installed_state)"
status=0
timeout 120 wine "$setup" /S || status=$?
[ "$status" -eq 2 ] || fail "the silent install over a copy that does not end exited with $status, not 2"
[ "$(installed_state)" = "$before" ] || fail "the refused install changed: $(diff <(echo "$before") <(installed_state))"
# _?= runs the uninstaller in place, so that its own exit code comes back.
status=0
timeout 120 wine "$install_dir/uninstall.exe" /S "_?=$(windows_folder LOCALAPPDATA)\Programs\Qelmora" || status=$?
[ "$status" -eq 2 ] || fail "the silent uninstall of a copy that does not end exited with $status, not 2"
[ "$(installed_state)" = "$before" ] || fail "the refused uninstall changed: $(diff <(echo "$before") <(installed_state))"

setup_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
# With its pages, the installer asks before it ends a running copy. Cancel: it ends, nothing
# changed. OK over a copy that does not end: after the bound it says so and changes nothing.
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
wait_for "the installer's question" has_window "$setup_name"
press_in_window_of "$setup_name" Escape
wait_for "the installer to end after Cancel" setup_ended
[ "$(installed_state)" = "$before" ] || fail "the cancelled install changed: $(diff <(echo "$before") <(installed_state))"
has_window "$(basename "$unanswering")" || fail "the cancelled install ended the running copy"
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
wait_for "the installer's question" has_window "$setup_name"
question="$(windows_of "$setup_name")"
press_in_window_of "$setup_name" Return
# The question goes; once the bound is over, the refusal comes in a box of its own.
refusal_shown() { windows_of "$setup_name" | grep -vxF "$question" | grep -q .; }
wait_for "the installer's refusal" refusal_shown
press_in_window_of "$setup_name" Return
wait_for "the installer to end after its refusal" setup_ended
[ "$(installed_state)" = "$before" ] || fail "the refused install with pages changed: $(diff <(echo "$before") <(installed_state))"
wine taskkill /F /IM "$(basename "$unanswering")" >/dev/null 2>&1 || true
stand_in_gone() { ! has_window "$(basename "$unanswering")"; }
wait_for "the stand-in to end" stand_in_gone

# OK over the real program: it ends, and the pages install over it (the Start-menu entry and a
# schedule, taken away here, come back).
first_schedule="$(echo "$schedules" | head -1)"
rm -f "$start_menu/Qelmora.lnk" "$install_dir/$first_schedule"
start_installed
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
wait_for "the installer's question" has_window "$setup_name"
press_in_window_of "$setup_name" Return
wait_for "the running copy to end" program_gone
# The folder's page, then the installation, then its closing button: Return on each.
for _ in $(seq 60); do
  kill -0 "$setup_pid" 2>/dev/null || break
  has_window "$setup_name" && press_in_window_of "$setup_name" Return
  sleep 1
done
kill -0 "$setup_pid" 2>/dev/null && fail "the installer with its pages did not finish"
cmp "$install_dir/qelmora.exe" "$build/frontend-win32/qelmora.exe" || fail "the install with its pages did not replace qelmora.exe"
[ -f "$start_menu/Qelmora.lnk" ] || fail "the install with its pages made no Start-menu entry"
cmp "$install_dir/$first_schedule" "$build/frontend-win32/$first_schedule" || fail "the install with its pages left out $first_schedule"
cmp "$install_dir/UserInfo.ini" "$reminders" || fail "the install with its pages changed UserInfo.ini"

# The uninstall of a running copy ends it first: nothing is left running or on disk.
start_installed
timeout 120 wine "$install_dir/uninstall.exe" /S
wait_for "the running copy to end" program_gone
# The uninstaller runs on from a copy of itself: wait for its work.
wait_for "the uninstaller to remove the program" test ! -e "$install_dir/qelmora.exe"
wait_for "the uninstaller to remove itself" test ! -e "$install_dir/uninstall.exe"
wait_for "the Start-menu entry to go" test ! -e "$start_menu/Qelmora.lnk"
wait_for "the entry in the installed programs to go" bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
[ -z "$(reg_value "$run_key" Qelmora)" ] || fail "the start-at-login value stayed"
cmp "$install_dir/UserInfo.ini" "$reminders" || fail "the uninstaller removed or changed UserInfo.ini"
wait_for "no process of qelmora.exe left" bash -c "! pgrep -fi 'qelmora\\.exe\$'"
rm -rf "$install_dir"
echo "installer test passed"
