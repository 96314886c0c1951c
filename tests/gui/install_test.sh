#!/usr/bin/env bash
# Installs the build into a scratch root, plays one riddle from an empty folder with the installed
# pictures, validates the desktop files, builds the Debian package and runs lintian on it.
set -euo pipefail
build=$1
icon_sizes=${2//;/ }
check=$3
IFS=';' read -ra languages <<<"$4"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$scratch/root" cmake --install "$build" >/dev/null
root="$scratch/root$prefix"
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
id=org.vexorad.Vexorad
expected=(
    games/vexorad games/vexorad-riddles games/vexorad-worksheet games/vexorad-class
    "$libdir/vexorad/modules/vexorad-pupils.so" "$libdir/vexorad/modules/vexorad-report-pdf.so"
    share/vexorad/correct.png share/vexorad/false.png
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/man/man6/vexorad.6.gz share/man/man6/vexorad-riddles.6.gz
    share/man/man6/vexorad-worksheet.6.gz share/man/man6/vexorad-class.6.gz
    share/doc/vexorad/copyright share/doc/vexorad/changelog.Debian.gz
)
for size in $icon_sizes; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/games/vexorad" ] || fail "vexorad is not executable"
if objdump -h "$root/games/vexorad" | grep -q '\.comment'; then fail "vexorad keeps .comment"; fi
for module in vexorad-print vexorad-speech vexorad-pupils vexorad-report-pdf; do
    if objdump -h "$root/$libdir/vexorad/modules/$module.so" | grep -q '\.comment'; then
        fail "$module.so keeps .comment"
    fi
done
# The game lends its modules nothing: each links what it needs itself. Its dynamic symbols may
# be the toolchain's, copies of libraries' data, and the libraries' inline functions and
# templates that an unoptimised build emits and the linker exports because Qt's libraries or
# libstdc++ define them too; none may be the game's own. The game's own are the symbols its own
# static libraries define (its functions, objects and classes, exactly) and every symbol under
# an outermost name of those (riddle::, TfRaetsel::, RunGame: the game's inline functions,
# templates, vtables and typeinfo).

# The outermost name of each demangled symbol on stdin, a line each: "riddle" for
# "riddle::TBoard::Size() const", "TfRaetsel" for "typeinfo for TfRaetsel", "std" for
# "void std::vector<int>::_M_realloc_insert<int>(...)".
outermost() {
    sed -E -e 's/^((construction )?vtable|VTT|typeinfo( name)?|guard variable|TLS (init|wrapper) function) for //' \
        -e 's/^((non-)?virtual|covariant return) thunk to //' \
        -e ':t' -e 's/<[^<>]*>//g' -e 't t' \
        -e 's/\(.*//' -e 's/operator .*/operator/' -e 's/.* //' -e 's/::.*//' -e 's/\[abi:[^]]*\]//g'
}
mapfile -t game_libraries < <(find "$build" -name 'libvexorad*.a' -o -path '*/vexorad.dir/*.o')
[ "${#game_libraries[@]}" -gt 0 ] || fail "no static library of the game's own in $build"
nm --defined-only "${game_libraries[@]}" 2>/dev/null \
    | awk 'NF == 3 && $2 ~ /^[TDBRGS]$/ { print $3 }' | LC_ALL=C sort -u >"$scratch/own"
# Qt's names (QObject, QtPrivate, qHash) and the C++ library's stay out, should the game ever
# define one of theirs, such as a specialisation in std or an overload of qHash: that one is
# still caught by its own symbol.
c++filt <"$scratch/own" | outermost | sort -u | grep -vE '^(std|__gnu_cxx|__cxxabiv1|[Qq].*)?$' \
    >"$scratch/own-names" || true
grep -qx riddle "$scratch/own-names" && grep -qx TfRaetsel "$scratch/own-names" \
    && grep -qx RunGame "$scratch/own-names" \
    || fail "the game's own names not found in its libraries: $(tr '\n' ' ' <"$scratch/own-names")"
nm -D --defined-only "$root/games/vexorad" | awk '{ sub(/@.*/, "", $NF); print $NF }' \
    | LC_ALL=C sort -u >"$scratch/exported"
ours=$( (LC_ALL=C comm -12 "$scratch/exported" "$scratch/own"
         paste <(c++filt <"$scratch/exported" | outermost) "$scratch/exported" \
             | awk -F '\t' 'NR == FNR { own[$1]; next } $1 in own { print $2 }' \
                 "$scratch/own-names" -) | sort -u | c++filt)
[ -z "$ours" ] || fail "vexorad exports its own symbols: $(tr '\n' ';' <<<"$ours")"
if grep -iE 'vexorad|raetsel' "$scratch/exported"; then fail "vexorad exports the game's names"; fi
# The modules show the game their plugin entry points only.
for module in vexorad-print vexorad-speech vexorad-pupils vexorad-report-pdf; do
    extra=$(nm -D --defined-only "$root/$libdir/vexorad/modules/$module.so" | awk '{ print $NF }' \
        | grep -vxE "qt_plugin_[a-z0-9_]+" || true)
    [ -z "$extra" ] || fail "$module.so exports more than its plugin: $(tr '\n' ' ' <<<"$extra")"
done

# The installed game, started from an empty folder, finds its pictures in share/vexorad.
cp "$check" "$root/games/"
mkdir "$scratch/empty"
(cd "$scratch/empty" && QT_QPA_PLATFORM=offscreen "$root/games/$(basename "$check")" pictures) \
    || fail "the installed game did not show its pictures"
# Installed under a folder whose name is not valid UTF-8, it finds them all the same.
odd="$scratch/"$'caf\xe9'
cp -a "$scratch/root" "$odd"
(cd "$scratch/empty" && QT_QPA_PLATFORM=offscreen "$odd$prefix/games/$(basename "$check")" pictures) \
    || fail "installed under a name that is not UTF-8, the game did not show its pictures"
rm -rf "$odd"
# The pupils' module, from the library folder, after the first frame; its class book in the
# data folder. The module makes no book of its own accord: the teacher's tool makes it here,
# importing an empty folder.
mkdir "$scratch/no-class-files"
XDG_DATA_HOME="$scratch/data" "$root/games/vexorad-class" import "$scratch/no-class-files" \
    >/dev/null || fail "the installed vexorad-class cannot make the class book"
(cd "$scratch/empty" && XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen \
    "$root/games/$(basename "$check")" pupils) || fail "the installed game did not load its pupils"
XDG_DATA_HOME="$scratch/data" "$root/games/vexorad-class" report --csv "$scratch/class.csv" \
    || fail "the installed vexorad-class cannot read the class book"
[ "$(grep -c '^record;' "$scratch/class.csv")" = 1 ] || fail "the riddle played was not recorded"
# Its PDF is drawn by its module, found from the installed program as the game finds its own.
XDG_DATA_HOME="$scratch/data" "$root/games/vexorad-class" report --pdf "$scratch/class.pdf" \
    && pdfinfo "$scratch/class.pdf" >/dev/null || fail "the installed vexorad-class draws no PDF"
# Without its module, or with one that cannot be loaded (cut short, of another machine, no
# plugin, a plugin of something else), the game plays on: no box, and at most one line on stderr.
module="$root/$libdir/vexorad/modules/vexorad-pupils.so"
mv "$module" "$scratch/module.so"
# A sound library that is no plugin, and a plugin of Qt's own of another interface.
libc=$(ldd "$root/games/vexorad" | awk '$1 == "libc.so.6" { print $3 }')
[ -f "$libc" ] || fail "the game links no libc.so.6"
qt_plugin=$(find "$(qtpaths6 --query QT_INSTALL_PLUGINS)/imageformats" -name '*.so' -print -quit)
[ -f "$qt_plugin" ] || fail "Qt has no image format plugin to offer as the module"
# The processor in the module's header (e_machine): any but this one's.
machine=$(od -An -tx1 -j18 -N2 "$scratch/module.so" | tr -d ' ')
other=$([ "$machine" = 3e00 ] && echo '\xb7\x00' || echo '\x3e\x00')
# Cut inside the header's page, and inside the code.
for broken in missing empty cut-4k cut-100k garbage other-machine no-plugin qt-plugin; do
    case $broken in
        empty) : >"$module" ;;
        cut-*) head -c $((${broken//[!0-9]/} * 1024)) "$scratch/module.so" >"$module" ;;
        garbage) head -c 65536 /dev/urandom >"$module" ;;
        other-machine)
            cp "$scratch/module.so" "$module"
            printf "$other" | dd of="$module" bs=1 seek=18 conv=notrunc status=none ;;
        no-plugin) cp "$libc" "$module" ;;
        qt-plugin) cp "$qt_plugin" "$module" ;;
    esac
    (cd "$scratch/empty" && XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen \
        "$root/games/$(basename "$check")" no-pupils 2>"$scratch/err") \
        || fail "module $broken: the game did not play on: $(cat "$scratch/err")"
    notes=$(grep -c '^vexorad:' "$scratch/err" || true)
    [ "$notes" -eq "$([ $broken = missing ] && echo 0 || echo 1)" ] \
        || fail "module $broken: $notes notes: $(cat "$scratch/err")"
    rm -f "$module"
