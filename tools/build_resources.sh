#!/usr/bin/env bash
# Builds every resource of the game from assets/ into the folder given (next to the binary).
# Each part keeps its own cache inside the output folder, so a second run is quick.
# Each part's own lines go to a log in the output folder; the terminal gets one line a part, and
# the end of the log when a part fails. PEBBLE_VERBOSE_RESOURCES=1 shows every line.
set -euo pipefail
out=${1:?usage: build_resources.sh OUTDIR}
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
for part in art sound; do
  [ -x "$here/tools/$part/build.sh" ] || continue
  if [ "${PEBBLE_VERBOSE_RESOURCES:-0}" = 1 ]; then
    "$here/tools/$part/build.sh" "$out"
    continue
  fi
  log="$out/.$part-build.log"
  echo "resources: $part"
  if ! "$here/tools/$part/build.sh" "$out" >"$log" 2>&1; then
    echo "resources: $part failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
done
