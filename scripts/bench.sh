#!/usr/bin/env bash
# Builds velbookmarks-bench in release mode and runs it: one table of medians
# and ratios against the bare DOM and GLib's bookmark file.
# Usage: scripts/bench.sh [--full] [--json FILE] [bench options...]
#   BUILD_DIR (default build-bench) chooses the build folder.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$src/build-bench}")

"$src/scripts/setup-deps.sh" libbenchmark-dev libglib2.0-dev

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVEL_BUILD_BENCH=ON -DVEL_BUILD_TESTS=OFF -DVEL_BUILD_APPS=ON >/dev/null
cmake --build "$build" --target velbookmarks-bench

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "$build/bench/velbookmarks-bench" "$@"
