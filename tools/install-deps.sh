#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested; skips what is present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev
    fonts-inconsolata fonts-dejavu-core
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file
    clang-14 libclang-rt-14-dev libfuzzer-14-dev
    libbenchmark-dev valgrind dbus time
)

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
