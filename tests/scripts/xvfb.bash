# Sourced by the window's script tests: an X server of the script's own. Xvfb chooses a free
# display itself (-displayfd), so tests running side by side never share or kill each other's.
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb=$!
    local number=""
    read -r -t 60 number <"$fifo" || true
    rm -f "$fifo"
    [ -n "$number" ] || { kill "$xvfb" 2>/dev/null || true; skip "no X server could be started"; }
    export DISPLAY=:$number
    for _ in $(seq 200); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    skip "the X server did not answer"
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
