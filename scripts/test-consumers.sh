#!/usr/bin/env bash
# Builds the consumer host (tests/consumer) against an installation with
# pkg-config only (a plain compiler call), with Meson and, with "cmake" last,
# with CMake too, and runs each in English and in German: the libraries must
# find their installed catalogs on their own.
# Usage: scripts/test-consumers.sh PREFIX WORK-DIR [cmake]
#   PREFIX "/usr" is a system installation: nothing is added to the search
#   paths (no PKG_CONFIG_PATH, no CMAKE_PREFIX_PATH, no LD_LIBRARY_PATH).
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?usage: $0 PREFIX WORK-DIR}
work=$(realpath -m "${2:?usage: $0 PREFIX WORK-DIR}")
with_cmake=${3:-}

"$src/scripts/setup-deps.sh" meson

rm -rf "$work"
mkdir -p "$work"
if [ "$prefix" != /usr ]; then
    pcfile=$(find "$prefix" -name VelBookmarksWidgets.pc -path '*/pkgconfig/*' | head -n 1)
    [ -n "$pcfile" ] || { echo "no VelBookmarksWidgets.pc below $prefix" >&2; exit 1; }
    pcdir=$(dirname "$pcfile")
    export PKG_CONFIG_PATH="$pcdir${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
    libdir=$(dirname "$pcdir")
    export LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
fi

run() {
    local program=$1
    local german
    QT_QPA_PLATFORM=offscreen "$program"
    german=$(env -u XDG_DATA_DIRS LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=offscreen "$program")
    echo "$german"
    [[ $german == *"German texts"* ]] || { echo "$program: no German texts" >&2; exit 1; }
}

echo "== pkg-config consumer"
# shellcheck disable=SC2046 # the flags are words
"${CXX:-c++}" -std=c++17 -Wall -Wextra -Werror -o "$work/consumer-pkgconfig" "$src/tests/consumer/main.cpp" \
    $(pkg-config --cflags --libs VelBookmarksWidgets)
run "$work/consumer-pkgconfig"

if pkg-config --exists VelBookmarksQuick; then
    echo "== pkg-config consumer of the Qt Quick library"
    printf '%s\n' '#include <VelBookmarks/velquickbookmarkmanager.h>' \
        'int main() { return VelQuickBookmarkManager::staticMetaObject.className()[0] == 0; }' >"$work/quick.cpp"
    # shellcheck disable=SC2046 # the flags are words
    "${CXX:-c++}" -std=c++17 -Wall -Wextra -Werror -o "$work/consumer-quick" "$work/quick.cpp" \
        $(pkg-config --cflags --libs VelBookmarksQuick)
    "$work/consumer-quick"
fi

echo "== Meson consumer"
meson setup "$work/meson" "$src/tests/consumer" >/dev/null
meson compile -C "$work/meson" >/dev/null
run "$work/meson/consumer"

[ "$with_cmake" = cmake ] || exit 0
echo "== CMake consumer"
cmake_args=()
[ "$prefix" != /usr ] && cmake_args=(-DCMAKE_PREFIX_PATH="$prefix")
cmake -S "$src/tests/consumer" -B "$work/cmake" -G Ninja "${cmake_args[@]}" >/dev/null
cmake --build "$work/cmake" >/dev/null
run "$work/cmake/consumer"
echo "== CMake consumer of the core library alone"
cmake -S "$src/tests/consumercore" -B "$work/cmakecore" -G Ninja "${cmake_args[@]}" >/dev/null
cmake --build "$work/cmakecore" >/dev/null
"$work/cmakecore/consumercore"
