#!/usr/bin/env bash
# Runs the benchmarks of a build; under Xvfb when there is no display.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target pebble_bench -j "$(nproc)"
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/pebble_bench"
else
  "$build/pebble_bench"
fi
"$here/first_frame.sh" "$build" 10
if [ -f "$here/menus_bench.py" ]; then /usr/bin/python3 "$here/menus_bench.py" "$build" || true; fi
