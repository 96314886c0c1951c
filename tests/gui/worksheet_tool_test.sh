#!/usr/bin/env bash
# Runs vexorad-worksheet as a teacher's script would: the sheet's text against vexorad-riddles
# with the same seed, its pages and what each says, no pictures in it, the sheet in every
# language of the build's list, the warning for grey printers, bad arguments and outputs that
# cannot be written.
set -u
sheet=$1
riddles=$2
catalogues=$3
IFS=';' read -ra languages <<<"$4"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the sheet must say, from vexorad-riddles: "s0 s1 s2 ?" for each riddle, and key lines.
expected_sums() { sed 's/.*"sums":\[\([0-9,]*\)\].*/\1/; s/,/ /g; s/$/ ?/' | tr ' ' '\n'; }
expected_key() {
    awk '{ match($0, /"digits":\[[0-9,]*\]/); d = substr($0, RSTART + 10, RLENGTH - 11)
           match($0, /"result":[0-9]+/); r = substr($0, RSTART + 9, RLENGTH - 9)
           gsub(",", " ", d); print NR, d, r }'
}
# The code in the footer of a sheet's first page.
sheet_code() { pdftotext -f 1 -l 1 "$1" - | sed -n 's/.*Code \(V[0-9]*-[^ ]*\).*/\1/p' | head -1; }

# What it says, in the order it is drawn (riddles side by side share lines of the page): the
# number after the first "=" of each board row, and the key's lines.
shown_sums() { grep '+' | sed 's/^[^=]*= *\([0-9?]*\).*/\1/'; }
shown_key() {
    sed -n 's/^ *\([0-9]*\)\. *= *\([0-9]\) *= *\([0-9]\) *= *\([0-9]\) *Resultat = \([0-9]*\) *$/\1 \2 \3 \4 \5/p'
}

for args in "--level 1 --count 5 --seed 7" "--level 3 --count 24 --seed 4242 --per-page 6" \
            "--level 4 --count 9 --seed 1 --no-shapes --grey" \
            "--level 2 --count 4 --seed 99 --no-colors --per-page 2"; do
    pdf="$work/sheet.pdf"
    "$sheet" $args --output "$pdf" >/dev/null 2>&1 || fail "$args: exited $?"
    json=$("$riddles" $(sed 's/--no-key//; s/--grey//; s/--per-page [0-9]//' <<<"$args"))
    text=$(pdftotext -raw "$pdf" -) || fail "$args: pdftotext"
    [ "$(shown_sums <<<"$text")" = "$(expected_sums <<<"$json")" ] \
        || fail "$args: the sums are not those of vexorad-riddles"
    [ "$(shown_key <<<"$text")" = "$(expected_key <<<"$json")" ] \
        || fail "$args: the key is not that of vexorad-riddles"
    [ "$(pdfimages -list "$pdf" | wc -l)" -eq 2 ] || fail "$args: the sheet holds raster images"
done

# With --working, each key line is followed by its riddle's steps in short form: one line per
# step of vexorad-riddles --explain, naming the same rows and ending in the digit it finds (for
# trying, the last digit it lists; for the question row, the result).
expected_working() {
    jq -r 'input_line_number as $n | .steps[]
           | if .kind == "try" then "\($n) try \(.digits[2])"
             elif .kind == "question" then "\($n) ? \(.value)"
             else "\($n) \([.combine[] | select(.[1] > 0) | "\(if .[1] > 1 then "\(.[1]) × " else "" end)R\(.[0] + 1)"] | join(" + "))\([.combine[] | select(.[1] < 0) | " − \(if .[1] < -1 then "\(-.[1]) × " else "" end)R\(.[0] + 1)"] | join("")) \(.digit)" end'
}
shown_working() {
    awk '/Léisungen/ { key = 1; next }
         key && /^ *[0-9]+\. / { n = $1 + 0; next }
         key && n && /= [0-9]+ *$/ {
             line = $0; sub(/^ +/, "", line); sub(/ +$/, "", line)
             last = line; sub(/.* /, "", last)
             if (line ~ /^\?/) kind = "?"
             else if (line ~ /probéiert/) kind = "try"
             else { kind = line; sub(/:.*/, "", kind) }
             print n, kind, last }'
}
for args in "--level 1 --count 3 --seed 5" "--level 3 --count 7 --seed 8" \
            "--level 4 --count 24 --seed 11" "--level 4 --count 5 --seed 2 --no-colors"; do
    "$sheet" $args --working --output "$work/w.pdf" >/dev/null 2>&1 || fail "$args --working: exited $?"
    json=$("$riddles" $args --explain)
    text=$(pdftotext -layout "$work/w.pdf" -) || fail "$args --working: pdftotext"
    [ "$(shown_working <<<"$text")" = "$(expected_working <<<"$json")" ] \
        || fail "$args --working: the working is not that of vexorad-riddles --explain"
    [ "$(shown_key <<<"$text")" = "$(expected_key <<<"$json")" ] \
        || fail "$args --working: the key is not that of vexorad-riddles"
