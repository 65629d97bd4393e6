#!/usr/bin/env bash
# Start-up benchmark: wall time from starting the program to its first frame in the window
# (under Xvfb when there is no display). Usage: first_frame.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
if [ -z "${DISPLAY:-}" ] && [ -z "${FIRST_FRAME_INNER:-}" ]; then
  FIRST_FRAME_INNER=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
data=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$data" "$err"' EXIT
for i in $(seq 1 "$runs"); do
  : >"$err"
  start=$(date +%s%3N)
  PEBBLEHOP_REPORT_FIRST_FRAME=1 "$build/pebblehop" --simulator --data-dir "$data" 2>"$err" &
  pid=$!
  for _ in $(seq 1 200); do grep -q "first frame" "$err" && break; sleep 0.01; done
  at=$(grep "first frame" "$err" | awk '{print $4}')
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$at" ] && echo "$((at - start))"
done | sort -n | awk '{a[NR]=$1} END {if (NR) printf "start to first frame: median %d ms, best %d ms, worst %d ms (%d runs)\n", a[int((NR+1)/2)], a[1], a[NR], NR}'
