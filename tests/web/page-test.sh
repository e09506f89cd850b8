#!/usr/bin/env bash
# Runs page-test.js in Debian's chromium with puppeteer-core from the npm registry (the lockfile
# here pins it; no browser is downloaded).
# Usage: page-test.sh WEB_BUILD SOURCE NATIVE_BUILD
set -uo pipefail
web=$1 source=$2 native=${3:-}
skip() { echo "SKIP: $*"; [ "${GANTRYWORK_TEST_NO_SKIP:-0}" = 1 ] && exit 1; exit 77; }
[ -x /usr/bin/chromium ] || skip "no /usr/bin/chromium"
command -v npm >/dev/null || skip "no npm"
[ -n "$native" ] && [ -x "$native/bin/gantrywork-cli" ] || skip "no native gantrywork-cli (pass the native build folder)"
modules="$web/test-modules"
. "$source/tests/web/puppeteer.bash"
install_puppeteer "$source" "$modules"
NODE_PATH="$modules/node_modules" exec node "$source/tests/web/page-test.js" "$web/site" "$source" \
    "$native/bin/gantrywork-cli" "$web/screenshots"
