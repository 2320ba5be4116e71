#!/usr/bin/env bash
# Runs the widget and program tests that need real input, real drag and drop
# or a real platform theme on an X server (Xvfb, platform "xcb"), then keeps
# pictures of the demo and the editor there in BUILD/x11/ and checks them.
# Reuses the tests built by scripts/test.sh in BUILD; builds nothing.
# Usage: scripts/test-x11.sh [build-dir]
# VEL_X_DISPLAY=:N picks the display (default: the first free one).
set -euo pipefail

src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$src/build}")
out=$build/x11

tests=(
    widgets/menus/tst_velbookmarkmenuinput      # right clicks on folder entries
    widgets/menus/tst_velbookmarktoolbarinput   # toolbar drags through the platform's drag and drop
    widgets/icons/tst_velbookmarkicons          # the library's icons without a theme
    widgets/menus/tst_velbookmarkmenu
    widgets/menus/tst_velbookmarktitle
    widgets/dialogs/tst_velbookmarkcontextmenu
    widgets/dialogs/tst_velbookmarkdialog
    apps/veleditbookmarks/tst_veleditordocument # the undo and redo replay
    apps/veleditbookmarks/tst_veleditorproxymodel
    apps/veleditbookmarks/tst_veleditorwindow
    apps/demo/tst_veldemowindow
    apps/demo/tst_veldemoscreenshot
)

for t in "${tests[@]}"; do
    [ -x "$build/tests/$t" ] || { echo "$build/tests/$t is missing: run scripts/test.sh $build first" >&2; exit 1; }
done

"$src/scripts/setup-deps.sh"
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed: skipping the tests on an X server"
    exit 0
fi

rm -rf "$out"
mkdir -p "$out/home" "$out/run"
chmod 700 "$out/run"

# The screen has the size of the demo's picture, so a picture of the whole
# screen passes the same check.
xvfb_args=(-screen 0 800x560x24 -nolisten tcp -noreset)
if [ -n "${VEL_X_DISPLAY:-}" ]; then
    Xvfb "$VEL_X_DISPLAY" "${xvfb_args[@]}" >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    display=$VEL_X_DISPLAY
else
    exec 3>"$out/display"
    Xvfb -displayfd 3 "${xvfb_args[@]}" >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    display=
fi
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT

# Ready when it answers; -displayfd writes the number once it listens.
ready=false
for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    [ -z "$display" ] && [ -s "$out/display" ] && display=:$(head -n1 "$out/display")
    if [ -n "$display" ] && DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
        ready=true
        break
    fi
    sleep 0.1
done
if ! $ready; then
    echo "Xvfb cannot start here (see $out/xvfb.log): skipping the tests on an X server"
    exit 0
fi
echo "X server on $display"

export DISPLAY=$display QT_QPA_PLATFORM=xcb HOME=$out/home XDG_RUNTIME_DIR=$out/run
# The catalogs of the build tree, as the demo's run command has them.
export XDG_DATA_DIRS="$build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
unset XDG_CURRENT_DESKTOP

failed=()
for t in "${tests[@]}"; do
    name=$(basename "$t")
    if (cd "$out" && timeout 300 "$build/tests/$t" >"$out/$name.log" 2>&1); then
        echo "PASS $name"
    else
        echo "FAIL $name"
        cat "$out/$name.log" >&2
        failed+=("$name")
    fi
done

# The demo draws its own picture (window and open menus) on the X server.
cp "$src/apps/demo/resources/bookmarks.xml" "$out/bookmarks.xml"
"$build/bin/velbookmarks-demo" --bookmarks "$out/bookmarks.xml" --screenshot "$out/demo.png" >/dev/null 2>&1
"$src/scripts/check-screenshot.sh" "$out/demo.png" || failed+=(demo.png)

# The editor as a user sees it: its window on the screen, "Reference" open.
"$build/bin/veleditbookmarks" --address /3 "$out/bookmarks.xml" >"$out/editor.log" 2>&1 &
editor=$!
shown=false
for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q 'Bookmark Editor'; then
        shown=true
        break
    fi
    sleep 0.1
done
# Drawn once the event loop has run; a picture with nothing on it fails the check.
for _ in $(seq 20); do
    sleep 0.25
    $shown && import -window root "$out/editor.png" 2>/dev/null || true
    [ -s "$out/editor.png" ] && [ "$(stat -c %s "$out/editor.png")" -gt 20000 ] && break
done
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
"$src/scripts/check-screenshot.sh" "$out/editor.png" || failed+=(editor.png)

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed on the X server: ${failed[*]}" >&2
    exit 1
fi
echo "All tests on the X server passed; pictures in $out"
