#!/usr/bin/env bash
# The game's words, byte for byte as recorded: runs a corpus program for one language and compares
# what it prints with the recorded corpus. FILTER, when given, is a grep pattern: only the records
# it matches are compared (a program that words part of the texts).
#   corpus_test.sh PROGRAM FIXTURE_DIR LANGUAGE [FILTER]
# With VEXORAD_RECORD_CORPUS=1 it writes the corpus instead, for a change that means to change the
# words; read its diff (xzdiff) before committing it.
set -euo pipefail
program=$1 dir=$2 language=$3 filter=${4:-}
fixture=$dir/corpus-$language.txt.xz
if [ "${VEXORAD_RECORD_CORPUS:-}" = 1 ]; then
    "$program" "$language" | xz -9 >"$fixture"
    echo "recorded $fixture"
    exit 0
fi
expected() {
    if [ -n "$filter" ]; then
        xz -dc "$fixture" | grep -e "$filter" || true
    else
        xz -dc "$fixture"
    fi
}
if ! diff -u <(expected) <("$program" "$language") >"corpus-$language.diff"; then
    echo "FAIL: the words of $language differ from $fixture (first lines of corpus-$language.diff):"
    head -40 "corpus-$language.diff"
    exit 1
fi
rm -f "corpus-$language.diff"
echo "corpus of $language: the same"
