#!/usr/bin/env bash
# Packs the Windows program of a MinGW build folder (build-windows/ by default) into
#   <build>/package/qelmora-<version>-setup.exe          the per-user installer (NSIS)
#   <build>/package/qelmora-<version>-windows-portable.zip  qelmora.exe with the licence and the
#                                                           holidays folder
# Build first: cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#              cmake --build build-windows
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
program="$build/frontend-win32/qelmora.exe"
[ -f "$program" ] || { echo "No $program: build the Windows program first" >&2; exit 2; }
version="$(sed -n 's/^project(Qelmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
out="$build/package"
mkdir -p "$out"

# The holiday schedules the build copied beside the program (resources/holidays/*.txt).
holidays="$build/frontend-win32/holidays"
mkdir -p "$holidays"
makensis -V2 -DEXE="$program" -DHOLIDAYS="$holidays" -DOUTFILE="$out/qelmora-$version-setup.exe" -DVERSION="$version" \
  "$root/frontend-win32/installer/qelmora.nsi"

portable="$out/qelmora-$version-windows-portable.zip"
rm -f "$portable"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
cp "$program" "$staging/qelmora.exe"
cp "$root/LICENSE" "$staging/LICENSE.txt"
mkdir "$staging/holidays"
cp "$holidays"/*.txt "$staging/holidays/" 2>/dev/null || true
(cd "$staging" && zip -q -X -r "$portable" qelmora.exe LICENSE.txt holidays)
echo "$out/qelmora-$version-setup.exe"
echo "$portable"
