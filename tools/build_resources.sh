#!/usr/bin/env bash
# Builds every resource of the game from assets/ into the folder given (next to the binary).
# Each part keeps its own cache inside the output folder, so a second run is quick.
set -euo pipefail
out=${1:?usage: build_resources.sh OUTDIR}
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
for part in art sound; do
  if [ -x "$here/tools/$part/build.sh" ]; then
    "$here/tools/$part/build.sh" "$out"
  fi
done
