#!/bin/sh
# Builds the libFuzzer target of the server answers with clang, apart from the main build.
# Usage: tools/fuzz/build.sh OUTPUT_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-"$root/build-fuzz"}
mkdir -p "$out"
clang=${CLANGXX:-clang++}
"$clang" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr \
    -I"$root" -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Werror \
    "$here/server_answers_fuzz.cpp" "$root/game/shell/update_check.cpp" "$root/game/shell/house_ads.cpp" \
    -o "$out/server_answers_fuzz"
echo "$out/server_answers_fuzz"
