#!/usr/bin/env bash
# Renews docs/screenshot.png: starts the game under Xvfb, presses Start and captures the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh bench
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target vexorad-screenshot
mkdir -p docs
xvfb-run -a -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb \
    build/release/vexorad-screenshot docs/screenshot.png
echo "docs/screenshot.png written"
