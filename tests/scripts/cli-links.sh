#!/usr/bin/env bash
# gantrywork-cli draws its PDF pages with Qt Gui alone: it must not load Qt Widgets or
# PrintSupport, which need the desktop program's toolkit.
set -euo pipefail
build=$1
source=$2
. "$source/tests/scripts/skip.bash"
need_tools ldd
cli=$build/bin/gantrywork-cli
[ -x "$cli" ] || skip "gantrywork-cli is not built"
libraries=$(ldd "$cli")
grep -q 'libQt6Gui' <<<"$libraries" || { echo "FAIL: gantrywork-cli does not link Qt Gui for its PDF pages"; exit 1; }
if grep -E 'libQt6(Widgets|PrintSupport)' <<<"$libraries"; then
    echo "FAIL: gantrywork-cli loads the libraries above"
    exit 1
fi
echo "gantrywork-cli links Qt Gui without Widgets or PrintSupport"
