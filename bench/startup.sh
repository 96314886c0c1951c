#!/usr/bin/env bash
# Start-up benchmark, as users get the game: the build installed into a scratch prefix with every
# module where the package puts them, the benchmark's game (the game's own start-up, quitting once
# it is idle after its first frame, the modules that join after the frame included) beside the
# installed game, against a bare Qt window of the same size, all under one Xvfb with a D-Bus
# session bus. Three users of their own: a new one; one who comes back with German chosen; one
# on a computer where a class was set up (a class book with a pupil), whose first frame is also
# measured apart. Prints medians and ranges of wall time and peak resident memory, all cases
# alternating with the bare window in one run, and the instruction counts from one callgrind run
# each. The game costs what its six font faces cost in Qt; the targets are the fair limit of that.
# Usage: bench/startup.sh BUILD_DIR [RUNS]; 41 runs each by default, since on a shared machine the
# wall-time medians of fewer move by several per cent from one call to the next.
set -euo pipefail
build=$1
runs=${2:-41}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base=$build/bench/vexorad-startup-baseline

# Installed as the package installs it; the benchmark's game beside the installed one, so that it
# finds the modules where the game does.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
program_dir=$(sed -n 's/^VEXORAD_PROGRAM_DIR:STRING=//p' "$build/CMakeCache.txt")
game=$work/prefix/${program_dir:-games}/vexorad-startup
cp "$build/bench/vexorad-startup" "$game"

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

# The users, each in a home of its own that every run of it shares.
home() { echo "XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data XDG_CACHE_HOME=$work/$1/cache"; }
mkdir -p "$work/returning/config/vexorad"
printf '[General]\nlanguage=de\n' >"$work/returning/config/vexorad/vexorad.conf"
env $(home class) "$build/bench/vexorad-startup-class-book" \
    || { echo "the class book could not be set up"; exit 1; }

# One run of a case: prints "microseconds peak_kib".
run() {
    local start end
    start=$(date +%s%N)
    env $(home "${1%-*}") VEXORAD_STARTUP_UNTIL="${1##*-}" /usr/bin/time -f "%M" -o "$work/rss" \
        "$2" >/dev/null 2>"$work/err" || { cat "$work/err"; exit 1; }
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/rss")"
}
# Each case is USER-UNTIL; the bare window is "bare-frame".
cases=(${STARTUP_CASES:-new-idle returning-idle class-frame class-idle})
program() { [ "$1" = bare-frame ] && echo "$base" || echo "$game"; }

for _ in 1 2 3; do
    for c in "${cases[@]}" bare-frame; do run "$c" "$(program "$c")" >/dev/null; done
done
for _ in $(seq "$runs"); do
    for c in "${cases[@]}"; do
        run "$c" "$game" >>"$work/$c.runs"
        run bare-frame "$base" >>"$work/bare-frame.runs"
    done
done

# Median, minimum and maximum of column $2 of file $1.
stats() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)], v[1], v[NR]}'; }
instructions() {
    env $(home "${1%-*}") VEXORAD_STARTUP_UNTIL="${1##*-}" \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
ms() { awk -v v="$1" 'BEGIN {printf "%.1f", v / 1000}'; }

read -r bt btmin btmax < <(stats "$work/bare-frame.runs" 1)
read -r bm bmmin bmmax < <(stats "$work/bare-frame.runs" 2)
bi=$(instructions bare-frame "$base")
echo "start-up, installed with every module; $runs runs each, alternating with the bare window"
printf '  bare window, to its first frame: %s ms (%s-%s), %s KiB (%s-%s), %s instructions\n' \
    "$(ms "$bt")" "$(ms "$btmin")" "$(ms "$btmax")" "$bm" "$bmmin" "$bmmax" "$bi"
declare -A title=([new-frame]="new user, to the first frame" [new-idle]="new user, until idle" [returning-idle]="returning user (German), until idle"
                  [class-frame]="class set up, to the first frame" [class-idle]="class set up, until idle")
declare -A targets=([new-frame]="1.36 1.10 1.075" [new-idle]="1.36 1.10 1.075" [returning-idle]="1.40 - 1.10"
                    [class-frame]="1.36 1.10 1.075" [class-idle]="- - -")
for c in "${cases[@]}"; do
    read -r gt gtmin gtmax < <(stats "$work/$c.runs" 1)
    read -r gm gmmin gmmax < <(stats "$work/$c.runs" 2)
    gi=$(instructions "$c" "$game")
    read -r ti tw tm <<<"${targets[$c]}"
    target() { [ "$1" = - ] && echo "" || echo "  (target <= $1)"; }
    echo "  ${title[$c]}"
    printf '    instructions %s   ratio %s%s\n' "$gi" "$(ratio "$gi" "$bi")" "$(target "$ti")"
    printf '    wall time    %s ms (%s-%s)   ratio %s%s\n' \
        "$(ms "$gt")" "$(ms "$gtmin")" "$(ms "$gtmax")" "$(ratio "$gt" "$bt")" "$(target "$tw")"
    printf '    peak memory  %s KiB (%s-%s)   ratio %s%s\n' \
        "$gm" "$gmmin" "$gmmax" "$(ratio "$gm" "$bm")" "$(target "$tm")"
done
