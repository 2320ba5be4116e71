#!/usr/bin/env bash
# The desktop files of the programs as the build lays them out: desktop
# entries and AppStream metadata pass their validators, each program's icon
# is in the hicolor theme, and each manual page renders cleanly and documents
# every option that the program's --help lists.
# Usage: check-desktop-files.sh SHARE-DIR BIN-DIR "program|id|icon" ...
set -euo pipefail
share=$1 bin=$2
shift 2
for tool in desktop-file-validate appstreamcli man; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it)"
        exit 77
    fi
done

failed=0
fail() { echo "FAIL: $*"; failed=1; }
for entry in "$@"; do
    IFS='|' read -r program id _ <<<"$entry"
    desktop=$share/applications/$id.desktop
    metainfo=$share/metainfo/$id.metainfo.xml
    page=$share/man/man1/$program.1
    desktop-file-validate "$desktop" || fail "$desktop"
    grep -qx "Exec=$program.*" "$desktop" || fail "$desktop does not start $program"
    grep -qx "Icon=$id" "$desktop" || fail "$desktop names another icon"
    # The class of its windows on X11, which is the program's name.
    grep -qx "StartupWMClass=$program" "$desktop" || fail "$desktop expects windows of another class"
    appstreamcli validate --no-net --no-color "$metainfo" >/dev/null || {
        appstreamcli validate --no-net --no-color "$metainfo" || true
        fail "$metainfo"
    }
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$metainfo launches another entry"
    [ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon $id in the hicolor theme"

    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "$page does not render"
    [ -z "$warnings" ] || fail "$page: $warnings"
    # Every long option of --help, as the page writes it (\-\-name).
    options=$(QT_QPA_PLATFORM=offscreen "$bin/$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
    [ -n "$options" ] || fail "$program --help lists no option"
    for option in $options; do
        grep -qF -- "${option//-/\\-}" "$page" || fail "$page lacks $option"
    done
done
[ "$failed" -eq 0 ] && echo "desktop files of $# programs checked"
exit "$failed"
