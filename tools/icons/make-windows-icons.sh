#!/usr/bin/env bash
# Packs the rendered PNGs into the Windows icon files that frontend-win32/qelmora.rc links in:
# the application icon (16 to 256 pixels), the tray icon (16 to 48 pixels) and the tray menu's
# pictures (16 and 32 pixels). Run after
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

for picture in about autostart-disabled autostart-enabled exit show-window; do
  convert "$icons/menu/$picture.png" "$icons/menu/$picture@2x.png" "$out/menu-$picture.ico"
done

identify "$out"/*.ico
