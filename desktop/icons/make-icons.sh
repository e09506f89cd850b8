#!/bin/sh
# Draws the menu icons from the program's SVG icon with librsvg (Debian's librsvg2-bin).
# Run it in this folder after changing resources/icon/gantrywork.svg.
set -eu
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" ../../resources/icon/gantrywork.svg -o "${size}x${size}/org.gantrywork.Gantrywork.png"
done
