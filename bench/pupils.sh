#!/usr/bin/env bash
# The class book at the scale of a school: 30 pupils' riddles in 25 class files, one per computer,
# imported into a new book, imported again, and reported on (BuildReport), as CSV and as PDF.
# Each step runs in a process of its own and prints its wall time, the load average as it ended
# and its peak resident memory, and its wall time as a ratio to a baseline run just before it
# (hashing the class files once); then, up to COUNT_UP_TO records (60,000 by default: callgrind
# runs some fifty times slower), the same steps again under callgrind for their instructions,
# the step alone (opening the book and starting Qt are not counted). perf would count the whole
# process, and on a virtual machine often counts nothing: callgrind is the one counter here.
# Usage: bench/pupils.sh BUILD_DIR [RECORDS...]; 60000 and 600000 records by default.
set -euo pipefail
build=$1
shift
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(60000 600000)
count_up_to=${COUNT_UP_TO:-60000}
bin=$build/bench/vexorad-pupils-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --collect-atstart=no \
        --toggle-collect='*MeasuredStep*' "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}
giga() { awk -v v="$1" 'BEGIN {printf "%.2f G", v / 1e9}'; }

# The wall time in milliseconds of a step's first line.
wall_ms() { sed -n '1s/.* wall *\([0-9.]*\) ms.*/\1/p' <<<"$1"; }

# Runs one step ("$@") right after the baseline (hashing the class files in $files once, which
# every import does at the least) and prints its lines with its wall time as a ratio to the
# baseline's: on a shared machine the ratio holds where the times themselves drift.
step() {
    local base out
    base=$("$bin" hash "$files" 2>/dev/null)
    out=$("$@" 2>/dev/null)
    echo "$out"
    awk -v s="$(wall_ms "$out")" -v b="$(wall_ms "$base")" \
        'BEGIN {printf "         %.1f times the baseline (hashing the class files: %.1f ms)\n", s / b, b}'
}

# Every step on the book in $1, importing the class files in $files.
steps() {
    step "$bin" import "$1/book.sqlite" "$files"
    echo -n "again: "
    step "$bin" import "$1/book.sqlite" "$files"
    step "$bin" report "$1/book.sqlite"
    step "$bin" csv "$1/book.sqlite" "$1/class.csv"
    step "$bin" pdf "$1/book.sqlite" "$1/class.pdf"
}

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores"
for records in "${sizes[@]}"; do
    files=$work/files-$records
    "$bin" make "$files" "$records" 2>/dev/null
    echo "== $records records in 25 class files ($(du -sm "$files" | cut -f1) MB)"
    mkdir -p "$work/wall-$records"
    steps "$work/wall-$records"
    "$bin" record "$work/wall-$records/book.sqlite" 2>/dev/null
    if [ "$records" -le "$count_up_to" ]; then
        book=$work/count-$records
        mkdir -p "$book"
        echo "instructions (callgrind, the step alone):"
        echo "  import   $(giga "$(instructions "$bin" import "$book/book.sqlite" "$files")")"
        echo "  again    $(giga "$(instructions "$bin" import "$book/book.sqlite" "$files")")"
        echo "  report   $(giga "$(instructions "$bin" report "$book/book.sqlite")")"
        echo "  csv      $(giga "$(instructions "$bin" csv "$book/book.sqlite" "$book/class.csv")")"
        echo "  pdf      $(giga "$(instructions "$bin" pdf "$book/book.sqlite" "$book/class.pdf")")"
    fi
    rm -rf "$files" "$work/wall-$records" "$work/count-$records"
done
