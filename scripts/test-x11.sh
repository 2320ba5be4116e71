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
    quick/tst_quickinput                        # the Qt Quick menus and bar by pointer and keys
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
# -displayfd: the server writes its display number once it listens (and
# picks a free one when none is given).
xvfb_args=(-screen 0 800x560x24 -nolisten tcp -noreset -displayfd 3)
exec 3>"$out/display"
# shellcheck disable=SC2086 # no display given: no word at all
Xvfb ${VEL_X_DISPLAY:-} "${xvfb_args[@]}" >"$out/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT

ready=false
display=
for _ in $(seq 100); do
    kill -0 "$xvfb" 2>/dev/null || break
    [ -s "$out/display" ] && display=:$(head -n1 "$out/display")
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

# The Qt Quick menus once more under a window manager, which activates the
# window that is clicked, as on a desktop.
if command -v openbox >/dev/null 2>&1; then
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    if (cd "$out" && timeout 300 "$build/tests/quick/tst_quickinput" >"$out/tst_quickinput-wm.log" 2>&1); then
        echo "PASS tst_quickinput under a window manager"
    else
        echo "FAIL tst_quickinput under a window manager"
        cat "$out/tst_quickinput-wm.log" >&2
        failed+=(tst_quickinput-wm)
    fi
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
else
    echo "openbox is not installed: the Qt Quick menus are not tried under a window manager"
fi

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

# The Qt Quick demo's collection, by pointer and keys through the X server:
# a click opens a folder, the keys walk into it and open a bookmark (a visit,
# saved with the next edit), F2 renames the folder (spaces at the ends
# dropped), and what is typed after the rename renames nothing.
quick_collection() {
    local file=$out/quick.xml log=$out/quickdemo.log demo window
    cp "$src/apps/demo/resources/bookmarks.xml" "$file"
    "$build/bin/velbookmarks-quick-demo" --bookmarks "$file" >"$log" 2>&1 &
    demo=$!
    window=$(timeout 20 xdotool search --sync --name "Quick Demo" | head -n1)
    [ -n "$window" ] || { kill "$demo"; return 1; }
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    # Waits for what the step before changed on the screen, at most 5 s.
    settle() { local before=$1; for _ in $(seq 50); do
        [ "$(import -window "$window" rgb:- 2>/dev/null | md5sum)" != "$before" ] && return 0; sleep 0.1; done; }
    shot() { import -window "$window" rgb:- 2>/dev/null | md5sum; }
    local s
    s=$(shot); xdotool mousemove --window "$window" 60 28 click 1; settle "$s"     # "Collection"
    s=$(shot); xdotool mousemove --window "$window" 80 84 click 1; settle "$s"     # "Reference": opens
    s=$(shot); xdotool key Down Return; settle "$s"                               # "C++ Reference": opened
    xdotool mousemove --window "$window" 80 84 click 1                            # back to the drawer's row, closes
    s=$(shot); xdotool key F2; settle "$s"
    xdotool key ctrl+a; xdotool type " Renamed "; xdotool key Return
    for _ in $(seq 50); do grep -q "<title>Renamed</title>" "$file" && break; sleep 0.1; done
    xdotool type "xyz"; xdotool key Return
    s=$(shot); settle "$s"
    kill "$demo" 2>/dev/null || true
    wait "$demo" 2>/dev/null || true
    grep -q "<title>Renamed</title>" "$file" || { echo "the folder was not renamed" >&2; return 1; }
    ! grep -q "xyz" "$file" || { echo "typing after the rename renamed again" >&2; return 1; }
    sed -n '/cppreference/,/<\/bookmark>/p' "$file" | grep -q "visit_count" || { echo "the bookmark in the opened folder was not opened" >&2; return 1; }
    ! grep -q "TypeError" "$log" || { cat "$log" >&2; return 1; }
}
if quick_collection; then echo "PASS quick demo collection"; else echo "FAIL quick demo collection"; failed+=(quickdemo); fi

# Each program's window names the class that its desktop entry expects, so
# the window manager and the panel match the window to the entry (its name
# and icon).
window_class() {
    local program=$1 id=$2 file=$out/class-$1.xml pid window class expected
    cp "$src/apps/demo/resources/bookmarks.xml" "$file"
    if [ "$program" = veleditbookmarks ]; then
        "$build/bin/$program" "$file" >"$out/class-$program.log" 2>&1 &
    else
        "$build/bin/$program" --bookmarks "$file" >"$out/class-$program.log" 2>&1 &
    fi
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
    class=$([ -n "$window" ] && xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"/\1/p')
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    expected=$(sed -n 's/^StartupWMClass=//p' "$build/share/applications/$id.desktop")
    [ -n "$class" ] && [ "$class" = "$expected" ] || {
        echo "$program: window class \"$class\", its desktop entry $id expects \"$expected\"" >&2
        return 1
    }
}
for entry in veleditbookmarks:org.velbookmarks.veleditbookmarks velbookmarks-demo:org.velbookmarks.demo \
    velbookmarks-quick-demo:org.velbookmarks.quickdemo; do
    if window_class "${entry%%:*}" "${entry#*:}"; then echo "PASS window class of ${entry%%:*}"; else
        echo "FAIL window class of ${entry%%:*}"; failed+=("class-${entry%%:*}"); fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed on the X server: ${failed[*]}" >&2
    exit 1
fi
echo "All tests on the X server passed; pictures in $out"
