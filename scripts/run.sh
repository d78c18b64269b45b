#!/usr/bin/env bash
# Installs what is missing, builds, and runs Qelmora: the desktop calendar when a display is
# available, else this month in the terminal calendar. Arguments go to the terminal calendar.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
if [ $# -eq 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$root/build/app/qelmora"
fi
[ $# -eq 0 ] && echo "No display: the desktop calendar needs one. This month in the terminal:"
exec "$root/build/cli/qelmora-cal" "$@"
