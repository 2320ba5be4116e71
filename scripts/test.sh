#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test, then builds
# the consumer project against a fresh installation.
# Usage: scripts/test.sh [build-dir]
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build}")
jobs=$(nproc 2>/dev/null || echo 2)

stage() { printf '\n== %s\n' "$1"; stage_start=$(date +%s); }
stage_end() { echo "== $1 took $(( $(date +%s) - stage_start ))s"; }

stage "dependencies"
"$src/scripts/setup-deps.sh"
stage_end "dependencies"

stage "configure"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVEL_BUILD_TESTS=ON -DVEL_WERROR=ON -DCMAKE_INSTALL_PREFIX="$build/configured-prefix"
stage_end "configure"

stage "build"
cmake --build "$build" -j "$jobs"
stage_end "build"

stage "tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
stage_end "tests"

stage "install and consumer"
rm -rf "$build/install" "$build/consumer" "$build/consumers"
# Into another prefix than the configured one: the installation is relocatable.
cmake --install "$build" --prefix "$build/install" >/dev/null
cmake -S "$src/tests/consumer" -B "$build/consumer" -G Ninja \
      -DCMAKE_PREFIX_PATH="$build/install"
cmake --build "$build/consumer"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$build/install/lib:${LD_LIBRARY_PATH:-}" "$build/consumer/consumer"
# Again in German: the installed libraries find their installed catalogs.
env -u XDG_DATA_DIRS LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de \
    QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$build/install/lib:${LD_LIBRARY_PATH:-}" "$build/consumer/consumer"
# A host of the core library alone: the package looks up none of the Qt
# modules of the other libraries, nor Qt SQL.
rm -rf "$build/consumercore"
cmake -S "$src/tests/consumercore" -B "$build/consumercore" -G Ninja \
      -DCMAKE_PREFIX_PATH="$build/install" >/dev/null
cmake --build "$build/consumercore"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$build/install/lib:${LD_LIBRARY_PATH:-}" "$build/consumercore/consumercore"
# Hosts built without CMake: pkg-config alone, and Meson.
"$src/scripts/test-consumers.sh" "$build/install" "$build/consumers"
# The QML module as a Qt Quick host uses it, in English and in German.
rm -rf "$build/consumerquick"
cmake -S "$src/tests/consumerquick" -B "$build/consumerquick" -G Ninja \
      -DCMAKE_PREFIX_PATH="$build/install" >/dev/null
cmake --build "$build/consumerquick"
QT_QPA_PLATFORM=offscreen "$build/consumerquick/consumerquick"
env -u XDG_DATA_DIRS LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de \
    QT_QPA_PLATFORM=offscreen "$build/consumerquick/consumerquick"
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$build/install/lib:${LD_LIBRARY_PATH:-}" \
    "$build/consumerquick/consumerquick-link"
# The README's guide samples, built as a host project would build them.
rm -rf "$build/guide"
cmake -S "$src/examples/guide" -B "$build/guide" -G Ninja \
      -DCMAKE_PREFIX_PATH="$build/install" >/dev/null
cmake --build "$build/guide"
# The README's Qt Quick samples, the same way.
rm -rf "$build/quickguide"
cmake -S "$src/examples/quickguide" -B "$build/quickguide" -G Ninja \
      -DCMAKE_PREFIX_PATH="$build/install" >/dev/null
cmake --build "$build/quickguide"
stage_end "install and consumer"
