#!/usr/bin/env bash
# The browser page's figures, in one Chromium run: the bytes a first visit transfers, compressed
# (gzip -9 of each file asked for); riddles a second with their working in the page against the
# native vexorad-riddles, level by level; and the time from navigation to the first playable
# riddle as a ratio to a blank page of the same server, the median of several fresh visits.
# Usage: bench/web.sh [VEXORAD-RIDDLES]   (build/ci/vexorad-riddles by default)
set -euo pipefail
cd "$(dirname "$0")/.."
riddles=$(realpath "${1:-build/ci/vexorad-riddles}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash tools/web.sh "$work/page" >/dev/null
node bench/web.mjs "$work/page" "$riddles"
