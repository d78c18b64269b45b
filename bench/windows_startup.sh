#!/usr/bin/env bash
# The Windows program's start-up under Wine, against an empty Win32 tray program (a hidden window
# owning a tray icon, bench/win32/empty_window.cpp), in one run on a private Xvfb display inside
# Wine's virtual desktop: the time from the process start to the tray icon in the taskbar and the
# working set once the start-up is done (the window shown at start hidden again; medians of RUNS
# alternating starts, and their ratios), and the executables' sizes.
#   bash bench/windows_startup.sh [BUILD_FOLDER] [RUNS]
# BUILD_FOLDER is a MinGW build of the tree (build-windows/ by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
runs="${2:-15}"
program="$build/frontend-win32/qelmora.exe"
baseline="$build/bench/win32/empty_window.exe"
probe="$build/bench/win32/startup_probe.exe"
for file in "$program" "$baseline" "$probe"; do
  [ -f "$file" ] || { echo "No $file: build the Windows program first" >&2; exit 2; }
done

"$root/scripts/setup-wine-prefix.sh" "$build/wine"
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
export WINEPREFIX="$build/wine/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$display_file")"
export LOCPATH="$build/wine/locale"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 2>/dev/null

wineserver -p
wine cmd /c exit >/dev/null 2>&1
# Registered at login beforehand, so that no first-start message holds the start-up up.
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Qelmora /d "\"$(winepath -w "$program")\"" /f >/dev/null 2>&1

echo "Executable sizes: qelmora.exe $(stat -c %s "$program") bytes, empty_window.exe $(stat -c %s "$baseline") bytes"
wine "$probe" "$runs" "$(winepath -w "$program")" QelmoraMainWindow "$(winepath -w "$baseline")" QelmoraEmptyWindow 2>/dev/null |
  tr -d '\r' | sed 's/^.*\\//'
