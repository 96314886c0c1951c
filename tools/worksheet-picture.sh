#!/usr/bin/env bash
# Renews docs/worksheet.png: the first page of a worksheet made by vexorad-worksheet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target vexorad-worksheet
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/release/vexorad-worksheet --level 3 --count 8 --seed 20261222 --output "$work/sheet.pdf"
pdftoppm -f 1 -l 1 -r 40 -png -singlefile "$work/sheet.pdf" docs/worksheet
echo "docs/worksheet.png written"