done
code=$("$sheet" --level 4 --count 24 --seed 11 --output "$work/k.pdf" 2>/dev/null | sed -n 's/.*code //p')
"$sheet" --code "$code" --working --output "$work/c.pdf" >/dev/null 2>&1
[ $? -eq 2 ] || fail "--code with --working: not refused"
pdftotext "$work/k.pdf" - | grep -q 'probéiert\|^R[0-9]' && fail "working without --working"
pages=$(pdfinfo "$work/w.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" -eq 3 ] || fail "5 riddles with working: $pages pages, not 3"
"$sheet" --level 4 --count 24 --seed 11 --working --output "$work/w.pdf" \
    | grep -q ' 24 riddles, 9 pages,' || fail "24 riddles with working: not 9 pages"

# Pages: the riddles shared evenly over the fewest pages of at most P (4 unless given), each
# page with the headline, the name line and the instruction, then the key on a page of its own.
# A case is: count, riddles a page or "-", key or "no", then the riddles on each page.
for case in "1 - key 1" "4 - key 4" "5 - key 3 2" "8 - no 4 4" "9 - key 3 3 3" "24 - key 4 4 4 4 4 4" \
            "24 6 no 6 6 6 6" "24 5 key 5 5 5 5 4" "24 2 key 2 2 2 2 2 2 2 2 2 2 2 2" \
            "3 2 no 2 1" "7 6 key 4 3" "13 3 key 3 3 3 2 2" "2 3 no 2"; do
    set -- $case
    count=$1 per=$2 key=$3
    shift 3
    shares="$*"
    flags=
    [ "$per" = - ] || flags="--per-page $per"
    [ "$key" = no ] && flags="$flags --no-key"
    "$sheet" --level 2 --count "$count" --seed 3 $flags --output "$work/p.pdf" >/dev/null 2>&1 \
        || fail "$case: exited $?"
    riddle_pages=$#
    pages=$riddle_pages
    [ "$key" = key ] && pages=$((pages + 1))
    got=$(pdfinfo "$work/p.pdf" | sed -n 's/^Pages: *//p')
    [ "$got" -eq "$pages" ] || fail "$case: $got pages, not $pages"
    seen=
    code=$(sheet_code "$work/p.pdf")
    [ -n "$code" ] || fail "$case: no code on page 1"
    for page in $(seq 1 "$pages"); do
        text=$(pdftotext -f "$page" -l "$page" "$work/p.pdf" -)
        grep -qF "Code $code" <<<"$text" || fail "$case: page $page lacks the code $code"
        grep -q "Säit $page / $pages" <<<"$text" || fail "$case: page $page is not numbered"
        if [ "$page" -le "$riddle_pages" ]; then
            for part in "Numm:" "Klass:" "Datum:" "^1\. Schreif an all Këscht"; do
                grep -q "$part" <<<"$text" || fail "$case: page $page lacks $part"
            done
            seen="$seen $(grep -c '^Rätsel [0-9]*$' <<<"$text")"
        else
            grep -q "^Léisungen$" <<<"$text" || fail "$case: page $page is no key"
            ! grep -q "Numm:" <<<"$text" || fail "$case: the key has a name line"
        fi
    done
    [ "$seen" = " $shares" ] || fail "$case: riddles on the pages:$seen, not $shares"
done

# A 24-riddle sheet with its key on seven pages at most, in every look.
for looks in "" --no-shapes --no-colors "--no-shapes --grey"; do
    "$sheet" --level 4 --count 24 --seed 8 $looks --output "$work/full.pdf" >/dev/null 2>&1 \
        || fail "24 riddles $looks: exited $?"
    pages=$(pdfinfo "$work/full.pdf" | sed -n 's/^Pages: *//p')
    [ "$pages" -le 7 ] || fail "24 riddles $looks: $pages pages"