done
mv "$scratch/module.so" "$module"
mkdir "$scratch/moved"
mv "$root"/share/vexorad/*.png "$scratch/moved/"
(cd "$scratch/empty" && QT_QPA_PLATFORM=offscreen "$root/games/$(basename "$check")" error) \
    || fail "no pictures anywhere: not the error box of old"
mv "$scratch"/moved/*.png "$root/share/vexorad/"
find "$root" -name 'vexorad-speech.so' -path '*/vexorad/modules/*' | grep -q . \
    || fail "the speech module is not installed"
# The installed game loads its speech module from there, and says nothing of it.
(cd "$scratch/empty" && QT_QPA_PLATFORM=offscreen "$root/games/$(basename "$check")" speech \
    2>"$scratch/err") || fail "the installed game did not load its speech module"
if grep '^vexorad:' "$scratch/err"; then fail "the speech module was noted"; fi
# Printing loads the installed printing module.
find "$root" -name 'vexorad-print.so' -path '*/vexorad/modules/*' | grep -q . \
    || fail "the printing module is not installed"
(cd "$scratch/empty" && QT_QPA_PLATFORM=offscreen "$root/games/$(basename "$check")" print) \
    || fail "the installed game could not print"
rm "$root/games/$(basename "$check")"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$scratch/as.log" \
    || { cat "$scratch/as.log"; fail "AppStream metadata invalid"; }
grep -q '^Path=' "$root/share/applications/$id.desktop" && fail "the desktop entry fixes a Path"
grep -qx "Exec=vexorad" "$root/share/applications/$id.desktop" || fail "Exec is not vexorad"
# Every language of the game's list has its name, summary, comment and keywords; English is the
# untranslated default.
for lang in "${languages[@]}"; do
    suffix="[$lang]" attribute=" xml:lang=\"$lang\""
    [ "$lang" = en ] && suffix= attribute=
    grep -qF "<summary$attribute>" "$root/share/metainfo/$id.metainfo.xml" \
        || fail "no summary in $lang"
    for key in Name GenericName Comment Keywords; do
        awk -F= -v key="$key$suffix" '$1 == key { found = 1 } END { exit !found }' \
            "$root/share/applications/$id.desktop" || fail "no $key in $lang"
    done
done
# Teachers search for the subject: each language's keywords name it.
for word in 'Keywords=.*arithmetic' 'Keywords\[lb\]=.*Rechnen' 'Keywords\[de\]=.*Rechnen' \
            'Keywords\[fr\]=.*calcul' 'Keywords\[pt\]=.*matemática'; do
    grep -q "^$word;" "$root/share/applications/$id.desktop" || fail "keywords lack $word"
done
# Docks match the running window to its entry by its X11 class, the program's name.
grep -qx "StartupWMClass=vexorad" "$root/share/applications/$id.desktop" \
    || fail "no StartupWMClass"
for page in vexorad vexorad-riddles vexorad-worksheet vexorad-class; do
    man -l "$root/share/man/man6/$page.6.gz" >/dev/null 2>"$scratch/man.log" \
        && [ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log"; fail "manual page $page"; }
done

# The package installs under /usr, as Debian's packages do, whatever this build's prefix.
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" \
    -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >/dev/null) || fail "cpack failed"
deb=$(ls "$scratch"/pkg/vexorad_*.deb)
contents=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
    grep -q "\./usr/$f\$" <<<"$contents" || fail "package lacks $f"
done
grep -q '/vexorad/modules/vexorad-print\.so$' <<<"$contents" || fail "package lacks the printing module"
grep -q '/vexorad/modules/vexorad-speech\.so$' <<<"$contents" || fail "package lacks the speech module"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Qt's plugins the game opens at run time, which no binary names: the package of each, as dpkg
# knows it here, is a dependency. The platform plugin, the class book's SQLite driver and reading
# aloud's speech-dispatcher engine.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
for plugin in platforms/libqxcb.so sqldrivers/libqsqlite.so \
              texttospeech/libqtexttospeech_speechd.so; do
    owner=$(dpkg -S "$plugins/$plugin" | cut -d: -f1) || fail "no package ships $plugin"
    grep -Eq "(^|, )$owner( |,|$)" <<<"$depends" || fail "Depends lacks $owner ($plugin): $depends"
done
# The game opens no connection: no installed program or module links Qt Network.
while IFS= read -r -d '' file; do
    if ldd "$file" | grep -q 'libQt6Network'; then fail "$file links Qt Network"; fi
done < <(find "$root/games" "$root/$libdir/vexorad/modules" -type f -print0)
# Errors and warnings fail; informational tags are printed.
lintian --fail-on error,warning --info "$deb" >"$scratch/lintian.log" 2>&1 \
    || { cat "$scratch/lintian.log"; fail "lintian"; }
cat "$scratch/lintian.log"
echo "install and package: all checks passed"
