#!/usr/bin/env bash
# Runs vexorad-class as school IT would, without a display: usage and exit statuses, export,
# import from a folder twice (counted once), a refused file, and the report as CSV and PDF.
set -u
tool=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/run"
on() { XDG_DATA_HOME=$work/$1 "${@:2}"; }

"$tool" --help | grep -q '^usage: vexorad-class export FILE' || fail "--help"
for bad in "" "export" "import" "report" "report --csv" "report --xml x" "frobnicate x" \
           "export a b"; do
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
head -1 "$work/class.csv" | grep -q '^row,pupil_id,pupil,record_id' || fail "csv header"
[ "$(head -1 "$work/class.csv" | tail -c 2 | od -An -c | tr -d ' ')" = '\r\n' ] || fail "no CRLF"
on teacher "$tool" report --pdf "$work/class.pdf" || fail "pdf"
pdftotext "$work/class.pdf" - | grep -q Klassebuch || fail "the PDF says nothing"
on teacher "$tool" report --pdf "$work/no/such/folder/class.pdf" 2>/dev/null
[ $? -eq 1 ] || fail "an unwritable output must give status 1"
echo "vexorad-class: all checks passed"
