#!/usr/bin/env bash
# Cross-builds the Windows platform layer's tests with MinGW-w64 into build-win32/ and runs them
# with ctest under Wine. Needs no display and no root: the Wine prefix and the Chinese locale
# (which gives Wine the ANSI code page 936) both live in the build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-win32"
jobs="${JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"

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
export LOCPATH="$locales" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is created.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Console programs only: Wine must not try to reach a display.
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"

# Wine's background processes outlive the test programs and would keep ctest's output pipes
# open; one persistent wineserver, ended on every way out, avoids that and the start-up cost of
# a wineserver per test.
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p
wine cmd /c exit >/dev/null 2>&1

ctest --test-dir "$build" --output-on-failure -j"$jobs"
