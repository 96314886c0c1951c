#!/usr/bin/env bash
# Installs what playing needs, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh play
cmake --preset release
cmake --build --preset release -j "$(nproc)"
# The game finds its verdict pictures beside itself, where the build puts them.
exec build/release/vexorad "$@"