done

# Without shapes the symbols differ by colour alone: one line of warning unless --grey.
for case in "--no-shapes:1" "--no-shapes --grey:0" ":0" "--no-colors:0"; do
    flags=${case%:*}
    "$sheet" --level 1 --count 2 --seed 1 $flags --output "$work/w.pdf" >/dev/null 2>"$work/err" \
        || fail "'$flags': exited $?"
    warnings=$(grep -c '^vexorad-worksheet: warning: .*--grey' "$work/err")
    [ "$warnings" -eq "${case##*:}" ] || fail "'$flags': $warnings warnings, not ${case##*:}"
done

# The code in the footers makes the same sheet again, with or without a seed given.
for args in "--level 3 --count 4" "--level 1 --count 24 --seed 0 --per-page 6 --no-key" \
            "--level 4 --count 7 --seed 4294967295 --no-shapes --grey --per-page 2" \
            "--level 2 --count 1 --seed 12 --no-colors --per-page 5"; do
    "$sheet" $args --output "$work/a.pdf" >/dev/null 2>&1 || fail "$args: exited $?"
    code=$(sheet_code "$work/a.pdf")
    grep -Eq '^V1-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}$' <<<"$code" \
        || fail "$args: '$code' is no sheet code"
    "$sheet" --code "$code" --output "$work/b.pdf" >/dev/null 2>&1 || fail "--code $code: exited $?"
    [ "$(pdftotext "$work/a.pdf" -)" = "$(pdftotext "$work/b.pdf" -)" ] \
        || fail "--code $code: another sheet than $args"
    [ "$(pdfinfo "$work/a.pdf" | grep Pages)" = "$(pdfinfo "$work/b.pdf" | grep Pages)" ] \
        || fail "--code $code: other pages"
    # As a child would type it: small letters, no dashes.
    typed=$(tr -d - <<<"$code" | tr A-Z a-z)
    "$sheet" --code "$typed" --output "$work/c.pdf" >/dev/null 2>&1 || fail "--code $typed: exited $?"
    [ "$(pdftotext "$work/a.pdf" -)" = "$(pdftotext "$work/c.pdf" -)" ] || fail "--code $typed"
done

