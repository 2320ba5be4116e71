#!/usr/bin/env bash
# Builds the Debian packages with CPack, installs them with apt-get, builds
# the consumer hosts against /usr with no search path given (pkg-config,
# Meson, CMake), runs them and the programs, and removes the packages again:
# afterwards the machine has the packages and files it had before.
# Usage: scripts/test-packages.sh [build-dir]
#   The packages are left in build-dir. Needs root (or sudo) for apt-get.
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build-pkg}")
jobs=$(nproc 2>/dev/null || echo 2)
ours=(libvelbookmarks0 libvelbookmarks-dev velbookmarks-programs)
quick=(libvelbookmarksquick0 libvelbookmarksquick-dev) # when the Qt Quick library is built

# dpkg-shlibdeps (dpkg-dev) and file(1) compute the packages' dependencies.
"$src/scripts/setup-deps.sh" dpkg-dev file meson

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
# Other users of apt on this machine wait for us, and we for them.
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive flock /tmp/apt.lock apt-get "$@"; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort; }

for p in "${ours[@]}" "${quick[@]}"; do
    if installed_packages | grep -qx "$p"; then
        echo "$p is installed already; remove it first (apt-get purge ${ours[*]})" >&2
        exit 1
    fi
done

start=$(date +%s)
# A lean release build: libraries, programs and catalogs, no tests.
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DVEL_BUILD_TESTS=OFF -DVEL_BUILD_EXAMPLES=OFF -DVEL_BUILD_APPS=ON >/dev/null
cmake --build "$build" -j "$jobs" | tail -n 1
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
echo "build and packaging took $(( $(date +%s) - start ))s"
if compgen -G "$build/${quick[0]}_*.deb" >/dev/null; then
    ours+=("${quick[@]}")
fi

debs=()
for p in "${ours[@]}"; do
    deb=$(find "$build" -maxdepth 1 -name "${p}_*.deb" | head -n 1)
    [ -n "$deb" ] || { echo "no package $p in $build" >&2; exit 1; }
    debs+=("$deb")
    echo "== $(basename "$deb")"
    dpkg-deb -f "$deb" Package Version Depends | sed 's/^/   /'
done

# What each package must hold, in the FHS places.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contents() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|'; }
expect() {
    local deb=$1; shift
    for pattern in "$@"; do
        contents "$deb" | grep -qE "^$pattern\$" || { echo "$(basename "$deb") lacks $pattern" >&2; exit 1; }
    done
}
expect "${debs[0]}" "/usr/lib/$multiarch/libVelBookmarks\.so\.0" "/usr/lib/$multiarch/libVelBookmarksWidgets\.so\.0" \
    "/usr/share/locale/de/LC_MESSAGES/velbookmarks6_qt\.qm" "/usr/share/locale/de/LC_MESSAGES/velbookmarkswidgets6_qt\.qm"
if contents "${debs[0]}" | grep -q "libVelBookmarksSync"; then
    expect "${debs[0]}" "/usr/share/locale/de/LC_MESSAGES/velbookmarkssync6_qt\.qm"
fi
expect "${debs[1]}" "/usr/lib/$multiarch/libVelBookmarks\.so" "/usr/lib/$multiarch/pkgconfig/VelBookmarks\.pc" \
    "/usr/lib/$multiarch/pkgconfig/VelBookmarksWidgets\.pc" "/usr/lib/$multiarch/cmake/VelBookmarks/VelBookmarksConfig\.cmake" \
    "/usr/include/VelBookmarks/velbookmarkmanager\.h"
expect "${debs[2]}" "/usr/bin/veleditbookmarks" "/usr/bin/velbookmarks-demo"
for id in org.velbookmarks.veleditbookmarks org.velbookmarks.demo; do
    expect "${debs[2]}" "/usr/share/applications/$id\.desktop" "/usr/share/metainfo/$id\.metainfo\.xml" \
        "/usr/share/icons/hicolor/scalable/apps/$id\.svg"
