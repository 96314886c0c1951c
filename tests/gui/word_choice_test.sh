#!/usr/bin/env bash
# One word for one thing in each catalogue, as a child meets it in the menu, the score, the hints
# and on the sheet: German says "Raute", as primary school mathematics does, never "Rhombus";
# English says "puzzle", never "riddle".
#   word_choice_test.sh CATALOGUE_DIR
set -euo pipefail
dir=$1
failed=0 passed=0
# language, the word refused (any ending, any case), the word chosen
while read -r code refused chosen; do
    # Every translation as one line, multi-line ones joined.
    translations=$(tr '\n' ' ' <"$dir/vexorad_$code.ts" | grep -o '<translation[^>]*>[^<]*</translation>')
    if hits=$(grep -i -o "\b$refused[a-z]*" <<<"$translations"); then
        echo "FAIL: $code says $(sort -u <<<"$hits" | tr '\n' ' ')where it says \"$chosen\""
        failed=$((failed + 1))
    elif ! grep -q -i "\b$chosen" <<<"$translations"; then
        echo "FAIL: $code never says \"$chosen\""
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done <<'TABLE'
de Rhombus Raute
en riddle puzzle
TABLE
echo "word choice: $passed passed, $failed failed"
[ "$failed" = 0 ]
