#!/usr/bin/env bash
# Every parallel build embeds every catalogue, and no build goes on without one: a copy of the
# source is configured with Ninja and with make, the catalogues' resource and the library that
# carries it are built at full parallelism, and the resource's object must hold each catalogue
# byte for byte, each compiled once; then a changed catalogue is embedded again, and an empty or
# removed one stops the build with its name.
#   catalogue_build_test.sh SOURCE_DIR CXX_COMPILER LRELEASE LANGUAGES
set -euo pipefail
source_dir=$1
cxx=$2
lrelease=$3
IFS=';' read -ra languages <<<"$4"
codes=("${languages[@]:1}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0
fail() {
    echo "FAIL: $generator: $*"
    failed=$((failed + 1))
}

# build: the resource and vexorad_gui_i18n, whose other sources build beside it; the log is
# $work/log.
build() {
    cmake --build "$work/build" -j "$(nproc)" \
        --target vexorad_gui_i18n vexorad_gui_catalogue_resource >"$work/log" 2>&1
}

# embedded: the resource's object holds under its own name each catalogue lrelease makes of the
# copy's .ts, and no other. rcc stores each as a zstd frame after its length in four bytes.
embedded() {
    local object
    object=$(find "$work/build" -name qrc_vexorad_gui_translations.cpp.o)
    [ -f "$object" ] || { fail "no object of the resource" && return; }
    local names expected_names
    names=$( (tr -d '\0' <"$object" | grep -ao 'vexorad_[a-z]*\.qm' || true) | sort -u | tr '\n' ' ')
    expected_names=$(printf 'vexorad_%s.qm\n' "${codes[@]}" | sort | tr '\n' ' ')
    [ "$names" = "$expected_names" ] || fail "the resource names [$names], not [$expected_names]"
    local frames at length
    frames=$( (LC_ALL=C grep -obUaP '\x28\xb5\x2f\xfd' "$object" || true) | cut -d: -f1 | while read -r at; do
        [ "$at" -ge 4 ] || continue
        length=$(od -An -tu1 -j $((at - 4)) -N4 "$object" |
            awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
        (tail -c +$((at + 1)) "$object" | head -c "$length" | zstd -dqc 2>/dev/null || true) |
            sha256sum | cut -d' ' -f1
    done)
    local code sum
    for code in "${codes[@]}"; do
        "$lrelease" -silent "$work/src/gui/i18n/vexorad_$code.ts" -qm "$work/expected.qm"
        sum=$(sha256sum <"$work/expected.qm" | cut -d' ' -f1)
        grep -qx "$sum" <<<"$frames" || fail "the resource does not hold vexorad_$code.qm as compiled"
    done
}

# compiled_once CODES...: the log shows each of CODES compiled once and no other catalogue.
compiled_once() {
    local code count
    for code in "${codes[@]}"; do
        count=$(grep -c "Updating '.*/vexorad_$code\.qm'" "$work/log" || true)
        if [[ " $* " == *" $code "* ]]; then
            [ "$count" = 1 ] || fail "vexorad_$code.qm compiled $count times, not once"
        else
            [ "$count" = 0 ] || fail "vexorad_$code.qm compiled $count times with its .ts unchanged"
        fi
    done
}

# stops WHAT PATTERN: the build fails with WHAT, and its log says why, matching PATTERN.
stops() {
    if build; then
        fail "the build went on with $1"
    elif ! grep -q "$2" "$work/log"; then
        tail -20 "$work/log" && fail "the build failed with $1 but its log does not match '$2'"
    fi
}

# step NAME: counts the checks since the last step as one case, passed if none failed.
step_failed=0
step() {
    if [ "$failed" = "$step_failed" ]; then passed=$((passed + 1)); else echo "  ($generator: $1)"; fi
    step_failed=$failed
}

empty_ts='<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="CODE" sourcelanguage="lb">
</TS>'
first=${codes[0]} second=${codes[1]} last=${codes[${#codes[@]} - 1]}
for generator in Ninja "Unix Makefiles"; do
    rm -rf "$work/src" "$work/build" && mkdir "$work/src"
    # The source alone: no build folder (one holds a CMakeCache.txt) and no repository.
    tar -C "$source_dir" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . |
        tar -C "$work/src" -xf -
    if ! cmake -S "$work/src" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
        -DVEXORAD_TESTS=OFF "-DCMAKE_CXX_COMPILER=$cxx" >"$work/log" 2>&1; then
        cat "$work/log" && fail "configure" && continue
    fi

    if build; then
        compiled_once "${codes[@]}"
        [ "$(grep -c 'Checking and embedding the catalogues' "$work/log")" = 1 ] \
            || fail "the catalogues were embedded more than once"
        embedded
    else
        tail -20 "$work/log" && fail "a clean build"
    fi
    step "a clean build"

    # One translation of the first catalogue changed: that one compiled again, and embedded.
    sed -i '0,/<translation>/s/<translation>/<translation>Moien! /' \
        "$work/src/gui/i18n/vexorad_$first.ts"
    if build; then
        compiled_once "$first"
        embedded
    else
        tail -20 "$work/log" && fail "the build after a changed catalogue"
    fi
    step "a changed catalogue"

    # An empty catalogue stops the build, naming it; so does a removed one.
    echo "${empty_ts/CODE/$second}" >"$work/src/gui/i18n/vexorad_$second.ts"
    stops "an empty vexorad_$second.ts" "vexorad_$second.qm holds no translation"
    step "an empty catalogue"
    cp "$source_dir/gui/i18n/vexorad_$second.ts" "$work/src/gui/i18n/"
    rm "$work/src/gui/i18n/vexorad_$last.ts"
    stops "no vexorad_$last.ts" "vexorad_$last\.ts"
    step "a removed catalogue"
done
echo "catalogue build: $passed passed, $failed failed"
[ "$failed" = 0 ]
