#!/usr/bin/env bash
# Draws every picture of the game into OUTDIR (three sizes each).
# Skips the work when neither the drawing code nor this tool changed since the last run.
set -euo pipefail
out=${1:?usage: tools/art/build.sh OUTDIR}
here=$(cd "$(dirname "$0")/../.." && pwd)
# The system interpreter: the drawing library comes from its packages.
py=/usr/bin/python3
mkdir -p "$out"
stamp="$out/.art-stamp"
hash=$(cd "$here" && find assets/art tools/art -type f ! -name '*.pyc' -print0 | LC_ALL=C sort -z \
  | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
  echo "art: up to date"
  exit 0
fi
rm -f "$stamp"
PYTHONDONTWRITEBYTECODE=1 "$py" "$here/assets/art/build.py" "$out"
echo "$hash" > "$stamp"