done
expect "${debs[2]}" "/usr/share/man/man1/veleditbookmarks\.1" "/usr/share/man/man1/velbookmarks-demo\.1"
if [ ${#debs[@]} -gt 3 ]; then
    expect "${debs[3]}" "/usr/lib/$multiarch/libVelBookmarksQuick\.so\.0" "/usr/lib/$multiarch/qt6/qml/VelBookmarks/qmldir" \
        "/usr/share/locale/de/LC_MESSAGES/velbookmarksquick6_qt\.qm"
    expect "${debs[4]}" "/usr/lib/$multiarch/pkgconfig/VelBookmarksQuick\.pc" \
        "/usr/lib/$multiarch/cmake/VelBookmarks/VelBookmarksQuickTargets\.cmake" \
        "/usr/include/VelBookmarks/velquickbookmarkmanager\.h"
fi
# Each file in exactly one package.
if dups=$(for d in "${debs[@]}"; do contents "$d" | grep -v '/$'; done | sort | uniq -d) && [ -n "$dups" ]; then
    echo "in more than one package: $dups" >&2
    exit 1
fi
dpkg-deb -f "${debs[0]}" Depends | grep -q libqt6core6 || { echo "no Qt dependency computed" >&2; exit 1; }

before=$(mktemp)
installed_packages >"$before"
remove() {
    local added
    added=$(comm -13 "$before" <(installed_packages) | tr '\n' ' ')
    if [ -n "$added" ]; then
        echo "== removing: $added"
        # shellcheck disable=SC2086 # package names are words
        apt_get purge -y -qq $added >/dev/null
    fi
}
trap 'remove; rm -f "$before"' EXIT

echo "== installing"
apt_get install -y -qq --no-install-recommends "${debs[@]}" >/dev/null

work=$(mktemp -d)
"$src/scripts/test-consumers.sh" /usr "$work/consumers" cmake

echo "== installed programs"
# The desktop finds them: entries and metadata valid where they are installed,
# manual pages found by man.
"$src/scripts/setup-deps.sh" desktop-file-utils appstream man-db
desktop-file-validate /usr/share/applications/org.velbookmarks.*.desktop
appstreamcli validate --no-net --no-color /usr/share/metainfo/org.velbookmarks.*.metainfo.xml
for program in veleditbookmarks velbookmarks-demo; do
    man -w "$program" >/dev/null
done
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<!DOCTYPE xbel>' '<xbel version="1.0">' \
    '<bookmark href="https://example.org/"><title>Example</title></bookmark>' '</xbel>' >"$work/bookmarks.xml"
QT_QPA_PLATFORM=offscreen veleditbookmarks --export-html "$work/exported.html" "$work/bookmarks.xml"
grep -q 'https://example.org/' "$work/exported.html"
XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen velbookmarks-demo --bookmarks "$work/demo.xml" \
    --screenshot "$work/demo.png" 2>/dev/null
"$src/scripts/check-screenshot.sh" "$work/demo.png"
if [ -x /usr/bin/velbookmarks-quick-demo ]; then
    # Debian's Qt finds the module by itself: a QML file of a host with no import path of its own.
    printf '%s\n' 'import QtQuick' 'import QtTest' 'import VelBookmarks' 'TestCase {' \
        '    name: "Installed"' \
        "    BookmarkManager { id: manager; path: \"$work/quickhost.xml\" }" \
        '    function test_module() { compare(manager.findByAddress("").isFolder, true) }' '}' >"$work/tst_installed.qml"
    env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH QT_QPA_PLATFORM=offscreen \
        /usr/lib/qt6/bin/qmltestrunner -input "$work/tst_installed.qml"
    XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen velbookmarks-quick-demo --bookmarks "$work/demo.xml" \
        --screenshot "$work/quick.png" 2>/dev/null
    [ -s "$work/quick.png" ] || { echo "velbookmarks-quick-demo wrote no picture" >&2; exit 1; }
fi
rm -rf "$work"

remove
trap 'rm -f "$before"' EXIT
# Nothing of ours is left: no package, no file.
if ! diff -u "$before" <(installed_packages); then
    echo "the installed packages differ from before" >&2
    exit 1
fi
for deb in "${debs[@]}"; do
    while read -r path; do
        case $path in */) continue ;; esac
        if [ -e "$path" ] || [ -L "$path" ]; then
            echo "left behind: $path" >&2
            exit 1
        fi
    done < <(contents "$deb")
done
echo "packages built, installed, used and removed"
