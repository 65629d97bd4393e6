#!/bin/sh
# Builds a fuzz target when needed and runs it for a bounded time on its seed inputs.
# Usage: tools/fuzz/run.sh OUTPUT_DIR TARGET [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?output folder}
target=${2:?fuzz target}
seconds=${3:-20}
bin="$out/${target}_fuzz"
if [ ! -x "$bin" ] || [ -n "$(find "$here" "$here/../../game/shell" "$here/../../runtime/core" -newer "$bin" -name '*.[ch]*' | head -n 1)" ]; then
    "$here/build.sh" "$out" "$target" >/dev/null
fi
work="$out/${target}_corpus"
mkdir -p "$work"
# Found inputs stay in the output folder; the seeds in the repository are only read.
exec "$bin" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/${target}-" "$work" "$here/corpus/$target"
