#!/usr/bin/env bash
# Unused is unchanged: the game beside every one of its modules, played through its own commands
# only by vexorad-unused-check in a new empty home, leaves no file behind, and shows exactly the
# menu bar, client area and pixels that it shows with no module at all, and loads nothing of the
# class book.
#   unused_test.sh CHECK RESOURCES
# CHECK must lie in the build tree's top folder, beside the modules.
set -euo pipefail
check=$1
resources=$2
build=$(dirname "$check")
for module in vexorad-print vexorad-speech vexorad-pupils; do
    [ -f "$build/$module.so" ] || { echo "FAIL: $module.so is not beside the check"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the check away from the modules: the game finds none there.
mkdir -p "$work/alone"
cp "$check" "$work/alone/"

run() {  # run NAME PROGRAM
    local name=$1 program=$2
    local home=$work/$name-home out=$work/$name
    mkdir -p "$home" "$out" "$work/$name-cwd"
    cp "$resources/correct.png" "$resources/false.png" "$work/$name-cwd/"
    (cd "$work/$name-cwd" &&
        env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
            XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.run" \
            QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
            ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} \
            ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
            ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
            VEXORAD_CHECK_OUT="$out" "$program") ||
        { echo "FAIL: the $name run ended with status $?"; exit 1; }
    # The runtime folder is the platform's, made before the game runs; what is in it is not.
    mkdir -p "$home/.run"
    local left
    left=$(cd "$home" && find . -mindepth 1 ! -path ./.run | sort)
    if [ -n "$left" ]; then
        echo "FAIL: the $name run left in its home:"; echo "$left"; exit 1
    fi
}

run alone "$work/alone/$(basename "$check")"
run beside "$check"

status=0
# The modules must have joined the one run and not the other, or nothing was compared.
[ "$(cat "$work/beside/joined.txt")" = pupils ] || { echo "FAIL: the class book did not join"; exit 1; }
[ "$(cat "$work/alone/joined.txt")" = none ] || { echo "FAIL: a module joined the lone game"; exit 1; }
# Where no class was set up, the class book shows its items and loads nothing of its own.
if [ -s "$work/beside/mapped.txt" ]; then
    echo "FAIL: with no class set up, the session loaded:"; cat "$work/beside/mapped.txt"; exit 1
fi
for file in sizes.txt first.png joined.png right.png wrong.png solution.png level4.png; do
    if ! cmp -s "$work/alone/$file" "$work/beside/$file"; then
        echo "FAIL: $file differs with the modules beside the game"
        status=1
    fi
done
echo "with the modules:"; cat "$work/beside/sizes.txt"
# On a desktop's screen the window keeps its stored layout: the client area as the form has it.
if [ "${VEXORAD_STORED_LAYOUT:-}" = 1 ]; then
    for size in 'menu bar 1230x25' 'client 1230x438'; do
        if ! grep -qx "$size" "$work/beside/sizes.txt"; then
            echo "FAIL: not $size, as the form has it"
            status=1
        fi
    done
fi
[ "$status" -eq 0 ] && echo "unused is unchanged: 1 passed, 0 failed"
exit "$status"
