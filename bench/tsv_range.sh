#!/usr/bin/env bash
# Times `qelmora-cal --tsv` over the whole range 1901-01-01 to 2050-12-31 (54,787 days, the
# almanac columns included): five runs, each figure in seconds, then the best. The target is
# under 2 seconds.
#   bash bench/tsv_range.sh [BUILD_FOLDER]      (build/ by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cal="${1:-$root/build}/cli/qelmora-cal"
[[ -x "$cal" ]] || { echo "no $cal: build first (bash scripts/build.sh)" >&2; exit 2; }
millis() { echo $(( $(date +%s%N) / 1000000 )); }
best=""
for run in 1 2 3 4 5; do
  start=$(millis)
  "$cal" --tsv 1901-01-01 2050-12-31 > /dev/null
  taken=$(( $(millis) - start ))
  printf 'run %d: %d ms\n' "$run" "$taken"
  if [[ -z "$best" ]] || (( taken < best )); then best=$taken; fi
done
columns=$("$cal" --tsv 2026-12-17 2026-12-17 | head -1 | awk -F'\t' '{print NF}')
printf 'whole range TSV (54787 days, %d columns): best %d ms\n' "$columns" "$best"
