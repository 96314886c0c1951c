#!/usr/bin/env bash
# Builds the browser page into one folder that any static web server can serve:
#   bash tools/web.sh [OUT]     (OUT defaults to build/web)
# The riddle logic is compiled by Debian's emscripten (in OUT.wasm-build beside OUT), the page's
# files and the five languages' catalogues are copied in, and the service worker gets a cache
# name from a hash of everything it keeps, so a new build replaces the old cache.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$source_dir/build/web}")
work="$out.wasm-build"
# emscripten's optimiser reads JavaScript through Debian's node-acorn, which Node.js does not
# find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's emscripten keeps its system libraries under /usr/share; one who may not write there
# gets a cache of their own.
[ -w "$(em-config CACHE)" ] || export EM_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/emscripten

# Quiet unless something fails; then its whole output.
quiet() { "$@" >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }; }
quiet emcmake cmake -S "$source_dir/web" -B "$work" -DCMAKE_BUILD_TYPE=MinSizeRel
quiet cmake --build "$work" -j "$(nproc)"

rm -rf "$out"
mkdir -p "$out"
cp "$source_dir"/web/page/* "$out"/
cp "$work/vexorad-web.mjs" "$work/vexorad-web.wasm" "$out"/
node "$source_dir/web/build/catalogues.mjs" "$source_dir/gui/CMakeLists.txt" \
    "$source_dir/gui/i18n" >"$out/catalogues.json"

# The files the service worker keeps, and a version made of their contents.
cd "$out"
files=$(ls | grep -v '^sw\.js$' | sort)
version=$(cat $files | sha256sum | cut -c1-16)
list=$(printf '"./%s",' $files)
sed -i -e "s|@VERSION@|$version|" -e "s|\"@FILES@\"|${list%,}|" sw.js
echo "The page is in $out (version $version)."
