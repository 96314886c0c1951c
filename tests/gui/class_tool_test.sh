#!/usr/bin/env bash
# Runs vexorad-class as school IT would, without a display: usage and exit statuses, export,
# import from a folder twice (counted once), a refused file, and the report as CSV and PDF.
set -u
tool=$1
source "$(dirname "$0")/tool_home.sh"
on() { XDG_DATA_HOME=$work/$1 "${@:2}"; }

"$tool" --help | grep -q '^usage: vexorad-class export FILE' || fail "--help"
for bad in "" "export" "import" "report" "report --csv" "report --xml x" "frobnicate x" \
           "export a b" "report --csv x --separator tab" "report --pdf x --separator comma" \
           "report --csv x --lang xx" "report --csv x --lang" "report --lang en --csv x" \
           "report --csv x --lang en --lang de"; do
    # shellcheck disable=SC2086
    "$tool" $bad >/dev/null 2>"$work/err"
    [ $? -eq 2 ] || fail "'$bad' is no call, yet it did not exit 2"
    grep -q usage "$work/err" || fail "'$bad': no usage on stderr"
done

mkdir "$work/share"
on pc1 "$tool" export "$work/share/pc1.vexorad-class" || fail "export"
head -1 "$work/share/pc1.vexorad-class" | grep -qx 'vexorad-class 1' || fail "no header"
[ -f "$work/pc1/vexorad/records.sqlite" ] || fail "the class book is not in the data folder"
on pc2 "$tool" export "$work/share/pc2.vexorad-class" || fail "export 2"
out=$(on teacher "$tool" import "$work/share") || fail "import"
grep -q '^2 class files imported' <<<"$out" || fail "import said: $out"

printf 'vexorad-class 1\ncomputer x\n' >"$work/share/cut.vexorad-class"
on teacher "$tool" import "$work/share" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "a refused file must give status 1"
grep -q 'cut.vexorad-class refused' "$work/err" || fail "no reason given: $(cat "$work/err")"
rm "$work/share/cut.vexorad-class"
on teacher "$tool" import "$work/nowhere" 2>/dev/null
[ $? -eq 1 ] || fail "a missing folder must give status 1"

on teacher "$tool" report --csv "$work/class.csv" || fail "csv"
# Luxembourgish writes "0,5": a spreadsheet in it parts fields by semicolons.
head -1 "$work/class.csv" | grep -q $'^\xEF\xBB\xBFrow;pupil_id;pupil;record_id' || fail "csv header"
on teacher "$tool" report --csv "$work/comma.csv" --separator comma || fail "csv with commas"
head -1 "$work/comma.csv" | grep -q $'^\xEF\xBB\xBFrow,pupil_id,pupil,record_id' ||
    fail "csv header with commas"
on teacher "$tool" report --csv "$work/english.csv" --lang en || fail "csv in English"
head -1 "$work/english.csv" | grep -q $'^\xEF\xBB\xBFrow,pupil_id,' || fail "English parts by commas"
on teacher "$tool" report --pdf "$work/english.pdf" --lang en || fail "pdf in English"
pdftotext "$work/english.pdf" - | grep -q "Class book" || fail "the English PDF is not English"
[ "$(head -1 "$work/class.csv" | tail -c 2 | od -An -c | tr -d ' ')" = '\r\n' ] || fail "no CRLF"
# Every CSV the report writes stays in its columns: each language and each separator, read by
# Python's csv module, every row as wide as the header. A pupil whose name holds both
# separators, a quote and a formula, and seconds that a decimal comma writes as "9,5".
name='=Léa; "Lé", M.'
board='{\"level\":1,\"digits\":[4,7,1],\"kinds\":[1,5,8],\"colors\":[255,16711680,65280],\"cells\":[[0,0,0,null,null,null],[1,1,1,null,null,null],[2,2,2,null,null,null],[0,1,2,null,null,null]],\"sums\":[12,21,3],\"result\":12}'
pupil=0b4bc6e4-2b7e-4c1e-9d35-3a1a4f6a8f10 computer=6aa6eafa-d56b-47ed-9405-7c9fbffe8904
body="{\"pupils\":[{\"id\":\"$pupil\",\"name\":\"=Léa; \\\"Lé\\\", M.\",\"position\":1,\"renamed\":0,\"removed\":false,\"adaptive\":false,\"locked\":null}],\"records\":[[\"5f0c7c8e-5b0a-4a57-a1a3-2b8f3f4f2a10\",\"$computer\",\"$pupil\",1700000000000,1,true,true,null,\"$board\",[\"4\",\"7\",\"\",\"12\"],11,0,9.5],[\"5f0c7c8e-5b0a-4a57-a1a3-2b8f3f4f2a11\",\"$computer\",null,1700000001000,2,true,false,null,\"$board\",[\"4\",\"7\",\"1\",\"12\"],15,1,12.25]]}"
mkdir "$work/csv-share"
printf 'vexorad-class 1\ncomputer %s\nsha256 %s\n%s' "$computer" \
    "$(printf '%s' "$body" | sha256sum | cut -c1-64)" "$body" >"$work/csv-share/a.vexorad-class"
