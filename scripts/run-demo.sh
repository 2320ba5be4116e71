#!/usr/bin/env bash
# Installs what is missing, builds the demo host and starts it. Without a
# display it runs offscreen, saves a screenshot and prints where it is.
# Usage: scripts/run-demo.sh [demo options, e.g. --bookmarks FILE]
# The build goes to $BUILD_DIR (default: build-demo in the source folder).
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$src/build-demo}")
jobs=$(nproc 2>/dev/null || echo 2)

"$src/scripts/setup-deps.sh"

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVEL_BUILD_APPS=ON -DVEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs"

# The libraries' catalogs lie in the build tree as they are installed.
export XDG_DATA_DIRS="$build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
demo=$build/bin/velbookmarks-demo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
fi

if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
    args=("$@")
    case " $* " in
        *" --screenshot "*|*" --screenshot="*) ;;
        *) args+=(--screenshot "$build/demo-screenshot.png") ;;
    esac
    echo "No display: running offscreen and saving a screenshot."
    # The offscreen platform tells of every window feature it lacks.
    exec "$demo" "${args[@]}" 2> >(grep -v -e '^This plugin does not support' -e '^QStandardPaths: XDG_RUNTIME_DIR' >&2)
fi

exec "$demo" "$@"
