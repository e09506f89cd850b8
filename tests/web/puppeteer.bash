# Sourced by the browser tests: puppeteer-core from the npm registry, as the lockfile here pins
# it, installed once into a folder of the build (no browser is downloaded; Debian's chromium runs).
# install_puppeteer SOURCE MODULES: fills MODULES/node_modules unless it holds this lockfile's.
install_puppeteer() {
    local source=$1 modules=$2
    cmp -s "$source/tests/web/package-lock.json" "$modules/package-lock.json" && return 0
    rm -rf "$modules" && mkdir -p "$modules"
    cp "$source/tests/web/package.json" "$source/tests/web/package-lock.json" "$modules/"
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) || { echo "FAIL: npm ci"; exit 1; }
}
