#!/bin/sh
# Builds one libFuzzer target with clang, apart from the main build.
# Usage: tools/fuzz/build.sh OUTPUT_DIR TARGET (server_answers or save_record)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-"$root/build-fuzz"}
target=${2:-server_answers}
case "$target" in
    server_answers) sources="game/shell/update_check.cpp game/shell/house_ads.cpp game/shell/server_text.cpp runtime/core/bounded_json.cpp" ;;
    save_record) sources="game/shell/loadsave.cpp runtime/core/bounded_json.cpp" ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
mkdir -p "$out"
clang=${CLANGXX:-clang++}
set --
for s in $sources; do set -- "$@" "$root/$s"; done
"$clang" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr \
    -I"$root" -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Werror \
    "$here/${target}_fuzz.cpp" "$@" -o "$out/${target}_fuzz"
echo "$out/${target}_fuzz"
