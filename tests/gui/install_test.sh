#!/usr/bin/env bash
# Installs the build into a scratch root, validates the desktop files and builds the Debian package.
set -euo pipefail
build=$1
icon_sizes=${2//;/ }
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$scratch/root" cmake --install "$build" >/dev/null
root="$scratch/root$prefix"
id=org.vexorad.Vexorad
expected=(
    bin/vexorad bin/vexorad-riddles
    share/vexorad/correct.png share/vexorad/false.png
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml
)
for size in $icon_sizes; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/bin/vexorad" ] || fail "vexorad is not executable"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$scratch/as.log" \
    || { cat "$scratch/as.log"; fail "AppStream metadata invalid"; }
grep -qx "Path=$prefix/share/vexorad" "$root/share/applications/$id.desktop" \
    || fail "desktop entry's Path is not the pictures' folder"
grep -qx "Exec=vexorad" "$root/share/applications/$id.desktop" || fail "Exec is not vexorad"
grep -q '<name xml:lang="lb">' "$root/share/metainfo/$id.metainfo.xml" || fail "no Luxembourgish name"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >/dev/null) \
    || fail "cpack failed"
deb=$(ls "$scratch"/pkg/vexorad_*.deb)
contents=$(dpkg-deb -c "$deb")
for f in "${expected[@]}"; do
    grep -q "\.$prefix/$f\$" <<<"$contents" || fail "package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
echo "install and package: all checks passed"
