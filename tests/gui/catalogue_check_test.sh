#!/usr/bin/env bash
# The build's check of the compiled catalogues (cmake/check_catalogues.cmake) passes catalogues
# that hold translations and fails, naming each, on one that is missing, empty, unfinished or
# cut short, or whose messages are all untranslated; lrelease compiles the cases, as it does in
# the build.
#   catalogue_check_test.sh CHECK_SCRIPT LRELEASE CATALOGUE_DIR LANGUAGES
set -euo pipefail
check=$1
lrelease=$2
catalogue_dir=$3
IFS=';' read -ra languages <<<"$4"
codes=("${languages[@]:1}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

# catalogue CODE KIND writes $work/case/vexorad_CODE.qm as KIND: finished, some (one message
# translated, one not), empty, untranslated (every message, as lupdate starts a catalogue), cut
# (short of its end), missing.
message() { # SOURCE TRANSLATION [TYPE]
    echo "<message><source>$1</source><translation${3:+ type=\"$3\"}>$2</translation></message>"
}
catalogue() {
    local code=$1 kind=$2 ts=$work/ts/vexorad_$1.ts qm=$work/case/vexorad_$1.qm
    {
        echo "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS>"
        echo "<TS version=\"2.1\" language=\"$code\" sourcelanguage=\"lb\"><context><name>T</name>"
        case $kind in
            finished | cut) message Moien "hello $code" && message Äddi "bye $code" ;;
            some) message Moien "hello $code" && message Äddi "" unfinished ;;
            untranslated) message Moien "" unfinished && message Äddi "" unfinished ;;
        esac
        echo "</context></TS>"
    } >"$ts"
    [ "$kind" = missing ] && return
    "$lrelease" -silent "$ts" -qm "$qm"
    if [ "$kind" = cut ]; then
        head -c $(($(stat -c %s "$qm") - 3)) "$qm" >"$qm.part" && mv "$qm.part" "$qm"
    fi
}

# expect NAME KINDS... : KINDS gives each language of the list its catalogue, in order; the
# check fails, naming exactly the catalogues that are not finished or some, or passes.
expect() {
    local name=$1 i=0 want=() list=()
    shift
    rm -rf "$work/case" "$work/ts" && mkdir "$work/case" "$work/ts"
    for kind in "$@"; do
        catalogue "${codes[$i]}" "$kind"
        list+=("$work/case/vexorad_${codes[$i]}.qm")
        case $kind in finished | some) ;; *) want+=("vexorad_${codes[$i]}.qm") ;; esac
        i=$((i + 1))
    done
    local result=0
    ( IFS=';' && cmake "-DCATALOGUES=${list[*]}" -P "$check" ) >"$work/out" 2>&1 || result=$?
    local named
    named=$( (grep -o 'vexorad_[a-z]*\.qm [a-z]' "$work/out" || true) | cut -d' ' -f1 | sort -u | tr '\n' ' ')
    local wanted
    wanted=$(printf '%s\n' "${want[@]}" | sed '/^$/d' | sort -u | tr '\n' ' ')
    if [ ${#want[@]} = 0 ] && [ "$result" = 0 ]; then
        passed=$((passed + 1))
    elif [ ${#want[@]} != 0 ] && [ "$result" != 0 ] && [ "$named" = "$wanted" ]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $name: the check exited $result naming [$named], not [$wanted]:"
        cat "$work/out"
        failed=$((failed + 1))
    fi
}

[ "${#codes[@]}" -ge 2 ] || { echo "FAIL: the list of languages has fewer than two catalogues"; exit 1; }
rest() { # KIND: the remaining languages after the first two, each KIND
    local kinds=()
    for ((j = 2; j < ${#codes[@]}; j++)); do kinds+=("$1"); done
    echo "${kinds[@]}"
}
expect "all finished" finished finished $(rest finished)
expect "one message finished in each" some some $(rest some)
expect "the first missing" missing finished $(rest finished)
expect "the second empty" finished empty $(rest finished)
expect "the second untranslated" finished untranslated $(rest finished)
expect "the first cut short" cut finished $(rest finished)
expect "all missing" missing missing $(rest missing)
expect "one missing, the others empty" missing empty $(rest empty)

# The game's own catalogues pass, compiled as the build compiles them.
rm -rf "$work/case" && mkdir "$work/case"
list=()
for code in "${codes[@]}"; do
    "$lrelease" -silent "$catalogue_dir/vexorad_$code.ts" -qm "$work/case/vexorad_$code.qm"
    list+=("$work/case/vexorad_$code.qm")
done
if (IFS=';' && cmake "-DCATALOGUES=${list[*]}" -P "$check") >"$work/out" 2>&1; then
    passed=$((passed + 1))
else
    echo "FAIL: the game's own catalogues do not pass:" && cat "$work/out"
    failed=$((failed + 1))
fi
echo "catalogue check: $passed passed, $failed failed"
[ "$failed" = 0 ]
