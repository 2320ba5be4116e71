#!/usr/bin/env bash
# Installs the build dependencies from Debian's packages when they are missing.
# Usage: scripts/setup-deps.sh [extra-package ...]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config zlib1g-dev
          qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          libgl-dev xvfb xauth
          qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtquick
          qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
          qml6-module-qtquick-window qml6-module-qtqml-models qml6-module-qtqml-workerscript
          qml6-module-qttest
          libqt6svg6 x11-utils imagemagick
          libqt6sql6-sqlite
          qt6-translations-l10n fonts-wqy-microhei
          xdotool openbox desktop-file-utils appstream man-db
          qtkeychain-qt6-dev apache2 apache2-utils rclone openssl
          "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || true
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
