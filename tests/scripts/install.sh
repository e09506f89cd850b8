#!/usr/bin/env bash
# cmake --install puts the program, its menu entry, icon and MIME type where the desktop finds them.
set -euo pipefail
build=$1
source=$2
if [ ! -x "$build/bin/gantrywork" ]; then
    echo "no desktop program in this build; nothing to install"
    exit 0
fi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

test -x "$prefix/bin/gantrywork"
desktop="$prefix/share/applications/gantrywork.desktop"
grep -qx 'Exec=gantrywork' "$desktop"
grep -qx 'Icon=gantrywork' "$desktop"
grep -qx 'MimeType=application/x-gantrywork;' "$desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/gantrywork.svg"
xmllint --noout "$prefix/share/mime/packages/gantrywork.xml"

# The shared MIME database built from the package names .gwd files by their glob.
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1
    grep -q 'application/x-gantrywork:\*\.gwd' "$prefix/share/mime/globs"
fi
echo "installed under $prefix"
