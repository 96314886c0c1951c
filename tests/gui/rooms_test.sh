#!/usr/bin/env bash
# The rooms of the window layer as the build enforces them: a header of a room that a room does
# not link cannot be included there, and one of a room it links can.
#   rooms_test.sh COMPILER ROOM INCLUDE_DIRS HEADER sees|blind
# INCLUDE_DIRS: what ROOM's own sources are compiled with, joined by ';'.
set -euo pipefail
compiler=$1 room=$2 dirs=$3 header=$4 expect=$5
probe=$(mktemp --suffix=.cpp)
trap 'rm -f "$probe" "$probe.log"' EXIT
printf '#include "%s"\n' "$header" >"$probe"
flags=()
IFS=';' read -r -a list <<<"$dirs"
for dir in "${list[@]}"; do
    [ -n "$dir" ] && flags+=("-I$dir")
done
if "$compiler" -std=c++20 -fPIC -fsyntax-only "${flags[@]}" "$probe" 2>"$probe.log"; then
    seen=sees
elif grep -qE "$header(: No such file or directory|' file not found)" "$probe.log"; then
    seen=blind
else
    echo "FAIL: $room including $header fails for another reason:"; head -20 "$probe.log"
    exit 1
fi
if [ "$seen" != "$expect" ]; then
    echo "FAIL: $room $seen $header, where it should be $expect to it"
    exit 1
fi
echo "$room is $expect to $header: 1 passed, 0 failed"
