#!/usr/bin/env bash
# Two programs start at once on an account that has no class book yet, round after round: both
# make or find the same new book and succeed, and the book is whole after them.
set -u
tool=$1
rounds=${2:-40}
source "$(dirname "$0")/tool_home.sh"

for round in $(seq "$rounds"); do
    export XDG_DATA_HOME=$work/account$round
    "$tool" export "$work/a$round.vexorad-class" 2>"$work/a.err" &
    first=$!
    "$tool" export "$work/b$round.vexorad-class" 2>"$work/b.err" &
    second=$!
    wait "$first" || fail "round $round, first program: $(cat "$work/a.err")"
    wait "$second" || fail "round $round, second program: $(cat "$work/b.err")"
    # One book, so one computer id in both files.
    [ "$(sed -n 2p "$work/a$round.vexorad-class")" = "$(sed -n 2p "$work/b$round.vexorad-class")" ] ||
        fail "round $round: two computer ids"
done
echo "$rounds rounds: both programs succeeded each time"
