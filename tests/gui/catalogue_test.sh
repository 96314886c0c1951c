#!/usr/bin/env bash
# The translation catalogues are complete and current: there is one for each language of the
# build's list but the source language, and brought up to date with the code, as the
# update_translations target does (the same sources, the same options), they gain no unfinished
# message and keep no obsolete one.
set -euo pipefail
source_dir=$1
lupdate=$2
IFS=';' read -ra languages <<<"$3"
IFS=';' read -ra options <<<"$4"
IFS=';' read -ra sources <<<"$5"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=$(for code in "${languages[@]:1}"; do echo "vexorad_$code.ts"; done | sort)
present=$(cd "$source_dir/gui/i18n" && ls -- *.ts | sort)
[ "$present" = "$expected" ] \
    || fail "the catalogues are not those of the list of languages: $(echo $present), not $(echo $expected)"
for code in "${languages[@]:1}"; do
    ts="$source_dir/gui/i18n/vexorad_$code.ts"
    grep -Eq "<TS [^>]*language=\"${code}(_[A-Z]+)?\"" "$ts" || fail "vexorad_$code.ts is not in $code"
    grep -Eq 'type="(unfinished|obsolete|vanished)"' "$ts" && fail "vexorad_$code.ts is not finished"
    cp "$ts" "$work/"
done
"$lupdate" "${options[@]}" "${sources[@]}" -ts "$work"/*.ts >"$work/lupdate.log" 2>&1 \
    || { cat "$work/lupdate.log"; fail "lupdate"; }
for ts in "$work"/*.ts; do
    if grep -Eq 'type="(unfinished|obsolete|vanished)"' "$ts"; then
        grep -E -B3 'type="(unfinished|obsolete|vanished)"' "$ts" | head -20
        fail "$(basename "$ts") does not match the code"
    fi
done
echo "catalogues: complete and current for ${languages[*]:1}"
