#!/usr/bin/env bash
# Start-up benchmark: the game against a bare Qt window of the same size, both until their first
# frame is on screen, under one Xvfb with a D-Bus session bus and a user of their own. The game
# costs what its six font faces cost in Qt; the targets are the fair limit of that. Prints
# medians and ranges of wall time and peak resident memory, and the instruction counts from one
# callgrind run each. Usage: bench/startup.sh BUILD_DIR [RUNS]; 41 runs each by default, since on a
# shared machine the wall-time medians of fewer move by several per cent from one call to the next.
set -euo pipefail
build=$1
runs=${2:-41}
game=$build/bench/vexorad-startup
base=$build/bench/vexorad-startup-baseline
work=$(mktemp -d)

# Xvfb takes a free display itself and writes its number to fd 3 once it is ready: a display
# picked here could be taken by another server before this one claims it. The FIFO is held open
# for reading and writing, so that neither end blocks on opening and a server that dies before
# writing leaves the read to time out instead of hanging.
mkfifo "$work/displayfd"
exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1600x900x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
bus_address=$(sed -n 1p <<<"$bus")
bus_pid=$(sed -n 2p <<<"$bus")
cleanup() {
    kill "$xvfb" "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Up to 30 seconds, or until Xvfb has given up.
display_number=
for _ in $(seq 300); do
    read -r -t 0.1 -u 3 display_number && break
    kill -0 "$xvfb" 2>/dev/null || break
done
if [[ ! $display_number =~ ^[0-9]+$ ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
exec 3<&-
display=:$display_number
export DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=$bus_address QT_QPA_PLATFORM=xcb
# A user of its own, the same for every run: no settings or class book of the machine's user.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache

# One run: prints "milliseconds peak_kib".
run() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$1" >/dev/null 2>"$work/err" || { cat "$work/err"; exit 1; }
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/rss")"
}

for _ in 1 2 3; do run "$game" >/dev/null; run "$base" >/dev/null; done
for _ in $(seq "$runs"); do
    run "$game" >>"$work/game"
    run "$base" >>"$work/base"
done

# Median, minimum and maximum of column $2 of file $1.
stats() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}'; }
read -r gt gtmin gtmax < <(stats "$work/game" 1)
read -r bt btmin btmax < <(stats "$work/base" 1)
read -r gm gmmin gmmax < <(stats "$work/game" 2)
read -r bm bmmin bmmax < <(stats "$work/base" 2)

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}
gi=$(instructions "$game")
bi=$(instructions "$base")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
ms() { awk -v v="$1" 'BEGIN {printf "%.1f", v / 1000}'; }
echo "start-up to first frame, $runs runs each (median, range)"
printf '  wall time    game %s ms (%s-%s)   baseline %s ms (%s-%s)   ratio %s  (target <= 1.10)\n' \
    "$(ms "$gt")" "$(ms "$gtmin")" "$(ms "$gtmax")" "$(ms "$bt")" "$(ms "$btmin")" "$(ms "$btmax")" "$(ratio "$gt" "$bt")"
printf '  peak memory  game %s KiB (%s-%s)   baseline %s KiB (%s-%s)   ratio %s  (target <= 1.075)\n' \
    "$gm" "$gmmin" "$gmmax" "$bm" "$bmmin" "$bmmax" "$(ratio "$gm" "$bm")"
printf '  instructions game %s   baseline %s   ratio %s  (target <= 1.36)\n' "$gi" "$bi" "$(ratio "$gi" "$bi")"
