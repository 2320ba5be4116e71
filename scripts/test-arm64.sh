#!/usr/bin/env bash
# Cross-builds the libraries and the tests for 64-bit ARM Linux against
# Debian's arm64 Qt and runs the whole suite under qemu-user.
# Usage: scripts/test-arm64.sh [build-dir]
# Exits 0 with a message starting "SKIPPED:" when the packages cannot be installed.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build-arm64}")
jobs=$(nproc 2>/dev/null || echo 2)

skip() { echo "SKIPPED: arm64 run: $*"; exit 0; }

arm_packages=(crossbuild-essential-arm64 qemu-user-static libc6:arm64
              qt6-base-dev:arm64 libqt6xml6:arm64 libqt6test6:arm64 libgl-dev:arm64
              libqt6sql6:arm64 libqt6sql6-sqlite:arm64 libqt6svg6:arm64 zlib1g-dev:arm64)

missing=()
for p in "${arm_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null; then sudo=(sudo); else
        skip "not root and no sudo to install ${missing[*]}"; fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" dpkg --add-architecture arm64 || skip "dpkg --add-architecture arm64 failed"
    "${sudo[@]}" apt-get update -qq || skip "apt-get update failed (no package mirror reachable?)"
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        || skip "could not install ${missing[*]}"
fi
"$src/scripts/setup-deps.sh"   # host tools: moc, rcc, lrelease

start=$(date +%s)
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
      -DVEL_BUILD_TESTS=ON -DVEL_BUILD_APPS=OFF -DVEL_WERROR=ON \
      -DVEL_BUILD_QUICK=OFF -DVEL_BUILD_SYNC=OFF
cmake --build "$build" -j "$jobs"
echo "arm64 build took $(( $(date +%s) - start ))s"

start=$(date +%s)
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 900
echo "arm64 tests under qemu took $(( $(date +%s) - start ))s"
