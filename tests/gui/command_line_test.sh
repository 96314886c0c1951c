#!/usr/bin/env bash
# The game answers --help and --version on stdout with status 0, without opening a display; its
# help names every language of the build's list for --lang. An unknown option is refused; any
# other argument is ignored, and the game starts.
set -u
game=$1
IFS=';' read -ra languages <<<"$2"
class_tool=$3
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

# A word that is no option, or a file as a file manager's "Open with" passes it, is named as
# ignored in one line and the game starts anyway. Where a class was set up, the game loads the
# class book's module only once its window's first frame is painted, so the module mapped into
# the process shows that the window was painted and its event loop runs. The game plays in a home
# of its own, where the teacher's tool has made a class book, and is ended here.
work=$(mktemp -d)
game_pid=
trap '[ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
[ -e "$(dirname "$game")/vexorad-pupils.so" ] || fail "no module beside $game to see its first frame by"
mkdir "$work/no-class-files"
XDG_DATA_HOME=$work/data "$class_tool" import "$work/no-class-files" >/dev/null 2>&1 \
    || fail "the teacher's tool made no class book"
mkdir -m 700 "$work/run"
touch "$work/Riddle of May.vexorad-class"
starts_ignoring() { # LINE ARGUMENT...: the game starts, and LINE is its one line on the ignored
    local line=$1
    shift
    XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run \
        QT_QPA_PLATFORM=offscreen "$game" "$@" >/dev/null 2>"$work/err" &
    game_pid=$!
    local painted=
    for _ in $(seq 600); do
        if grep -q '/vexorad-pupils\.so$' "/proc/$game_pid/maps" 2>/dev/null; then
            painted=yes
            break
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$painted" ]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid"
        local status=$?
        game_pid=
        fail "vexorad $*: no first frame within a minute (status $status): $(cat "$work/err")"
    fi
    kill "$game_pid"
    wait "$game_pid"
    game_pid=
    [ "$(grep 'ignoring' "$work/err")" = "$line" ] ||
        fail "vexorad $*: not the one line \"$line\": $(cat "$work/err")"
}
starts_ignoring 'vexorad: ignoring the argument "extra-arg"' extra-arg
file="$work/Riddle of May.vexorad-class"
starts_ignoring "vexorad: ignoring the argument \"$file\"" "$file"
starts_ignoring 'vexorad: ignoring the arguments "first", "second"' first second
starts_ignoring 'vexorad: ignoring the argument "extra-arg"' --lang de extra-arg
echo "vexorad command line: all checks passed"
