#!/usr/bin/env bash
# Whole-process figures: time from starting gantrywork to its first painted window, its
# resident memory once started, and gantrywork-cli analyze --format csv over 100 example files.
# Usage: bench/measure-startup.sh [BUILD_DIR] [RUNS]   (targets: 0.3 s, 80 MB, 1 s)
# The first paint is the first flush of the window's backing store that Qt logs
# (qt.widgets.painting), timed on the monotonic clock against the moment of the spawn.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-5}
program=$build/bin/gantrywork
cli=$build/bin/gantrywork-cli
[ -x "$program" ] && [ -x "$cli" ] || { echo "build $build first"; exit 1; }

# An X server of our own when Xvfb is there; otherwise the offscreen platform.
xvfb=""
platform=offscreen
if command -v Xvfb >/dev/null; then
    for n in $(seq 141 190); do
        [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
        Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do
            [ -e /tmp/.X11-unix/X$n ] && break
            sleep 0.1
        done
        if [ -e /tmp/.X11-unix/X$n ]; then export DISPLAY=:$n; platform=xcb; break; fi
        kill $xvfb 2>/dev/null || true
        xvfb=""
    done
fi
work=$(mktemp -d)
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 0 99); do
    examples=("$here"/examples/*.gwd)
    cp "${examples[$((i % ${#examples[@]}))]}" "$work/file-$i.gwd"
done

python3 - "$program" "$cli" "$work" "$runs" "$platform" <<'PY'
import os, statistics, subprocess, sys, time
program, cli, work, runs, platform = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
env = dict(os.environ, QT_QPA_PLATFORM=platform, XDG_RUNTIME_DIR=work,
           QT_LOGGING_RULES="qt.widgets.painting=true", QT_MESSAGE_PATTERN="%{time boot} %{message}")

def start_once():
    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    painted = None
    for line in process.stderr:
        if "Flushing top level" in line:
            painted = float(line.split()[0]) - started
            break
    time.sleep(0.5)   # let it settle before reading its memory
    rss = None
    with open(f"/proc/{process.pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1]) / 1024
    process.kill()
    process.wait()
    return painted, rss

paints, memories = [], []
for _ in range(runs):
    painted, rss = start_once()
    if painted is None:
        sys.exit("no painted window was reported")
    paints.append(painted)
    memories.append(rss)

files = sorted(os.path.join(work, name) for name in os.listdir(work) if name.endswith(".gwd"))
batches = []
for _ in range(runs):
    started = time.monotonic()
    done = subprocess.run([cli, "analyze", "--format", "csv", *files], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    batches.append(time.monotonic() - started)
    if done.returncode != 0 or done.stdout.count(b"\n") != len(files) + 1:
        sys.exit("the batch failed: " + done.stderr.decode())

print(f"cores (nproc): {len(os.sched_getaffinity(0))}   platform: {platform}   runs: {runs}")
print(f"first paint:     median {statistics.median(paints):.3f} s  (max {max(paints):.3f} s; target < 0.3 s)")
print(f"resident memory: median {statistics.median(memories):.1f} MB (max {max(memories):.1f} MB; target < 80 MB)")
print(f"analyze --format csv, {len(files)} files: median {statistics.median(batches):.3f} s "
      f"(max {max(batches):.3f} s; target < 1 s)")
PY
