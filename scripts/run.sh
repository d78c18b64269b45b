#!/usr/bin/env bash
# Installs what is missing, builds, and runs Qelmora: this month in the terminal calendar.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" >/dev/null
exec "$root/build/cli/qelmora-cal" "$@"
