#!/usr/bin/env bash
# Runs every benchmark and prints its figures: riddle throughput, response to a press, start-up
# against a bare Qt window, and memory over a long game. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null
bin=build/bench/bench

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores, $(uname -sr)"
echo
echo "== riddle logic, one core"
taskset -c 0 "$bin/riddle_bench" --benchmark_counters_tabular=true 2>/dev/null | sed -n '/^Benchmark/,$p'
echo
echo "== response"
xvfb-run -a -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb "$bin/vexorad-response" 300 2>/dev/null
echo
echo "== start-up"
bash bench/startup.sh build/bench 41
echo
echo "== worksheet"
"$bin/vexorad-worksheet-bench" 2>/dev/null
echo
echo "== class book"
bash bench/pupils.sh build/bench
echo
echo "== hostile verdict pictures"
"$bin/vexorad-hostile-pictures" 2>/dev/null
echo
echo "== reading aloud"
"$bin/vexorad-speech-latency" 15 2>/dev/null || echo "speech latency: no speech (see tools/install-deps.sh test)"
echo
echo "== input storm"
"$bin/vexorad-storm" 3000 2>/dev/null || echo "storm: memory grew by more than 16 MiB"
echo
echo "== soak"
"$bin/vexorad-soak" 100000 2>/dev/null || echo "soak: memory grew by 1 MiB or more"
