#!/usr/bin/env bash
# The desktop program's --version and --help answer on a machine with no display at all.
set -euo pipefail
build=$1
source=$2
program=$build/bin/gantrywork
. "$source/tests/scripts/skip.bash"
[ -x "$program" ] || skip "no desktop program in this build (GANTRYWORK_GUI=OFF)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
[ "$version" = "Gantrywork 1.77" ] || { echo "--version printed: $version"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help >"$out/help"
grep -q -- '--version' "$out/help" && grep -q 'FILE' "$out/help" || { echo "help lacks options:"; cat "$out/help"; exit 1; }
status=0
QT_QPA_PLATFORM=offscreen "$program" one.gwd two.gwd 2>"$out/err" || status=$?
[ "$status" = 2 ] && grep -q 'Only one FILE' "$out/err" || { echo "two files: status $status"; cat "$out/err"; exit 1; }
echo "command line: ok"
