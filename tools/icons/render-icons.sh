#!/usr/bin/env bash
# Renders the icon sources in resources/icons into the PNGs the program, the Qt resource file and
# the install rules use. Run by hand after changing a drawing, then commit the PNGs: the build
# itself needs no SVG renderer. Needs rsvg-convert (Debian package librsvg2-bin).
#
#   tools/icons/render-icons.sh
#
# Sizes and their sources:
#   application icon  16 and 24 from the pixel-fitted drawings, 22 cropped from the 24 one,
#                     32 and up from the scalable drawing
#   tray icon         16, 22, 24, and 32, 48 as pixel-doubled 16 and 24 for high-density panels
#   menu pictures     16, and 32 as the @2x picture Qt picks up on high-density screens
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
icons="$root/resources/icons"
src="$icons/src"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# render SVG SIZE PNG
render() { rsvg-convert --width "$2" --height "$2" "$1" --output "$3"; }

# The 24 pixel drawings leave their outer pixel ring empty; showing only the inner 22 x 22 gives
# the 22 pixel size on the same pixel grid.
crop_to_22() {
  sed -e 's/width="24" height="24" viewBox="0 0 24 24"/width="22" height="22" viewBox="1 1 22 22"/' "$1" >"$2"
  grep -q 'viewBox="1 1 22 22"' "$2" || { echo "$1: expected a 24 x 24 viewBox" >&2; exit 1; }
}

for size in 16 22 24 32 48 64 128 256; do mkdir -p "$icons/hicolor/${size}x$size/apps"; done
render "$src/qelmora-16.svg" 16 "$icons/hicolor/16x16/apps/qelmora.png"
crop_to_22 "$src/qelmora-24.svg" "$scratch/qelmora-22.svg"
render "$scratch/qelmora-22.svg" 22 "$icons/hicolor/22x22/apps/qelmora.png"
render "$src/qelmora-24.svg" 24 "$icons/hicolor/24x24/apps/qelmora.png"
for size in 32 48 64 128 256; do
  render "$icons/hicolor/scalable/apps/qelmora.svg" "$size" "$icons/hicolor/${size}x$size/apps/qelmora.png"
done

mkdir -p "$icons/tray"
render "$src/tray-16.svg" 16 "$icons/tray/tray-16.png"
crop_to_22 "$src/tray-24.svg" "$scratch/tray-22.svg"
render "$scratch/tray-22.svg" 22 "$icons/tray/tray-22.png"
render "$src/tray-24.svg" 24 "$icons/tray/tray-24.png"
render "$src/tray-16.svg" 32 "$icons/tray/tray-32.png"
render "$src/tray-24.svg" 48 "$icons/tray/tray-48.png"

mkdir -p "$icons/menu"
for drawing in "$src"/menu/*.svg; do
  name="$(basename "$drawing" .svg)"
  render "$drawing" 16 "$icons/menu/$name.png"
  render "$drawing" 32 "$icons/menu/$name@2x.png"
done
echo "Rendered the icons into $icons"
