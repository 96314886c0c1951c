#!/usr/bin/env bash
# Builds the Debian package and installs it (through sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh package
cmake --preset package
cmake --build --preset package -j "$(nproc)"
cpack --preset package
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "./build/vexorad_1.0-1_amd64.deb"
