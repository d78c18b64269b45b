#!/usr/bin/env bash
# Every figure of the README's performance table in one run, each beside its yardstick:
#   the engine's conversion (SolarToLunar) against a bare per-day table index and against ICU;
#   the month step, the periodic reminder check and the iCalendar export, which must not get
#   slower as the start-up gets leaner;
#   the desktop program's start-up and memory against its two yardsticks (bench/startup_ratio.sh).
# Google Benchmark figures are medians of repetitions interleaved at random; start-up figures are
# medians of RUNS alternating runs (15 by default).
# Usage: performance.sh BUILD_FOLDER [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=$(cd "$1" && pwd)
runs=${2:-15}
bench="$build/bench"
medians=(--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true --benchmark_color=false)

echo "== engine: conversion of every date 1901-2050, and the iCalendar export"
"$bench/engine_benchmark" --benchmark_filter='SolarToLunar|BareTableIndex|IcuChineseCalendar|IcsExportTenYears' \
  "${medians[@]}" 2>/dev/null | grep -E '_median|SolarToLunar:|bare table|ICU'
echo
echo "== calendar window: one month step (offscreen)"
QT_QPA_PLATFORM=offscreen "$bench/month_step_benchmark" "${medians[@]}" 2>/dev/null | grep -E '_median'
echo
echo "== reminder store: the periodic check on an unchanged file, and the first read of a changed one"
"$bench/store_check_benchmark" --benchmark_filter='PeriodicCheck|FirstRead' "${medians[@]}" 2>/dev/null | grep -E '_median'
echo
echo "== desktop program: start-up and memory"
bash "$root/bench/startup_ratio.sh" "$build" "$runs"
