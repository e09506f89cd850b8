#!/bin/bash
# Copies the pictures the render tests wrote (build/render-golden/*.out.png) over their goldens.
# Look at every one of them first.  Usage: tests/bless-goldens.sh [build dir] [name ...]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build}
shift || true
golden_dir=$source_dir/tests/render/golden
mkdir -p "$golden_dir"
if [ $# -eq 0 ]; then
    set -- $(cd "$build_dir/render-golden" 2>/dev/null && ls *.out.png 2>/dev/null | sed 's/\.out\.png$//')
fi
for name in "$@"; do
    cp "$build_dir/render-golden/$name.out.png" "$golden_dir/$name.png"
    echo "blessed $name"
done
