#!/usr/bin/env bash
# The game answers --help and --version on stdout with status 0, without opening a display; its
# help names every language of the build's list for --lang.
set -u
game=$1
IFS=';' read -ra languages <<<"$2"
fail() { echo "FAIL: $*"; exit 1; }
# With the X11 platform and no display, opening the window would abort the program.
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$game" "$@"; }

for option in --help -h --help-all; do
    out=$(run "$option" 2>/dev/null) || fail "$option exited $?"
    grep -q '^Usage: vexorad \[options\]' <<<"$out" || fail "$option: no usage on stdout: $out"
    grep -q -- '--version' <<<"$out" || fail "$option: --version not listed"
    lang=$(sed -n '/--lang/,/^ *-/p' <<<"$out")
    for code in "${languages[@]}"; do
        grep -qw -- "$code" <<<"$lang" || fail "$option: --lang does not name $code: $lang"
    done
done
[ "$(run --version 2>/dev/null)" = "vexorad 1.0" ] || fail "--version"
[ "$(run -v 2>/dev/null)" = "vexorad 1.0" ] || fail "-v"

err=$(QT_QPA_PLATFORM=offscreen "$game" --no-such-option 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || fail "an unknown option started the game"
grep -q "Unknown option 'no-such-option'" <<<"$err" || fail "unknown option not named: $err"
err=$(QT_QPA_PLATFORM=offscreen timeout 20 "$game" extra-arg 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "an argument that is no option exited $status, not 2"
grep -q 'unexpected argument "extra-arg"' <<<"$err" || fail "the argument is not named: $err"
echo "vexorad command line: all checks passed"
