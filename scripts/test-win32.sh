#!/usr/bin/env bash
# The Windows side, cross-built with MinGW-w64 and run under Wine, in two parts:
# 1. the platform layer's tests (tests/win32, build-win32/): console programs, no display;
# 2. the Windows program (the top-level tree with the MinGW toolchain, build-windows/): its
#    window tests, the tests that start qelmora.exe, and one walk with real input, on a private
#    Xvfb display inside Wine's virtual desktop (scripts/setup-wine-prefix.sh sets the prefix up).
# Needs no root: the prefixes and the Chinese locale (code page 936) live in the build folders.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"

xvfb_pid=""
cleanup() {
  # Wine's background processes outlive the test programs; end every wineserver started here.
  for prefix in "$root/build-win32/wineprefix" "$root/build-windows/wine/prefix"; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

echo "-- The Windows platform layer"
build="$root/build-win32"
cmake -S "$root/tests/win32" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j"$jobs"

# Wine takes its Windows locale, and with it the ANSI code page, from the Unix locale.
locales="$build/locale"
if [ ! -d "$locales/zh_CN.UTF-8" ]; then
  mkdir -p "$locales"
  # localedef fails on mere warnings; what counts is that the locale was written.
  localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" || [ -f "$locales/zh_CN.UTF-8/LC_CTYPE" ]
fi
(
  export LOCPATH="$locales" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
  export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
  # No Mono or Gecko installer dialogs while the prefix is created.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # Console programs only: Wine must not try to reach a display.
  unset DISPLAY WAYLAND_DISPLAY
  mkdir -p "$WINEPREFIX"
  # One persistent wineserver, so that Wine's background processes do not keep ctest's output
  # pipes open and each test does not start a wineserver of its own.
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1
  ctest --test-dir "$build" --output-on-failure -j"$jobs"
)

echo "-- The Windows program"
windows="$root/build-windows"
cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$windows" -j"$jobs"
"$root/scripts/setup-wine-prefix.sh" "$windows/wine"

# A private display: Xvfb picks a free number and writes it to the pipe.
display_file="$windows/xvfb-display"
rm -f "$display_file"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
(
  export DISPLAY=":$(head -1 "$display_file")"
  export LOCPATH="$windows/wine/locale"
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 2>/dev/null
  # No menu entries on the Linux desktop for the Start-menu entries the installer test makes.
  export WINEPREFIX="$windows/wine/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1
  ctest --test-dir "$windows" --output-on-failure
)
