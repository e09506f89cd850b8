#!/usr/bin/env bash
# The companion under node gives the native companion's bytes for every example: reports in each
# format, the data report (the reports' time lines aside: a run may cross a second), DXF, PNG,
# the animation frames and pictures over a background.
# Usage: cli-matches-native.sh WEB_BUILD SOURCE NATIVE_BUILD
set -uo pipefail
web=$1 source=$2 native=${3:-}
skip() { echo "SKIP: $*"; [ "${GANTRYWORK_TEST_NO_SKIP:-0}" = 1 ] && exit 1; exit 77; }
[ -n "$native" ] && [ -x "$native/bin/gantrywork-cli" ] || skip "no native gantrywork-cli (pass the native build folder)"
command -v node >/dev/null || skip "no node"
nativeCli=$native/bin/gantrywork-cli
webCli=(node "$web/bin/gantrywork-cli.js")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
same() {   # same LABEL FILE_A FILE_B
    if ! cmp -s "$2" "$3"; then echo "FAIL: $1 differs"; diff <(head -c 2000 "$2") <(head -c 2000 "$3") | head -8; failures=$((failures + 1)); fi
}
for file in "$source"/examples/*.gwd; do
    name=$(basename "$file" .gwd)
    for format in report csv json; do
        "$nativeCli" analyze --format "$format" "$file" 2>&1 | grep -v '^Time: ' > "$work/n.$format"
        "${webCli[@]}" analyze --format "$format" "$file" 2>&1 | grep -v '^Time: ' > "$work/w.$format"
        same "$name analyze $format" "$work/n.$format" "$work/w.$format"
    done
    "$nativeCli" data "$file" | grep -v '^Time: ' > "$work/n.data"
    "${webCli[@]}" data "$file" | grep -v '^Time: ' > "$work/w.data"
    same "$name data" "$work/n.data" "$work/w.data"
    "$nativeCli" dxf "$file" -o "$work/n.dxf" && "${webCli[@]}" dxf "$file" -o "$work/w.dxf"
    same "$name dxf" "$work/n.dxf" "$work/w.dxf"
    # Its owner may read and write it again (the browser build has no umask of the host's).
    case $(stat -c %a "$work/w.dxf") in
    6??) ;;
    *) echo "FAIL: $name dxf mode $(stat -c %a "$work/w.dxf")"; failures=$((failures + 1)) ;;
    esac
    "$nativeCli" render "$file" -o "$work/n.png" && "${webCli[@]}" render "$file" -o "$work/w.png"
    same "$name render" "$work/n.png" "$work/w.png"
    mkdir -p "$work/na" "$work/wa"
    "$nativeCli" animate "$file" -o "$work/na" >/dev/null 2>&1
    "${webCli[@]}" animate "$file" -o "$work/wa" >/dev/null 2>&1
    for frame in "$work"/na/*; do same "$name animate $(basename "$frame")" "$frame" "$work/wa/$(basename "$frame")"; done
    [ "$(ls "$work/na" | wc -l)" = "$(ls "$work/wa" | wc -l)" ] || { echo "FAIL: $name animate frame counts"; failures=$((failures + 1)); }
    rm -rf "$work/na" "$work/wa"
done
# Background pictures: what stb reads gives the same bytes; a run-length encoded BMP, which only
# the desktop build reads (through gdk-pixbuf), is refused here as any unreadable picture is.
if command -v convert >/dev/null; then
    plasma=(-seed 5 -size 300x200 plasma:fractal)
    convert "${plasma[@]}" -type Palette -colors 200 -compress none "BMP:$work/plain.bmp"
    convert "${plasma[@]}" -quality 95 "JPEG:$work/photo.jpg"
    convert "${plasma[@]}" "PNG:$work/photo.png"
    convert "${plasma[@]}" -type Palette -colors 200 "BMP:$work/rle.bmp"
    example=$source/examples/pratt-truss.gwd
    for picture in plain.bmp photo.jpg photo.png; do
        "$nativeCli" render --background "$work/$picture" "$example" -o "$work/n.png" &&
            "${webCli[@]}" render --background "$work/$picture" "$example" -o "$work/w.png"
        same "render --background $picture" "$work/n.png" "$work/w.png"
    done
    "$nativeCli" render --background "$work/rle.bmp" "$example" -o "$work/n.png" ||
        { echo "FAIL: the native companion refused the run-length encoded BMP"; failures=$((failures + 1)); }
    "${webCli[@]}" render --background "$work/rle.bmp" "$example" -o "$work/w-rle.png" 2> "$work/w.err"
    status=$?
    if [ "$status" != 1 ] || [ "$(cat "$work/w.err")" != "gantrywork-cli: $work/rle.bmp: Error in reading file" ] ||
        [ -e "$work/w-rle.png" ]; then
        echo "FAIL: run-length encoded BMP under node: status $status, $(cat "$work/w.err")"; failures=$((failures + 1))
    fi
fi
[ "$failures" = 0 ] && echo "PASS: the companion under node matches the native one" && exit 0
exit 1
