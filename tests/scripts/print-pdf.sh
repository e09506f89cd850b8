#!/usr/bin/env bash
# gantrywork-cli print on the examples, read back with poppler-utils: the document names,
# one page for the drawing, and as many pages of 65 lines as the report text has lines.
set -euo pipefail
build=$1
source=$2
. "$source/tests/scripts/skip.bash"
need_tools pdfinfo pdftotext
cli=$build/bin/gantrywork-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
title() { pdfinfo "$1" | sed -n 's/^Title: *//p'; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for example in warren-truss si-bridge pratt-truss glued-frame; do
    file=$source/examples/$example.gwd
    "$cli" print "$file" --what drawing -o "$work/drawing.pdf"
    [ "$(pages "$work/drawing.pdf")" = 1 ] || fail "$example drawing pages"
    [ "$(title "$work/drawing.pdf")" = "Gantrywork Drawing" ] || fail "$example drawing title"
    pdftotext "$work/drawing.pdf" - | grep -q "^Gantrywork - Structure Drawing$" || fail "$example drawing heading"

    "$cli" print "$file" --what data -o "$work/data.pdf"
    [ "$(title "$work/data.pdf")" = "Gantrywork Data" ] || fail "$example data title"
    lines=$("$cli" data "$file" | tr -d '\r' | grep -c .)
    [ "$(pages "$work/data.pdf")" = $(( (lines + 64) / 65 )) ] || fail "$example data: $lines lines"
    pdftotext -layout "$work/data.pdf" - | grep -q "Bill of Materials" || fail "$example data text"

    for flags in "" "--no-maximum" "--no-self-weight"; do
        # shellcheck disable=SC2086
        if "$cli" print "$file" --what results $flags -o "$work/results.pdf"; then
            [ "$(title "$work/results.pdf")" = "Gantrywork Results" ] || fail "$example results title"
            # shellcheck disable=SC2086
            lines=$("$cli" analyze $flags "$file" | tr -d '\r' | grep -c .)
            [ "$(pages "$work/results.pdf")" = $(( (lines + 64) / 65 )) ] || fail "$example results $flags: $lines lines"
            pdftotext -layout "$work/results.pdf" - | grep -q "Gantrywork - Numerical Results" || fail "$example results text"
        else
            # Only a structure whose analysis stops has no results to print.
            "$cli" analyze --format csv $flags "$file" | tail -n 1 | grep -qv ",analysed," || fail "$example results $flags"
            [ ! -e "$work/results.pdf" ] || fail "$example: a PDF was left for a failed print"
        fi
        rm -f "$work/results.pdf"
    done
done

# A file that cannot be written is an error with status 1.
set +e
"$cli" print "$source/examples/warren-truss.gwd" -o "$work/missing/x.pdf" 2>/dev/null
status=$?
set -e
[ "$status" = 1 ] || fail "unwritable PDF gave status $status"
echo ok
