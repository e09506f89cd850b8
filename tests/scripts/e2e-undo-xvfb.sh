#!/usr/bin/env bash
# Undo and redo on a real X server: three members drawn with the mouse, Ctrl+Z three times gives
# the drawing area of before, Ctrl+Shift+Z three times the one after, pixel for pixel.
set -euo pipefail
build=$1
source=$2
program=$build/bin/gantrywork
shots=$build/e2e-undo
. "$source/tests/scripts/skip.bash"
[ -x "$program" ] || skip "no desktop program in this build (GANTRYWORK_GUI=OFF)"
need_tools Xvfb xdotool import compare
mkdir -p "$shots"
rm -f "$shots"/*.png

. "$source/tests/scripts/xvfb.bash"
start_xvfb 141 190
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb "$program" >"$shots/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window '^Gantrywork v1\.77 - Untitled') || { echo "the window did not appear"; cat "$shots/program.log"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
status_line=36   # the status line under the drawing (app/StatusLine.h)
top=$((Y + HEIGHT - 436 - status_line))
drag() {
    xdotool mousemove $((left + $1)) $((top + $2)) mousedown 1
    sleep 0.2
    xdotool mousemove $((left + ($1 + $3) / 2)) $((top + ($2 + $4) / 2))
    sleep 0.2
    xdotool mousemove $((left + $3)) $((top + $4))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}
# The drawing area only, with the pointer parked outside the window and the window refreshed
# (Display, Refresh Window), so the passing marks of the last click are not in the picture.
shot() {
    xdotool mousemove $((left + WIDTH + 50)) $((top + 200))
    xdotool key --delay 150 alt+d r
    sleep 0.8
    import -window root -crop "634x436+${left}+${top}" +repage "$shots/$1.png"
}
same() {   # same A B: no pixel differs
    local differing
    differing=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || { echo "FAIL: $1 and $2 differ in $differing pixels"; return 1; }
    echo "ok: $1 equals $2"
}

xdotool key --delay 150 alt+f n 1; sleep 0.5   # File, New, 15" x 10"
shot before
drag 107 370 227 370
drag 107 370 167 290
drag 167 290 227 370
shot after
for _ in 1 2 3; do xdotool key ctrl+z; sleep 0.4; done
shot undone
for _ in 1 2 3; do xdotool key ctrl+shift+z; sleep 0.4; done
shot redone
kill -0 "$program_pid" || { echo "the program ended"; cat "$shots/program.log"; exit 1; }
status=0
same before undone || status=1
same after redone || status=1
[ "$(compare -metric AE "$shots/before.png" "$shots/after.png" null: 2>&1 || true)" != 0 ] ||
    { echo "FAIL: drawing the members changed nothing"; status=1; }
exit $status
