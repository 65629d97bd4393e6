#!/usr/bin/env bash
# Says why each skipped test was skipped: ctest lists them as "(Skipped)" only, while the reason
# a test gives stands in its output in ctest's log.
log=${1:?usage: skip_reasons.sh LastTest.log}
[ -f "$log" ] || exit 0
awk '
  / Skipped$/ { getline reason; why = reason; next }
  /^\[  SKIPPED \] / {
    name = $4
    if (name != "" && why != "") printf "Skipped %s: %s\n", name, why
    why = ""
  }
' "$log"
