#!/usr/bin/env bash
# The companion under node gives the native companion's bytes for every example: reports in each
# format, the data report (the reports' time lines aside: a run may cross a second), DXF, PNG
# and the animation frames.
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
[ "$failures" = 0 ] && echo "PASS: the companion under node matches the native one" && exit 0
exit 1
