#!/usr/bin/env bash
# Puts the rendered icons side by side on a light (#f0f0f0) and a dark (#2b2b2b) panel colour, at
# their real size and magnified six times with hard pixel edges, to judge them at tray and menu
# sizes. Needs ImageMagick's montage and convert.
#
#   tools/icons/contact-sheet.sh [output.png]      (default: qelmora-icons.png in $TMPDIR or /tmp)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
icons="$root/resources/icons"
out="${1:-${TMPDIR:-/tmp}/qelmora-icons.png}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

small=(
  "$icons/tray/tray-16.png" "$icons/tray/tray-22.png" "$icons/tray/tray-24.png"
  "$icons/hicolor/16x16/apps/qelmora.png" "$icons/hicolor/22x22/apps/qelmora.png"
  "$icons/hicolor/24x24/apps/qelmora.png"
)
for picture in show-window reminders about autostart-enabled autostart-disabled exit; do
  small+=("$icons/menu/$picture.png")
done
large=()
for size in 32 48 64 128; do large+=("$icons/hicolor/${size}x$size/apps/qelmora.png"); done

# panel NAME COLOUR: one light or dark band of the sheet
panel() {
  montage -background "$2" -gravity center -geometry '24x24>+4+4' -tile x1 "${small[@]}" "$scratch/small-$1.png"
  convert "$scratch/small-$1.png" -filter point -resize 600% "$scratch/zoomed-$1.png"
  montage -background "$2" -gravity south -geometry +6+6 -tile x1 "${large[@]}" "$scratch/large-$1.png"
  convert -background "$2" "$scratch/small-$1.png" "$scratch/zoomed-$1.png" "$scratch/large-$1.png" \
    -gravity west -append "$scratch/panel-$1.png"
}
panel light '#f0f0f0'
panel dark '#2b2b2b'
convert "$scratch/panel-light.png" "$scratch/panel-dark.png" -append "$out"
echo "$out"
