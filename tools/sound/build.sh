#!/usr/bin/env bash
# Builds narration, music, effect sounds, fonts and the small data files into OUTDIR.
set -euo pipefail
out=${1:?usage: build.sh OUTDIR}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
exec /usr/bin/python3 "$here/build.py" "$out"
