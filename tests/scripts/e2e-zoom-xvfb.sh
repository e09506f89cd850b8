#!/usr/bin/env bash
# The desktop's conventions on a real X server: a file named on the command line opens with its
# path in the title, an edit marks the title and Ctrl+S saves it (mark gone, file rewritten),
# at 200 % the drawing is the 100 % picture with every pixel doubled (ImageMagick's -scale), and
# a member drawn there lands on the joints it was drawn between.
set -euo pipefail
build=$1
source=$2
program=$build/bin/gantrywork
shots=$build/e2e-zoom
. "$source/tests/scripts/skip.bash"
[ -x "$program" ] || skip "no desktop program in this build (GANTRYWORK_GUI=OFF)"
need_tools Xvfb xdotool import compare convert
rm -rf "$shots"
mkdir -p "$shots"

. "$source/tests/scripts/xvfb.bash"
start_xvfb 191 240 2048x1536   # room for the window at 200 %
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

file=$shots/pratt.gwd
cp "$source/examples/pratt-truss.gwd" "$file"
config=$(mktemp -d)   # a first start: on this screen the zoom starts at 100 %
XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb "$program" "$file" >"$shots/program.log" 2>&1 &
program_pid=$!
title="Gantrywork v1.77 - $file"
window=$(wait_for_window "^Gantrywork v1\.77 - .*pratt\.gwd") || { echo "the window did not appear"; cat "$shots/program.log"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
status=0
[ "$(xdotool getwindowname "$window")" = "$title" ] || { echo "FAIL: title '$(xdotool getwindowname "$window")'"; status=1; }

status_line=36   # under the drawing, grown with the zoom (app/StatusLine.h)
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X
    top=$((Y + HEIGHT - (436 + status_line) * zoom))
}
# The drawing area, with the pointer parked outside the window and the window refreshed
# (Display, Refresh Window), so no passing mark of the pointer is in the picture.
shot() {
    geometry
    xdotool mousemove $((left + WIDTH + 50)) $((top + 20))
    xdotool key --delay 150 alt+d r
    sleep 0.8
    import -window root -crop "$((634 * zoom))x$((436 * zoom))+${left}+${top}" +repage "$shots/$1.png"
}
# A title that has not changed yet is waited for: the window manager's copy follows the program.
wait_title() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowname "$window")" = "$1" ] && return 0
        sleep 0.1
    done
    echo "FAIL: title '$(xdotool getwindowname "$window")', not '$1'"
    return 1
}

zoom=1
geometry
# A joint clicked in a free part of the drawing: the title shows the unsaved mark.
xdotool mousemove $((left + 577)) $((top + 60)) click 1
sleep 0.5
wait_title "$title*" || status=1
before=$(md5sum <"$file")
xdotool key ctrl+s
wait_title "$title" || status=1
[ "$(md5sum <"$file")" != "$before" ] || { echo "FAIL: Ctrl+S did not rewrite the file"; status=1; }
echo "ok: opened from the command line, marked after an edit, saved with Ctrl+S"

shot zoom100
xdotool key ctrl+equal   # Ctrl+plus on a keyboard without a plus key of its own
zoom=2
for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -ge $((2 * 634)) ] && break
    sleep 0.1
done
[ "$WIDTH" -ge $((2 * 634)) ] || { echo "FAIL: the window did not grow: ${WIDTH}x${HEIGHT}"; exit 1; }
sleep 0.5
shot zoom200
convert "$shots/zoom100.png" -scale 200% "$shots/doubled.png"
differing=$(compare -metric AE "$shots/doubled.png" "$shots/zoom200.png" "$shots/difference.png" 2>&1 || true)
if [ "$differing" = 0 ]; then
    echo "ok: at 200 % every pixel of the 100 % drawing is a 2 x 2 block"
else
    echo "FAIL: the 200 % drawing differs from the doubled 100 % one in $differing pixels"
    status=1
fi
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/window200.png"

# A member drawn at 200 % from joint 1 (67, 370) to joint 11 (187, 250) joins them: the saved
# file counts one member more and no joint more (its second line: members, joints).
counts() { sed -n 2p "$file" | cut -d' ' -f1,2; }
[ "$(counts)" = "29 17" ] || { echo "FAIL: the saved file counts $(counts), not 29 members and 17 joints"; status=1; }
geometry
xdotool mousemove $((left + 2 * 67 + 1)) $((top + 2 * 370 + 1)) mousedown 1
sleep 0.2
xdotool mousemove $((left + 2 * 127)) $((top + 2 * 310))
sleep 0.2
xdotool mousemove $((left + 2 * 187 + 1)) $((top + 2 * 250 + 1))
sleep 0.2
xdotool mouseup 1
sleep 0.5
xdotool key ctrl+s
wait_title "$title" || status=1
if [ "$(counts)" = "30 17" ] && grep -q "^30 1 11 " "$file"; then
    echo "ok: a member drawn at 200 % joins the joints it was drawn between"
else
    echo "FAIL: after drawing at 200 % the file counts $(counts) (30 members and 17 joints wanted), member 30: $(grep "^30 " "$file" | tail -n 1)"
    status=1
fi
kill -0 "$program_pid" || { echo "the program ended"; cat "$shots/program.log"; exit 1; }
exit $status
