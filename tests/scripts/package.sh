#!/usr/bin/env bash
# The Debian package as a packager makes it: a Release build of its own with dpkg-buildflags'
# flags and no tests, then cpack -G DEB. Checks the name, the control fields, the files (what
# is there and that nothing else is), stripped binaries that run from the unpacked tree, and
# lintian's errors. Every folder is this test's own; a failing check prints what it saw.
set -euo pipefail
source=$2
. "$source/tests/scripts/skip.bash"
need_tools dpkg-deb dpkg-buildflags dpkg-shlibdeps cpack readelf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
show() { echo "---- $1"; cat "$1"; echo "----"; }

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
if ! CFLAGS="$(flags CFLAGS) $(flags CPPFLAGS)" CXXFLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
    LDFLAGS="$(flags LDFLAGS)" cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1; then
    show "$work/configure.log"; exit 1
fi
cmake --build "$work/build" -j 4 >"$work/build.log" 2>&1 || { show "$work/build.log"; exit 1; }
# A packager's build has no warnings either (-Werror is not on here, so they would pass unseen).
# Each step that warns is printed whole: its command, the "In function" and "inlined from" lines.
if grep -q "warning:" "$work/build.log"; then
    fail "the build warns:"
    awk '/^\[[0-9]+\/[0-9]+\] / { if (warns) printf "%s", step; step = ""; warns = 0 }
         { step = step $0 "\n" } /warning:/ { warns = 1 } END { if (warns) printf "%s", step }' "$work/build.log"
fi
(cd "$work/build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { show "$work/cpack.log"; exit 1; }

arch=$(dpkg --print-architecture)
deb=$work/out/gantrywork_1.77-1_${arch}.deb
if [ ! -f "$deb" ]; then
    fail "no $(basename "$deb")"; ls -la "$work/out"; show "$work/cpack.log"; exit 1
fi

# Control fields, each read on its own (no pipe into grep -q: its early exit can fail the pipe).
dpkg-deb --info "$deb" >"$work/info.txt"
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
    local got
    got=$(field "$1")
    [ "$got" = "$2" ] || { fail "$1 is '$got', not '$2'"; show "$work/info.txt"; }
}
expect_field Package gantrywork
expect_field Version 1.77-1
expect_field Architecture "$arch"
expect_field Section education
expect_field Priority optional
maintainer=$(field Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || { fail "Maintainer '$maintainer'"; show "$work/info.txt"; }
description=$(field Description)
summary=${description%%$'\n'*}
[ -n "$summary" ] && [ ${#summary} -le 80 ] || { fail "Description summary '$summary'"; show "$work/info.txt"; }
[ "$(printf '%s\n' "$description" | wc -l)" -ge 3 ] || { fail "no long description"; show "$work/info.txt"; }
# Dependencies found from the binaries, with versions, and the one no linker finds.
depends=$(field Depends)
for library in libc6 libstdc++6 libpng16-16 libjpeg62-turbo libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ ", $depends," == *", $library"[\ ,]* ]] || { fail "Depends lacks $library"; show "$work/info.txt"; }
done
[[ $depends == *"libc6 (>= "* ]] || fail "Depends were not found from the binaries: $depends"

# The files: exactly these, nothing outside /usr, all owned by root.
dpkg-deb --contents "$deb" >"$work/contents.txt"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
app=org.gantrywork.Gantrywork
{
    echo ./usr/bin/gantrywork
    echo ./usr/bin/gantrywork-cli
    echo ./usr/share/applications/$app.desktop
    for doc in LICENSE OFL-Terminus-Font.txt README.md changelog.Debian.gz copyright; do
        echo ./usr/share/doc/gantrywork/$doc
    done
    # The user guide exactly as the build lays it out (its pages and pictures are checked by the install test).
    (cd "$work/build/share/doc/gantrywork" && find guide ! -type d) | sed 's|^|./usr/share/doc/gantrywork/|'
    for size in 16 22 24 32 48 64 128 256; do echo ./usr/share/icons/hicolor/${size}x${size}/apps/$app.png; done
    echo ./usr/share/icons/hicolor/scalable/apps/$app.svg
    echo ./usr/share/man/man1/gantrywork-cli.1.gz
    echo ./usr/share/man/man1/gantrywork.1.gz
    echo ./usr/share/metainfo/$app.metainfo.xml
    echo ./usr/share/mime/packages/gantrywork.xml
} | LC_ALL=C sort >"$work/expected.txt"
(cd "$work/root" && find . ! -type d) | LC_ALL=C sort >"$work/files.txt"
if ! diff -u "$work/expected.txt" "$work/files.txt" >"$work/files.diff"; then
    fail "the package holds other files than expected"; show "$work/files.diff"
fi
if awk '$2 != "root/root" { bad = 1 } END { exit !bad }' "$work/contents.txt"; then
    fail "files not owned by root"; show "$work/contents.txt"
fi
(cd "$work/root" && md5sum --quiet -c "$work/control/md5sums") >"$work/md5.log" 2>&1 || { fail "md5sums"; show "$work/md5.log"; }

# Stripped, hardened binaries that run from the unpacked tree.
for program in gantrywork gantrywork-cli; do
    binary=$work/root/usr/bin/$program
    readelf -S --wide "$binary" >"$work/sections.txt"
    if grep -q '\.debug_info' "$work/sections.txt"; then fail "$program is not stripped"; fi
    readelf -d "$binary" >"$work/dynamic.txt"
    grep -q 'BIND_NOW\|FLAGS.*NOW' "$work/dynamic.txt" || { fail "$program is not linked with -z now"; show "$work/dynamic.txt"; }
done
cli=$work/root/usr/bin/gantrywork-cli
"$cli" analyze --format csv "$source/examples/warren-truss.gwd" >"$work/analyze.csv" 2>&1 || { fail "analyze"; show "$work/analyze.csv"; }
grep -q '^.*warren-truss.gwd,analysed,' "$work/analyze.csv" || { fail "analyze output"; show "$work/analyze.csv"; }

# lintian's errors are ours to mend; its warnings and notes vary between versions and are shown only.
if command -v lintian >/dev/null; then
    lintian --fail-on error --display-info "$deb" >"$work/lintian.txt" 2>&1 || { fail "lintian reports errors"; }
    echo "lintian:"; cat "$work/lintian.txt"
elif [ "${GANTRYWORK_TEST_NO_SKIP:-0}" = 1 ]; then
    fail "lintian is missing (scripts/install-deps --all installs it)"
fi

[ $failures = 0 ] || exit 1
echo "$(basename "$deb") ok: $(wc -l <"$work/files.txt") files, $(stat -c %s "$deb") bytes"
