#!/usr/bin/env python3
"""Builds DrawingFont.pgm from Terminus 14 (8 x 14) as Debian ships it for the console.

Usage: make_font.py Lat15-Terminus14.psf.gz   (from the console-setup-linux package)
Writes one row of 256 cells of 8 x 14 pixels, Latin-1 order, ink black on white.
"""
import gzip
import struct
import sys

data = gzip.open(sys.argv[1]).read()
assert data[0:2] == b"\x36\x04", "not a PSF1 font"
mode, height = data[2], data[3]
assert height == 14
count = 512 if mode & 1 else 256
glyphs = [data[4 + i * height: 4 + (i + 1) * height] for i in range(count)]
table = {}
at = 4 + count * height
for index in range(count):
    while True:
        (code,) = struct.unpack_from("<H", data, at)
        at += 2
        if code == 0xFFFF:
            break
        if code == 0xFFFE:
            continue
        table.setdefault(code, index)

blank = bytes(height)
width = 256 * 8
rows = []
for y in range(height):
    row = bytearray()
    for c in range(256):
        index = table.get(c)
        bits = glyphs[index][y] if index is not None and c >= 32 and not 127 <= c < 160 else 0
        row += bytes(0 if bits >> (7 - x) & 1 else 255 for x in range(8))
    rows.append(bytes(row))
with open("DrawingFont.pgm", "wb") as out:
    out.write(b"P5\n%d %d\n255\n" % (width, height))
    for row in rows:
        out.write(row)
