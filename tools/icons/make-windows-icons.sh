#!/usr/bin/env bash
# Packs the rendered PNGs into the Windows icon files that frontend-win32/qelmora.rc links in:
# the application icon (16 to 256 pixels) and the tray icon (16 to 48 pixels). Run after
# render-icons.sh and commit the .ico files. Needs ImageMagick (convert).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
icons="$root/resources/icons"
out="$icons/windows"
mkdir -p "$out"

app=()
for size in 16 24 32 48 64 128 256; do app+=("$icons/hicolor/${size}x${size}/apps/qelmora.png"); done
convert "${app[@]}" "$out/qelmora.ico"

tray=()
for size in 16 24 32 48; do tray+=("$icons/tray/tray-$size.png"); done
convert "${tray[@]}" "$out/tray.ico"

identify "$out/qelmora.ico" "$out/tray.ico"
