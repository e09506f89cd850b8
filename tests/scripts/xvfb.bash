# Sourced by the window's script tests: an X server of the script's own, on the first free
# display of the range FIRST..LAST, 1024 x 768 unless a SIZE follows (each script has its own
# range, and CTest runs these scripts one at a time), and a generous wait for the program's window.
start_xvfb() {
    local first=$1 last=$2 screen=${3:-1024x768} n
    DISPLAY=""
    for n in $(seq "$first" "$last"); do
        [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
        Xvfb :$n -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do
            if DISPLAY=:$n xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=:$n
                return 0
            fi
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null || true
    done
    skip "no X server could be started"
}

# The window whose title matches, waited for generously: a loaded machine starts slowly.
wait_for_window() {
    local pattern=$1 found=""
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Focuses the program's window and sets left and top to the screen position of its canvas (the
# BackBuffer's pixel 0, 0), between the menu bar and the status line (36 pixels, app/StatusLine.h);
# WIDTH and HEIGHT the window's size.
focus_canvas() {
    sleep 0.5
    xdotool windowfocus --sync "$1"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    left=$X
    top=$((Y + HEIGHT - 436 - 36))
}
