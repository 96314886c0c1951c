#!/usr/bin/env bash
# Installs what is missing and runs every test twice: in a build with warnings as errors, and in a
# clang build with AddressSanitizer, UndefinedBehaviorSanitizer, leak checks and the fuzz targets;
# then fuzzes each target for a bounded time (tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
for preset in ci asan; do
    echo "== $preset build"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$(nproc)"
    ctest --preset "$preset" -j "$(nproc)"
done
bash tools/fuzz.sh build/asan
