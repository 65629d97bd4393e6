#!/usr/bin/env bash
# Renders all pictures of the resource folder, with their paths, onto a few PNG pages.
# Optional further arguments keep only the paths that start with one of them.
set -euo pipefail
res=${1:?usage: tools/art/contact_sheet.sh OUTDIR SHEETDIR [PATH-PREFIX...]}
sheets=${2:?usage: tools/art/contact_sheet.sh OUTDIR SHEETDIR [PATH-PREFIX...]}
shift 2
here=$(cd "$(dirname "$0")/../.." && pwd)
"$here/tools/art/build.sh" "$res"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/assets/art/contact_sheet.py" "$res" "$sheets" "$@"
