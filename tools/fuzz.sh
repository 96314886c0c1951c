#!/usr/bin/env bash
# Fuzzes every target of the sanitizer build for a bounded time, all at once, from the corpus
# CTest seeded (the committed seeds, and what earlier runs found). A crash, a leak or a time-out
# fails. FUZZ_SECONDS sets the time each target gets (45 unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
seconds=${FUZZ_SECONDS:-45}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each fuzz test's command as CTest runs it, with its run count replaced by the time.
mapfile -t commands < <(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    if test["name"].endswith("_fuzz"):
        command = [a for a in test["command"] if not a.startswith("-runs=")]
        print(test["name"] + "\t" + "\t".join(command))')
[ "${#commands[@]}" -gt 0 ] || { echo "fuzz: no fuzz targets in $build"; exit 1; }
pids=()
for line in "${commands[@]}"; do
    IFS=$'\t' read -ra parts <<<"$line"
    name=${parts[0]}
    "${parts[@]:1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
        >"$logs/$name.log" 2>&1 &
    pids+=("$!:$name")
done
status=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*} name=${entry#*:}
    if wait "$pid"; then
        echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" |
            grep -o '[0-9]*$') runs, $(grep -o 'cov: [0-9]*' "$logs/$name.log" | tail -1) edges"
    else
        echo "fuzz: $name FAILED"; tail -40 "$logs/$name.log"; status=1
    fi
done
exit "$status"
