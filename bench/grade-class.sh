#!/usr/bin/env bash
# Grades a class of the largest designs (99 joints, 200 members) with gantrywork-cli analyze:
# the time on one job and on every core, the peak memory, and that both give the same bytes.
# Usage: bench/grade-class.sh [BUILD_DIR] [FILES]     (default build, 10000)
set -euo pipefail
build=${1:-build} count=${2:-10000}
cli=$build/bin/gantrywork-cli
[ -x "$cli" ] || { echo "no $cli (build first)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A two-chord truss: 50 bottom and 49 top joints, chords, diagonals and 5 verticals; each
# student's load differs a little, so no two are look-alikes.
mkdir "$work/class"
python3 - "$work/class" "$count" <<'PY'
import sys, math
joints = [(67 + 10 * i, 370) for i in range(50)] + [(72 + 10 * i, 330) for i in range(49)]
members = [(i, i + 1) for i in range(1, 50)] + [(51 + i, 52 + i) for i in range(48)]
for i in range(49):
    members += [(i + 1, 51 + i), (51 + i, i + 2)]
for k in range(5):
    members.append((1 + 10 * k, 51 + 10 * k + 1))
lines = ["GANTRYWORK DATA FILE", f"{len(members)} {len(joints)} 1 1 117"]
for n, (x, y) in enumerate(joints, 1):
    r = 1 if n in (1, 50) else 0   # fixed supports at the ends
    lines.append(f"{n} {x} {y} {r} {r} {r}")
for n, (s, e) in enumerate(members, 1):
    (x1, y1), (x2, y2) = joints[s - 1], joints[e - 1]
    lines.append(f"{n} {s} {e} 0 0.015625 {math.hypot(x2 - x1, y2 - y1) / 40:.6f} 260")
count = int(sys.argv[2])
for student in range(count):
    loads = [f"3 {n} 0.000000 {-(0.1 + student * 1e-5) if n <= 50 else 0:.6f} 0.000000" for n in range(1, len(joints) + 1)]
    open(f"{sys.argv[1]}/s{student:05d}.gwd", "w").write("\r\n".join(lines + loads + ["4"]))
PY
"$cli" analyze --format csv "$work/class/s00000.gwd" | tail -1 | cut -d, -f1-10
run() {   # run LABEL ARGS...
    local label=$1; shift
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$cli" analyze --format jsonl "$@" "$work/class" > "$work/$label.jsonl"
    end=$(date +%s.%N)
    printf '%-10s %8.2f s  peak %6d KB\n' "$label" "$(echo "$end - $start" | bc)" "$(cat "$work/rss")"
}
run one-job --jobs 1
run all-cores
cmp -s "$work/one-job.jsonl" "$work/all-cores.jsonl" && echo "same bytes on $(nproc) cores" || { echo "OUTPUTS DIFFER"; exit 1; }