# Codes with a typing error, of another version or of no sheet: refused with the reason, and no
# sheet written. A case is the code and a word of the reason.
good=$code
slip() { # the code with character $1 (of the twelve) replaced by $2
    local body=${good:3}
    body=${body//-/}
    body="${body:0:$1}$2${body:$(($1 + 1))}"
    echo "V1-${body:0:4}-${body:4:4}-${body:8:4}"
}
other() { [ "${good:$1:1}" = "$2" ] && echo "$3" || echo "$2"; }
at() { local body=${good:3}; body=${body//-/}; echo "${body:$1:1}"; }
swapped() {
    local body=${good:3}
    body=${body//-/}
    body="${body:0:4}${body:5:1}${body:4:1}${body:6}"
    echo "V1-${body:0:4}-${body:4:4}-${body:8:4}"
}
refusals=("$(slip 0 "$(other 3 A B)"):mistyped" "$(slip 11 "$(other 14 Z Y)"):mistyped"
          "$(slip 6 0):\"0\"" "$(slip 2 O):\"O\"" "$(slip 9 1):\"1\"" "$(slip 4 I):\"I\""
          "V2${good:2}:version 2" "V0${good:2}:version 0" "${good:0:12}:looks like"
          "${good:3}:looks like" "12345:looks like" ":looks like")
[ "$(at 4)" != "$(at 5)" ] && refusals+=("$(swapped):mistyped")
for refusal in "${refusals[@]}"; do
    bad=${refusal%%:*}
    why=${refusal#*:}
    "$sheet" --code "$bad" --output "$work/x.pdf" >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "--code '$bad' exited $status, not 2"
    grep -q "^vexorad-worksheet: cannot read the code \"$bad\": .*$why" "$work/err" \
        || fail "--code '$bad': no reason with '$why': $(head -1 "$work/err")"
    [ ! -e "$work/x.pdf" ] || fail "--code '$bad' wrote a sheet"
done
# A code is the whole sheet: no setting beside it.
for extra in "--level 2" "--count 3" "--seed 1" "--per-page 3" "--no-key" "--grey" "--no-shapes"; do
    "$sheet" --code "$good" $extra --output "$work/x.pdf" >/dev/null 2>&1
    [ $? -eq 2 ] || fail "--code with $extra was taken"
done
[ ! -e "$work/x.pdf" ] || fail "a refused --code wrote a file"

# Every language of the list: the key's heading in its own words from its catalogue, no
# Luxembourgish one left, the same riddles; without --lang the sheet is Luxembourgish.
source_word="Léisungen"
key_heading() {
    if [ "$1" = "${languages[0]}" ]; then echo "$source_word"; return; fi
    sed -n "/<name>TWorksheet<\/name>/,/<\/context>/{/<source>$source_word<\/source>/,/<\/message>/{
        s/.*<translation>\(.*\)<\/translation>.*/\1/p}}" "$catalogues/vexorad_$1.ts"
}
"$sheet" --level 2 --count 3 --seed 5 --output "$work/plain.pdf" >/dev/null 2>&1 || fail "no --lang"
plain=$(pdftotext -layout "$work/plain.pdf" -)
for code in "${languages[@]}"; do
    "$sheet" --level 2 --count 3 --seed 5 --lang "$code" --output "$work/$code.pdf" >/dev/null 2>&1 \
        || fail "--lang $code: exited $?"
    text=$(pdftotext -layout "$work/$code.pdf" -) || fail "--lang $code: pdftotext"
    word=$(key_heading "$code")
    [ -n "$word" ] || fail "the catalogue of $code does not translate \"$source_word\""
    grep -qF -- "$word" <<<"$text" || fail "--lang $code: the key is not headed \"$word\""
    if [ "$word" != "$source_word" ] && grep -qF "$source_word" <<<"$text"; then
        fail "--lang $code: \"$source_word\" is still on the sheet"
    fi
    [ "$(shown_sums <<<"$text")" = "$(shown_sums <<<"$plain")" ] || fail "--lang $code: other riddles"
done
[ "$plain" = "$(pdftotext -layout "$work/${languages[0]}.pdf" -)" ] \
    || fail "without --lang the sheet is not in ${languages[0]}"
"$sheet" --level 1 --count 3 --lang xx --output "$work/x.pdf" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "--lang xx exited $status, not 2"
grep -q '^vexorad-worksheet: no language "xx"' "$work/err" || fail "--lang xx: no reason given"

# A teacher's own title and instruction on every riddle page, in place of the headline and
# after the sheet's own, and larger boxes: the same riddles and the same code, given with a code
# as without.
own_title="Mäi Blat vun der Klass 1"
own_instruction="Rechen mat dem Bläistëft."
base="--level 1 --count 5 --seed 7"
"$sheet" $base --output "$work/plain.pdf" >/dev/null || fail "$base: exited $?"
"$sheet" $base --title "$own_title" --instruction "$own_instruction" --large-boxes \
    --output "$work/own.pdf" >/dev/null || fail "$base with a look of its own: exited $?"
plain=$(pdftotext -raw "$work/plain.pdf" -)
own=$(pdftotext -raw "$work/own.pdf" -)
pages=$(grep -c 'Numm:' <<<"$own")
[ "$pages" -ge 1 ] || fail "the sheet of its own has no riddle page"
[ "$(grep -c -F "$own_title" <<<"$own")" -eq "$pages" ] || fail "the title is not on every page"
[ "$(grep -c -F "2. $own_instruction" <<<"$own")" -eq "$pages" ] \
    || fail "the instruction is not on every page after the sheet's own"
! grep -q -F 'Vexorad:' <<<"$own" || fail "the headline stays beside the teacher's title"
grep -q -F 'Vexorad:' <<<"$plain" || fail "a sheet without a title lost its headline"
[ "$(shown_sums <<<"$own")" = "$(shown_sums <<<"$plain")" ] || fail "a look of its own changed the riddles"
code=$(sheet_code "$work/own.pdf")
[ "$code" = "$(sheet_code "$work/plain.pdf")" ] || fail "a look of its own changed the code"
"$sheet" --code "$code" --title "$own_title" --large-boxes --output "$work/again.pdf" >/dev/null \
    || fail "--code with --title: exited $?"
grep -q -F "$own_title" <<<"$(pdftotext -raw "$work/again.pdf" -)" || fail "--code --title: no title"

out="--output $work/x.pdf"
long_title=$(printf 'T%.0s' $(seq 81))
long_instruction=$(printf 'A%.0s' $(seq 201))
for args in "--level 1 --count 3 --title $long_title $out" \
            "--level 1 --count 3 --instruction $long_instruction $out" \
            "" "--level 5 --count 3 $out" "--level 1 --count 0 $out" "--level 1 --count 25 $out" \
            "--level 1 --count 3 --seed x $out" "--level 1 --count 3" "--level 1 --count 3 --frob $out" \
            "--level 1 --count 3 --no-shapes --no-colors $out" "--level 1 --count 3 --seed -1 $out" \
            "--level 1 --count 3 --lang $out" "--level 1 --count 3 --lang LB $out" \
            "--level 1 --count 3 --per-page 1 $out" "--level 1 --count 3 --per-page 7 $out" \
            "--level 1 --count 3 --per-page x $out" "--level 1 --count 3 --seed -0 $out" \
            "--level 1 --count +3 $out" "--level 1 --count 0x3 $out" \
            "--level 1 --count 3 --no-key --working $out"; do
    "$sheet" $args >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "'$args' exited $status, not 2"
    grep -q '^usage: vexorad-worksheet' "$work/err" || fail "'$args': no usage on stderr"
done
[ ! -e "$work/x.pdf" ] || fail "a refused run wrote a file"
"$sheet" --help | grep -q '^usage: vexorad-worksheet' || fail "--help"
for code in "${languages[@]}"; do
    "$sheet" --help | tr '\n' ' ' | grep -q -- "--lang CODE in that language: .*\b$code\b" \
        || fail "--help does not name the language $code"
done
[ "$("$sheet" --version)" = "vexorad-worksheet 1.0" ] || fail "--version"

# Outputs that cannot be written: a clear message, status 1, and nothing left under the name.
cannot_write() {
    local target=$1 what=$2
    "$sheet" --level 1 --count 24 --seed 1 --output "$target" >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" -eq 1 ] || fail "$what: exited $status, not 1"
    grep -q "^vexorad-worksheet: cannot write $target: ." "$work/err" || fail "$what: no reason given"
    [ ! -s "$work/out" ] || fail "$what: reported success"
}
cannot_write "$work/missing/sheet.pdf" "missing folder"
[ ! -e "$work/missing" ] || fail "missing folder: created"
cannot_write /dev/full "a device"
[ -c /dev/full ] || fail "/dev/full was replaced"
if [ "$(id -u)" -ne 0 ]; then
    mkdir "$work/locked" && chmod 555 "$work/locked"
    cannot_write "$work/locked/sheet.pdf" "no permission"
    [ -z "$(ls -A "$work/locked")" ] || fail "no permission: a file was left"
fi
# A full disk: a small file system, mounted in a namespace of our own where that is allowed,
# filled to leave from 72 KiB down to nothing free, with an earlier sheet in it. Each run either
# writes a whole sheet, or fails with status 1 and leaves the earlier sheet as it was.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
mkdir "$work/small"
sweep=$("${namespace[@]}" bash -c '
    sheet=$1 small=$2
    for filler in $(seq 0 4 68); do
        mount -t tmpfs -o size=72k tmpfs "$small" || exit 0
        printf "old sheet" >"$small/sheet.pdf"
        [ "$filler" -eq 0 ] || head -c "${filler}k" /dev/zero >"$small/filler" 2>/dev/null
        "$sheet" --level 1 --count 12 --seed 1 --output "$small/sheet.pdf" >"$small.out" \
            2>"$small.err"
        status=$?
        left=$(ls -A "$small" | grep -v -x -e sheet.pdf -e filler | tr "\n" " ")
        if [ "$status" -eq 0 ]; then
            pdfinfo "$small/sheet.pdf" >/dev/null 2>&1 && result=whole || result=broken
        else
            [ "$(cat "$small/sheet.pdf")" = "old sheet" ] && result=kept || result=lost
            grep -q "No space left on device" "$small.err" || result="$result-unexplained"
            [ ! -s "$small.out" ] || result="$result-claimed"
        fi
        echo "$filler $status $result $left"
        umount "$small"
    done' sweep "$sheet" "$work/small" 2>/dev/null)
if [ -n "$sweep" ]; then
    while read -r filler status result left; do
        case "$status $result" in
            "0 whole" | "1 kept") ;;
            *) fail "full disk, ${filler} KiB filled: status $status, $result" ;;
        esac
        [ -z "$left" ] || fail "full disk, ${filler} KiB filled: left $left"
    done <<<"$sweep"
    grep -q ' 0 whole' <<<"$sweep" || fail "full disk: no sheet fitted at all"
    grep -q ' 1 kept' <<<"$sweep" || fail "full disk: the disk never filled"
else
    echo "full disk: not checked, no file system can be mounted here"
fi

# The tool needs no display: an unusable platform (xcb without one, as over ssh or from cron)
# changes nothing, for the help, the version and a sheet.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$sheet" "$@"; }
no_display --help 2>/dev/null | grep -q '^usage: vexorad-worksheet' || fail "--help without display"
[ "$(no_display --version 2>/dev/null)" = "vexorad-worksheet 1.0" ] \
    || fail "--version without display"
no_display --level 1 --count 2 --seed 1 --output "$work/xcb.pdf" >/dev/null 2>&1 \
    || fail "a sheet without display: exited $?"
pdfinfo "$work/xcb.pdf" >/dev/null 2>&1 || fail "a sheet without display: no PDF"

# No fonts at all: a refusal, not a sheet of empty boxes.
mkdir "$work/nofonts"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/nofonts" "$work/nofonts/cache" >"$work/nofonts/fonts.conf"
FONTCONFIG_FILE="$work/nofonts/fonts.conf" "$sheet" --level 1 --count 2 --seed 1 \
    --output "$work/nofonts/sheet.pdf" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "no fonts: exited $status, not 1"
grep -q "cannot write .*: no installed font can draw" "$work/err" || fail "no fonts: no reason given"
[ ! -e "$work/nofonts/sheet.pdf" ] || fail "no fonts: a sheet was written"

# A name that is not valid UTF-8 is written to as given, not to another name.
latin1=$'caf\xe9.pdf'
"$sheet" --level 1 --count 1 --seed 1 --output "$work/$latin1" >"$work/out" 2>&1 \
    || fail "a Latin-1 name: exited $?"
[ -f "$work/$latin1" ] || fail "a Latin-1 name: not written under its own bytes"
[ ! -e "$work/"$'caf\xef\xbf\xbd.pdf' ] || fail "a Latin-1 name: written under another name"

# The summary: "1 riddle", "1 page"; and when it cannot be written, status 1.
"$sheet" --level 1 --count 1 --seed 1 --no-key --output "$work/one.pdf" >"$work/out" 2>&1
grep -q 'one.pdf: 1 riddle, 1 page, ' "$work/out" || fail "one riddle: $(cat "$work/out")"
"$sheet" --level 1 --count 2 --seed 1 --output "$work/s.pdf" >/dev/full 2>/dev/null
status=$?
[ "$status" -eq 1 ] || fail "summary to a full stdout: exited $status, not 1"

# Numbers are read as vexorad-riddles reads them: the same texts accepted and refused.
for number in 5 05 " 5" "5 " -0 +5 0x5 5.0 "" 4294967295 4294967296; do
    "$riddles" --level 1 --count 1 --seed "$number" >/dev/null 2>&1
    by_riddles=$?
    "$sheet" --level 1 --count 1 --seed "$number" --output "$work/n.pdf" >/dev/null 2>&1
    by_sheet=$?
    [ "$by_riddles" -eq "$by_sheet" ] \
        || fail "seed '$number': vexorad-riddles exits $by_riddles, vexorad-worksheet $by_sheet"
    case "$number" in
        4294967295 | 4294967296) continue ;;  # more than a sheet holds: the sheet's own limit
    esac
    "$riddles" --level 1 --count "$number" --seed 1 >/dev/null 2>&1
    by_riddles=$?
    "$sheet" --level 1 --count "$number" --seed 1 --output "$work/n.pdf" >/dev/null 2>&1
    by_sheet=$?
    [ "$by_riddles" -eq "$by_sheet" ] \
        || fail "count '$number': vexorad-riddles exits $by_riddles, vexorad-worksheet $by_sheet"
done
echo "vexorad-worksheet: all checks passed"
