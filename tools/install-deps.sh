#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs; skips what is present.
#   play: build and run the game     test: also run every test     bench: also run the benchmarks
#   web: build the browser page; the test and bench sets include it, and install the page's
#   pinned test tools from package-lock.json (npm ci).
# Uses sudo only when not run as root.
set -euo pipefail
profile=${1:-test}

# The class book: SQLite through Qt SQL (its merge on SQLite itself), class files read as a
# stream by RapidJSON and hashed by OpenSSL; the report's charts (Qt Charts builds on Qt OpenGL).
# Reading aloud: Qt TextToSpeech (its headers need Qt's QML integration headers), its
# speech-dispatcher engine and espeak-ng, numbers spelled out by ICU; the tests record it from a
# private PulseAudio and read espeak-ng's phonemes.
play=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
      qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-inconsolata fonts-dejavu-core
      zlib1g-dev libqt6sql6-sqlite libsqlite3-dev libssl-dev rapidjson-dev qt6-charts-dev
      libqt6opengl6-dev qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
      speech-dispatcher libicu-dev
      speech-dispatcher-espeak-ng espeak-ng)
# The catalogue build test builds with Ninja too, and unpacks what rcc compressed with zstd; the
# test of the rooms' shape reads their includes and links, and the class tool test reads the
# report's CSV, with Python.
test=(libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev libfuzzer-14-dev
      desktop-file-utils appstream dpkg-dev file lintian man-db gzip poppler-utils
      pulseaudio pulseaudio-utils sox jq
      ninja-build zstd python3)
# The browser face (web/): Debian's emscripten builds the page, its optimiser reads JavaScript with
# node-acorn; the page's tests drive Debian's Chromium through puppeteer-core (npm ci below).
web=(emscripten chromium node-acorn)
bench=(libbenchmark-dev valgrind dbus time xvfb xauth)

case "$profile" in
    play) packages=("${play[@]}") ;;
    test) packages=("${play[@]}" "${test[@]}" "${web[@]}") ;;
    bench) packages=("${play[@]}" "${test[@]}" "${web[@]}" "${bench[@]}") ;;
    web) packages=("${play[@]}" "${web[@]}") ;;
    package) packages=("${play[@]}" dpkg-dev file gzip) ;;
    *) echo "usage: install-deps.sh [play|test|bench|package|web]" >&2; exit 2 ;;
esac

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
install() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
install "${packages[@]}"

case "$profile" in
    test | bench | web)
        # Node.js runs emscripten and the page's tests; Debian's only where none is there.
        command -v node >/dev/null || install nodejs
        command -v npm >/dev/null || install npm
        # The pinned test tools, exactly as the lockfile has them; puppeteer-core fetches no
        # browser. Skipped while node_modules matches the lockfile already.
        cd "$(dirname "$0")/.."
        if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
            npm ci --no-audit --no-fund --ignore-scripts
            cp package-lock.json node_modules/.installed-lock.json
        fi
        ;;
esac
