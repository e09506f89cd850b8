# Sourced by the script tests. A test whose tool is missing says so and skips (status 77, CTest's
# SKIP_RETURN_CODE). scripts/test and CI install everything and set GANTRYWORK_TEST_NO_SKIP=1:
# there a skip is a failure, so a test cannot stop running unnoticed.
skip() {
    echo "SKIP: $*"
    if [ "${GANTRYWORK_TEST_NO_SKIP:-0}" = 1 ]; then
        echo "FAIL: with GANTRYWORK_TEST_NO_SKIP=1 a skip is a failure: everything should be installed here"
        exit 1
    fi
    exit 77
}

# Skips unless every named program is on the PATH.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
    done
}