on csv "$tool" import "$work/csv-share" >/dev/null || fail "import of the CSV's class file"
for lang in lb de fr en pt; do
    for separator in "" comma semicolon; do
        case "$separator:$lang" in
            comma:* | :en) char=, ;;
            *) char=';' ;;
        esac
        file=$work/csv-$lang-$separator.csv
        # shellcheck disable=SC2046
        on csv "$tool" report --csv "$file" --lang "$lang" \
            $([ -n "$separator" ] && echo --separator "$separator") || fail "csv $lang $separator"
        said=$(python3 - "$file" "$char" "$name" <<'PYTHON'
import csv, sys
path, separator, name = sys.argv[1:]
with open(path, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=separator, strict=True))
header = rows[0]
for number, row in enumerate(rows[1:], 2):
    if len(row) != len(header):
        print(f"row {number} has {len(row)} fields under a header of {len(header)}")
records = [dict(zip(header, row)) for row in rows if row[0] == "record"]
if len(records) != 2 or len([row for row in rows if row[0] == "summary"]) != 2:
    print(f"{len(records)} records in {len(rows)} rows")
elif records[0]["pupil"] != "'" + name or records[0]["seconds"][1:] not in (",5", ".5"):
    print(f"the first record reads {records[0]}")
PYTHON
        ) || fail "csv $lang $separator: python could not read it"
        [ -z "$said" ] || fail "csv $lang ${separator:-of the language}: $said"
    done
done
# Import, export and the CSV run without a display and load neither Qt Widgets nor Qt Gui (the
# loader names every library it maps, those opened later too); the PDF alone loads drawing.
loaded() { env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=files \
    XDG_DATA_HOME=$work/teacher "$tool" "$@" 2>&1 >/dev/null | grep -o 'file=lib[^ ]*' | sort -u; }
for call in "import $work/share" "export $work/maps.vexorad-class" "report --csv $work/maps.csv"; do
    # shellcheck disable=SC2086
    libraries=$(loaded $call)
    grep -q 'file=libQt6Sql' <<<"$libraries" || fail "$call: the loader's names cannot be read"
    if grep -E 'file=libQt6(Widgets|Gui)' <<<"$libraries"; then fail "$call loads drawing"; fi
done
loaded report --pdf "$work/maps.pdf" | grep -q 'file=libQt6Widgets' ||
    fail "report --pdf does not load what it draws with, or the loader's names are not read"
on teacher "$tool" report --pdf "$work/class.pdf" || fail "pdf"
pdftotext "$work/class.pdf" - | grep -q Klassebuch || fail "the PDF says nothing"
on teacher "$tool" report --pdf "$work/no/such/folder/class.pdf" 2>/dev/null
[ $? -eq 1 ] || fail "an unwritable output must give status 1"
# Only a regular file is replaced (a FIFO of our own stands for a device here: a tool that
# replaced it would replace /dev/full run by root).
mkfifo "$work/fifo"
for call in "export" "report --csv" "report --pdf"; do
    # shellcheck disable=SC2086
    on teacher "$tool" $call "$work/fifo" 2>/dev/null
    [ $? -eq 1 ] || fail "$call into a FIFO must give status 1"
    [ -p "$work/fifo" ] || fail "$call replaced the FIFO"
done

# Imports started at once wait for each other: two, five and ten, on a new book and on one that
# is there, each its own folder with one class file of its own records. Every import succeeds,
# and the book holds every record once.
# Prints a sealed class file of one computer: `count` records of the guest, their ids from `n`.
class_file() {
    local n=$1 count=$2 records="" i id
    local computer
    printf -v computer '6aa6eafa-d56b-47ed-9405-%012d' "$n"
    for ((i = 0; i < count; i++)); do
        printf -v id '5f0c7c8e-5b0a-4a57-%04d-%012d' "$n" "$i"
        records+="${records:+,}[\"$id\",\"$computer\",null,$((1700000000000 + i * 1000)),1,true,true,null,\"$board\",[\"4\",\"7\",\"1\",\"12\"],15,0,4.5]"
    done
    local body="{\"pupils\":[],\"records\":[$records]}"
    printf 'vexorad-class 1\ncomputer %s\nsha256 %s\n%s' "$computer" \
        "$(printf '%s' "$body" | sha256sum | cut -c1-64)" "$body"
}
records_in() {
    python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*), count(DISTINCT id) FROM records").fetchone())' \
        "$1/vexorad/records.sqlite"
}
mkdir "$work/empty-share"
for imports in 2 5 10; do
    for book in new existing; do
        home=at-once-$imports-$book
        [ "$book" = new ] || on "$home" "$tool" import "$work/empty-share" >/dev/null ||
            fail "$home: no book made"
        pids=()
        for ((i = 0; i < imports; i++)); do
            mkdir -p "$work/$home-share/$i"
            class_file "$i" 200 >"$work/$home-share/$i/pc$i.vexorad-class"
        done
        for ((i = 0; i < imports; i++)); do
            on "$home" "$tool" import "$work/$home-share/$i" >"$work/$home.$i.out" 2>&1 &
            pids+=($!)
        done
        for ((i = 0; i < imports; i++)); do
            wait "${pids[$i]}" ||
                fail "$imports imports at once on the $book book, one failed: $(cat "$work/$home.$i.out")"
            grep -q '^1 class files imported, 200 new records' "$work/$home.$i.out" ||
                fail "$imports imports at once on the $book book: $(cat "$work/$home.$i.out")"
        done
        [ "$(records_in "$work/$home")" = "($((imports * 200)), $((imports * 200)))" ] ||
            fail "$imports imports at once on the $book book left $(records_in "$work/$home")"
    done
