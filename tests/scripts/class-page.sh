#!/usr/bin/env bash
# The class page in Debian's chromium, headless, driven by puppeteer-core: a class with a broken
# file, a missing one, a stopped analysis and look-alike copies gives one row per input, no
# console error, no fetch, a sort by efficiency on a click, and a screenshot to look at.
# Usage: class-page.sh BUILD SOURCE
set -uo pipefail
build=$1 source=$2
. "$source/tests/scripts/skip.bash"
[ -x /usr/bin/chromium ] || skip "no /usr/bin/chromium"
need_tools npm node
. "$source/tests/web/puppeteer.bash"
install_puppeteer "$source" "$build/test-modules"

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/class"
cp "$source"/examples/*.gwd "$work/class/"
cp "$source/examples/warren-truss.gwd" "$work/class/warren-copy.gwd"
printf 'not a structure\r\n' > "$work/class/broken.gwd"
# The glued frame without its supports: the checks stop the analysis, so its picture is the plain
# drawing with the message.
sed -e 's/^1 107 370 1 1 1/1 107 370 0 0 0/' -e 's/^5 347 370 1 1 1/5 347 370 0 0 0/' \
    "$source/examples/glued-frame.gwd" > "$work/class/loose.gwd"
cat > "$work/rules.toml" <<'RULES'
title = "Bridge <assignment> & spring term"
max_members = 30
required_load_lbs = 5.0
RULES

"$build/bin/gantrywork-cli" report "$work/class" "$work/missing.gwd" --rules "$work/rules.toml" \
    -o "$work/class.html" 2> "$work/stderr"
status=$?
[ "$status" = 1 ] || { echo "FAIL: exit status $status, not 1 for the unreadable inputs"; cat "$work/stderr"; exit 1; }
inputs=$(( $(ls "$work/class" | wc -l) + 1 ))
shots="$build/class-page"
mkdir -p "$shots"
NODE_PATH="$build/test-modules/node_modules" exec node "$source/tests/web/class-page.js" "$work/class.html" \
    "$inputs" "$shots"
