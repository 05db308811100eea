#!/usr/bin/env bash
# Fuzzes the OFX reader with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) from the sample statements and the inputs
# kept from earlier runs.
#
#     scripts/fuzz-ofx.sh [seconds]      # default 600
#
# Builds into build-fuzz/. Crashes land in build-fuzz/fuzz/artifacts/; keep
# each one (once fixed) in tests/fixtures/ofx/fuzz/, where tst_mutacoesofx
# reads it. The grown corpus stays in build-fuzz/fuzz/corpus/.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-600}"
b="$top/build-fuzz"
# clang and its fuzzer runtime are needed here only, not by the build or
# the tests: installed by this script, not by scripts/packages.txt.
if ! command -v clang++ >/dev/null || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get install -y clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRV_FUZZ=ON >/dev/null
cmake --build "$b" --target fuzz_leitorofx --parallel 2
mkdir -p "$b/fuzz/corpus" "$b/fuzz/artifacts"
cp "$top"/tests/fixtures/ofx/*.ofx "$b/fuzz/corpus/"
cp "$top"/tests/fixtures/ofx/fuzz/* "$b/fuzz/corpus/" 2>/dev/null || true
cd "$b/fuzz"
./fuzz_leitorofx -max_total_time="$segundos" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$top/tests/fuzz/ofx.dict" -artifact_prefix="$b/fuzz/artifacts/" -print_final_stats=1 corpus
