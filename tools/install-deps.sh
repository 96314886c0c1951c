#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs; skips what is present.
#   play: build and run the game     test: also run every test     bench: also run the benchmarks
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
bench=(libbenchmark-dev valgrind dbus time xvfb xauth)

case "$profile" in
    play) packages=("${play[@]}") ;;
    test) packages=("${play[@]}" "${test[@]}") ;;
    bench) packages=("${play[@]}" "${test[@]}" "${bench[@]}") ;;
    package) packages=("${play[@]}" dpkg-dev file gzip) ;;
    *) echo "usage: install-deps.sh [play|test|bench|package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
