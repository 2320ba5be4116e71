#!/usr/bin/env bash
# Checks a picture written by the demo's --screenshot: a PNG of the demo
# window's size (VelDemoScreenshot::windowSize(), 800x560), not blank.
# Usage: scripts/check-screenshot.sh FILE
set -euo pipefail

file=${1:?usage: $0 FILE}
[ -s "$file" ] || { echo "$file: missing or empty" >&2; exit 1; }

signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
[ "$signature" = 89504e470d0a1a0a ] || { echo "$file: not a PNG" >&2; exit 1; }

# Width and height: big-endian words at bytes 16 and 20 of the header chunk.
read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$file")
width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
[ "$width" -eq 800 ] && [ "$height" -eq 560 ] || {
    echo "$file: ${width}x${height}, expected 800x560" >&2; exit 1; }

# A blank 800x560 picture compresses to a few kilobytes; one with menus and text does not.
size=$(stat -c %s "$file")
[ "$size" -gt 20000 ] || { echo "$file: only $size bytes, looks blank" >&2; exit 1; }

echo "$file: PNG ${width}x${height}, $size bytes"
