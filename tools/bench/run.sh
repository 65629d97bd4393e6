#!/usr/bin/env bash
# Runs the benchmarks of a build: the window beside GCompris (under a private Xvfb server), then the
# frame loop, start-up and the driver's menus.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 "$here/window_bench.py" "$build"
cmake --build "$build" --target pebble_bench -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/pebble_bench"
else
  "$build/pebble_bench"
fi
"$here/first_frame.sh" "$build" 10
if [ -f "$here/menus_bench.py" ]; then /usr/bin/python3 "$here/menus_bench.py" "$build" || true; fi