done

# A full disk: a small file system, mounted in a namespace of our own where that is allowed,
# filled to leave from 32 KiB down to nothing free, with earlier exports in it. Each export
# either writes a whole file, or fails with status 1, says why, and leaves the earlier one.
on teacher "$tool" export "$work/whole.vexorad-class" || fail "export for comparison"
on teacher "$tool" report --csv "$work/whole.csv" || fail "csv for comparison"
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace+=(--map-root-user)
mkdir "$work/small"
sweep=$(XDG_DATA_HOME=$work/teacher "${namespace[@]}" bash -c '
    tool=$1 small=$2 work=$3
    for filler in $(seq 0 4 32); do
        mount -t tmpfs -o size=32k tmpfs "$small" || exit 0
        for name in class.vexorad-class class.csv class.pdf; do
            printf "old export" >"$small/$name"
        done
        [ "$filler" -eq 0 ] || head -c "${filler}k" /dev/zero >"$small/filler" 2>/dev/null
        for call in "export class.vexorad-class whole.vexorad-class" \
                    "report --csv class.csv whole.csv" "report --pdf class.pdf -"; do
            set -- $call
            if [ "$1" = export ]; then args=(export "$small/$2") whole=$3
            else args=(report "$2" "$small/$3") whole=$4; fi
            out=${args[-1]}
            "$tool" "${args[@]}" >"$work/sweep.out" 2>"$work/sweep.err"
            status=$?
            if [ "$status" -eq 0 ]; then
                if [ "$whole" = - ]; then
                    pdfinfo "$out" >/dev/null 2>&1 && result=whole || result=broken
                else
                    cmp -s "$out" "$work/$whole" && result=whole || result=broken
                fi
            else
                [ "$(cat "$out")" = "old export" ] && result=kept || result=lost
                grep -q "No space left on device" "$work/sweep.err" || result="$result-unexplained"
            fi
            left=$(ls -A "$small" | grep -v -x -e class.vexorad-class -e class.csv -e class.pdf \
                   -e filler | tr "\n" " ")
            echo "$filler $(basename "$out") $status $result $left"
        done
        umount "$small"
    done' sweep "$tool" "$work/small" "$work" 2>/dev/null)
if [ -n "$sweep" ]; then
    while read -r filler name status result left; do
        case "$status $result" in
            "0 whole" | "1 kept") ;;
            *) fail "full disk, ${filler} KiB filled, $name: status $status, $result" ;;
        esac
        [ -z "$left" ] || fail "full disk, ${filler} KiB filled, $name: left $left"
    done <<<"$sweep"
    for name in class.vexorad-class class.csv class.pdf; do
        grep -q " $name 0 whole" <<<"$sweep" || fail "full disk: $name never fitted"
        grep -q " $name 1 kept" <<<"$sweep" || fail "full disk: $name never met a full disk"
    done
else
    echo "full disk: not checked, no file system can be mounted here"
fi

# Qt without its SQL drivers, as where Debian's libqt6sql6-sqlite is not installed: the tool
# beside a qt.conf that gives it a plugin folder of all Qt's plugins but those. The import makes
# no class book and says in one line what to install.
mkdir -p "$work/no-driver/bin" "$work/no-driver/plugins" "$work/empty"
for plugins in "$(qtpaths6 --query QT_INSTALL_PLUGINS)"/*; do
    [ "$(basename "$plugins")" = sqldrivers ] || ln -s "$plugins" "$work/no-driver/plugins/"
done
cp "$tool" "$work/no-driver/bin/"
printf '[Paths]\nPlugins=%s\n' "$work/no-driver/plugins" >"$work/no-driver/bin/qt.conf"
on no-driver-data "$work/no-driver/bin/$(basename "$tool")" import "$work/empty" \
    >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "without Qt's SQLite driver the import must give status 1"
[ "$(grep -c '^vexorad-class:' "$work/err")" = 1 ] || fail "no driver: $(cat "$work/err")"
said='^vexorad-class: the class book cannot work, as a part of Qt is missing: .*libqt6sql6-sqlite'
grep -q "$said" "$work/err" || fail "no driver, not said so: $(cat "$work/err")"
[ ! -e "$work/no-driver-data" ] || fail "no driver, yet it made $(find "$work/no-driver-data")"
echo "vexorad-class: all checks passed"
