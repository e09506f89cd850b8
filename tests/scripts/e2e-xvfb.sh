#!/usr/bin/env bash
# End to end on a real X server: start the program under Xvfb, drive it with xdotool through
# the menus' mnemonics and the mouse (New, a triangle of members, a hinge, a roller, a load,
# Analyze), take screenshots and check that the structure and the results summary are there.
set -euo pipefail
build=$1
source=$2
program=$build/bin/gantrywork
shots=$build/e2e
. "$source/tests/scripts/skip.bash"
[ -x "$program" ] || skip "no desktop program in this build (GANTRYWORK_GUI=OFF)"
need_tools Xvfb xdotool import python3
mkdir -p "$shots"
rm -f "$shots"/*.png

. "$source/tests/scripts/xvfb.bash"
start_xvfb 91 140
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=xcb "$program" >"$shots/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window '^Gantrywork v1\.77 - Untitled$') || { echo "the window did not appear"; cat "$shots/program.log"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"

# The canvas fills the window between the menu bar and the status line (app/StatusLine.h).
eval "$(xdotool getwindowgeometry --shell "$window")"
status_line=36
left=$X
top=$((Y + HEIGHT - 436 - status_line))
click_at() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.3; }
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
menu() { xdotool key --delay 150 "$@"; sleep 0.5; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/$1.png"; }

menu alt+f n 1                      # File, New, 15" x 10"
drag 107 370 227 370                # three members of a triangle
drag 107 370 167 290
drag 167 290 227 370
menu alt+s h; click_at 107 370      # Supports, Add Hinge
menu alt+s r; click_at 227 370      # Supports, Add Horizontal Roller
menu alt+l d; click_at 167 290      # Loads, Vertical Down
shot before
# A cancelled file dialog gives the keyboard back to the window, even without a window manager:
# the Analyze below arrives by keys.
menu alt+f d; menu Escape           # File, Export as DXF, cancelled
menu alt+a a                        # Analysis, Analyze

# The load steps, the collapse and the pause before the summary take some seconds.
cat >"$shots/check.py" <<'PY'
import subprocess, sys
shots, canvas_top = sys.argv[1], int(sys.argv[2])

def load(name):
    ppm = subprocess.run(["convert", f"{shots}/{name}.png", "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    parts = ppm.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    data = parts[4]
    def pixel(x, y):
        i = 3 * ((y + canvas_top) * width + x)
        return tuple(data[i:i + 3])
    return pixel

def coloured(p):   # neither white, grey nor black, nor the rulers' yellow
    return not (p[0] == p[1] == p[2]) and p != (255, 255, 204)

failures = []
before, after = load("before"), load("after")
# The members: coloured pixels along the bottom chord and both diagonals.
for x, y in [(137, 370), (167, 370), (197, 370), (137, 330), (197, 330)]:
    if not any(coloured(before(x + dx, y + dy)) for dx in range(-2, 3) for dy in range(-2, 3)):
        failures.append(f"no member at ({x}, {y}) before the analysis")
# The hinge and roller glyphs below their joints and the red load arrow above the top joint.
if not any(before(x, y) == (255, 0, 0) for x in range(160, 175) for y in range(255, 300)):
    failures.append("no load arrow above the top joint")
def black_in(pixel, x0, x1, y0, y1):
    return sum(pixel(x, y) == (0, 0, 0) for x in range(x0, x1) for y in range(y0, y1))
if black_in(before, 95, 120, 372, 400) < 20:
    failures.append("no hinge under the left joint")
# The summary: lines of text at x = 40 from row 15, where only the grid was before.
if black_in(before, 41, 300, 15, 43) > 10:
    failures.append("text in the summary place before the analysis")
# Two lines at least (a load step's read-out has one): the breaking load and the weight.
if black_in(after, 41, 300, 15, 29) < 60 or black_in(after, 41, 300, 29, 43) < 60:
    failures.append("no results summary after the analysis")
structure_after = sum(coloured(after(x, y)) for x in range(60, 300) for y in range(250, 409))
if structure_after < 300:
    failures.append(f"the structure is missing after the analysis ({structure_after} coloured pixels)")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("structure and summary found")
PY
for _ in $(seq 30); do
    sleep 2
    kill -0 "$program_pid" || { echo "the program ended"; cat "$shots/program.log"; exit 1; }
    shot after
    python3 "$shots/check.py" "$shots" "$((HEIGHT - 436 - status_line))" >"$shots/check.out" && { cat "$shots/check.out"; exit 0; }
done
cat "$shots/check.out"
exit 1
