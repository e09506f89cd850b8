#!/usr/bin/env bash
# Live Results on a real X server: off at the first start; Ctrl+L shows the Pratt truss as
# gantrywork-cli render --live draws it; every move of a joint drag changes the drawing; after the
# drop and a save the window equals the command line's live picture of the saved file; the next
# start remembers the choice.
set -euo pipefail
build=$1
source=$2
program=$build/bin/gantrywork
cli=$build/bin/gantrywork-cli
shots=$build/e2e-live
. "$source/tests/scripts/skip.bash"
[ -x "$program" ] || skip "no desktop program in this build (GANTRYWORK_GUI=OFF)"
need_tools Xvfb xdotool import compare
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/*.gwd
cp "$source/examples/pratt-truss.gwd" "$shots/pratt.gwd"
config=$(mktemp -d)
runtime=$(mktemp -d)

. "$source/tests/scripts/xvfb.bash"
start_xvfb 191 240
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$config" "$runtime"
}
trap cleanup EXIT

start_program() {
    XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb "$program" "$shots/pratt.gwd" \
        >>"$shots/program.log" 2>&1 &
    program_pid=$!
    window=$(wait_for_window '^Gantrywork v1\.77 - .*pratt') || { echo "the window did not appear"; cat "$shots/program.log"; exit 1; }
    focus_canvas "$window"
}
# The whole client area; with `refresh`, the pointer parked outside and Display, Refresh Window first.
shot() {
    if [ "${2:-}" = refresh ]; then
        xdotool mousemove $((left + WIDTH + 50)) $((top + 200))
        xdotool key --delay 150 alt+d r
        sleep 0.8
    fi
    import -window root -crop "634x436+${left}+${top}" +repage "$shots/$1.png"
}
differing() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true; }
status=0
same() {
    local n
    n=$(differing "$1" "$2")
    if [ "$n" = 0 ]; then echo "ok: $1 equals $2"; else echo "FAIL: $1 and $2 differ in $n pixels"; status=1; fi
}

"$cli" render "$shots/pratt.gwd" -o "$shots/cli-plain.png"
"$cli" render "$shots/pratt.gwd" --live -o "$shots/cli-live.png"
start_program
shot opened refresh
same opened cli-plain                   # off at the first start
xdotool key ctrl+l
sleep 0.8
shot live refresh
same live cli-live

xdotool key --delay 150 alt+j m         # Joints, Move
sleep 0.5
x=307 y=250                              # joint 13, the middle of the top chord
xdotool mousemove $((left + x)) $((top + y))
sleep 0.3
xdotool mousedown 1
sleep 0.3
previous=live
for step in 1 2 3 4 5; do
    xdotool mousemove $((left + x + 4 * step)) $((top + y - 9 * step))
    sleep 0.5
    shot "move-$step"
    n=$(differing "$previous" "move-$step")
    if [ "$n" != 0 ]; then echo "ok: move $step redrew ($n pixels)"; else echo "FAIL: move $step changed nothing"; status=1; fi
    previous=move-$step
done
xdotool mouseup 1
sleep 0.5
xdotool key ctrl+s
sleep 1
shot dropped refresh
"$cli" render "$shots/pratt.gwd" --live -o "$shots/cli-dropped.png"
same dropped cli-dropped
echo "analyze after the drop: $("$cli" analyze --format csv "$shots/pratt.gwd" | tail -n 1)"
[ "$(differing live dropped)" != 0 ] || { echo "FAIL: the drop changed nothing"; status=1; }

kill -0 "$program_pid" || { echo "the program ended"; cat "$shots/program.log"; exit 1; }
xdotool key ctrl+q                       # File, Exit: the closing notice, then gone
sleep 1
xdotool key Return
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && { echo "FAIL: the program did not close"; status=1; kill "$program_pid"; }
program_pid=""
start_program                            # remembered: live from the start
shot reopened refresh
same reopened cli-dropped
exit $status
