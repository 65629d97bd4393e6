#!/bin/sh
# Builds the fuzz target when needed and runs it for a bounded time on the seed answers.
# Usage: tools/fuzz/run.sh OUTPUT_DIR [SECONDS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?output folder}
seconds=${2:-20}
bin="$out/server_answers_fuzz"
if [ ! -x "$bin" ] || [ -n "$(find "$here" "$here/../../game/shell" -newer "$bin" -name '*.[ch]*' | head -n 1)" ]; then
    "$here/build.sh" "$out" >/dev/null
fi
work="$out/server_answers_corpus"
mkdir -p "$work"
# Found inputs stay in the output folder; the seeds in the repository are only read.
exec "$bin" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/" "$work" "$here/corpus"
