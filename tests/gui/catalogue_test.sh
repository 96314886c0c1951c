#!/usr/bin/env bash
# The translation catalogues are complete and current: brought up to date with the code, as the
# update_translations target does, they gain no unfinished message and keep no obsolete one.
set -euo pipefail
source_dir=$1
lupdate=$2
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$source_dir"/gui/i18n/*.ts; do
    grep -Eq 'type="(unfinished|obsolete|vanished)"' "$ts" && fail "$(basename "$ts") is not finished"
    cp "$ts" "$work/"
done
(cd "$source_dir" && "$lupdate" -source-language lb -tr-function-alias QT_TRANSLATE_NOOP+=VEXORAD_TEXT \
    -locations none gui riddle -ts "$work"/*.ts >"$work/lupdate.log" 2>&1) \
    || { cat "$work/lupdate.log"; fail "lupdate"; }
for ts in "$work"/*.ts; do
    if grep -Eq 'type="(unfinished|obsolete|vanished)"' "$ts"; then
        grep -E -B3 'type="(unfinished|obsolete|vanished)"' "$ts" | head -20
        fail "$(basename "$ts") does not match the code"
    fi
done
echo "catalogues: complete and current"
