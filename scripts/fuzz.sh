#!/usr/bin/env bash
# Fuzzes the slot reader and the rich-text reader for a while each, in a build with the sanitizers whose code is
# instrumented to guide the fuzzer, and then plays on from the largest slots that the reader accepted.
#     scripts/fuzz.sh [SECONDS]    (600 for each reader)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_packages build test

seconds=${1:-600}
build fuzz build-fuzz fuzz-Slots fuzz-RichText velmora-dev bake
accepted=$PWD/build-fuzz/fuzz/accepted
rm -rf "$accepted" && mkdir -p "$accepted"
for target in Slots RichText; do
    VELMORA_FUZZ_ACCEPTED=$accepted cmake -DFUZZER="$PWD/build-fuzz/fuzz-$target" -DSOURCE="$PWD" \
        -DSEEDS="$PWD/build-fuzz/fuzz/$target" -DARGUMENTS="-max_total_time=$seconds" -P cmake/Fuzz.cmake
done
echo "$(ls "$accepted" | wc -l) different slots were accepted; playing on from the ten largest"
for slot in $(ls -S "$accepted" | head -10); do
    build-fuzz/velmora-dev monkey --minutes 1 --save "$accepted/$slot"
done
