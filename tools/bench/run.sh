#!/usr/bin/env bash
# Runs the benchmarks of a build; under Xvfb when there is no display.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target pebble_bench -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/pebble_bench"
fi
exec "$build/pebble_bench"
