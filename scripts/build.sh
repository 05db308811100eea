#!/usr/bin/env bash
# Configures and builds everything into ./build (the program, its database,
# the restore program, the tests and the benchmarks).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
