#!/usr/bin/env bash
# Packs the Windows program of a MinGW build folder (build-windows/ by default) into
#   <build>/package/qelmora-<version>-setup.exe          the per-user installer (NSIS)
#   <build>/package/qelmora-<version>-windows-portable.zip  qelmora.exe alone, with the licence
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

makensis -V2 -DEXE="$program" -DOUTFILE="$out/qelmora-$version-setup.exe" -DVERSION="$version" \
  "$root/frontend-win32/installer/qelmora.nsi"

portable="$out/qelmora-$version-windows-portable.zip"
rm -f "$portable"
staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
cp "$program" "$staging/qelmora.exe"
cp "$root/LICENSE" "$staging/LICENSE.txt"
(cd "$staging" && zip -q -X "$portable" qelmora.exe LICENSE.txt)
echo "$out/qelmora-$version-setup.exe"
echo "$portable"
