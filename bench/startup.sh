#!/usr/bin/env bash
# Start-up time to the first painted window and resident memory then, the
# game against an empty Qt main window: medians of REPETITIONS runs of ten
# starts each, under a real X server when xvfb-run is there, else offscreen.
#   bench/startup.sh [REPETITIONS]     (after scripts/bench or a `bench` build)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/bench/startup_bench
if [ ! -x "$bench" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(nproc)" --target startup_bench
fi
args=(--benchmark_repetitions="${1:-5}" --benchmark_report_aggregates_only=true)
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x800x24" "$bench" "${args[@]}"
fi
QT_QPA_PLATFORM=offscreen exec "$bench" "${args[@]}"
