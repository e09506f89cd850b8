#!/usr/bin/env python3
"""Draws the eleven glyph images IDB_HINGE ... IDB_DIALOG as binary PPM files.

Run from this folder: python3 make_glyphs.py. Each glyph is painted once as a picture with
transparent pixels; the cells are made from it: 0 plain (on white), 1 mask (black where
opaque), 2 on black, and for the supports 3 the print form (dark on white).
"""
import math

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (192, 192, 192)
DARK_GREY = (96, 96, 96)
RED = (255, 0, 0)
BLUE = (0, 0, 255)


class Picture:
    """A width x height grid of colours; None is transparent."""

    def __init__(self, width, height, fill=None):
        self.width, self.height = width, height
        self.p = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.p[y][x] = colour

    def get(self, x, y):
        return self.p[y][x]

    def rect(self, left, top, right, bottom, colour):
        """Columns left..right, rows top..bottom, both included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.set(x, y, colour)

    def line(self, x1, y1, x2, y2, colour):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            self.set(round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps), colour)

    def disc(self, cx, cy, r, colour):
        """Pixels whose centres lie within r of (cx, cy), centre given as a pixel."""
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def polygon(self, points, colour):
        for y in range(self.height):
            yc = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if ay == by or not (min(ay, by) <= yc < max(ay, by)):
                    continue
                xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(math.ceil(a - 0.5), math.ceil(b - 0.5)):
                    self.set(x, y, colour)

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.set(left + x, top + y, other.get(x, y))


def write_ppm(name, picture):
    with open(name, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (picture.width, picture.height))
        for row in picture.p:
            for colour in row:
                out.write(bytes(colour if colour is not None else WHITE))


def cells(picture, print_form=None, print_shift=(0, 0)):
    """Plain, mask, on black (and the print form): the cells of one glyph.

    The printed drawing is turned a quarter turn and each cell comes out mirrored top to
    bottom, so the print form is the symbol transposed: cell column c shows screen row
    c - dc, cell row r screen column r - dr, which puts the anchor where the print places
    the joint.
    """
    w, h = picture.width, picture.height
    plain, mask, on_black = Picture(w, h, WHITE), Picture(w, h, WHITE), Picture(w, h, BLACK)
    for y in range(h):
        for x in range(w):
            c = picture.get(x, y)
            if c is not None:
                plain.set(x, y, c)
                mask.set(x, y, BLACK)
                on_black.set(x, y, c)
    result = [plain, mask, on_black]
    if print_form is not None:
        paper = Picture(w, h, WHITE)
        dc, dr = print_shift
        for r in range(h):
            for c in range(w):
                ux, uy = r - dr, c - dc
                if 0 <= ux < w and 0 <= uy < h and print_form.get(ux, uy) is not None:
                    paper.set(c, r, print_form.get(ux, uy))
        result.append(paper)
    return result


def strip(parts, stacked=False):
    w, h = parts[0].width, parts[0].height
    out = Picture(w if stacked else w * len(parts), h * len(parts) if stacked else h, WHITE)
    for i, part in enumerate(parts):
        out.paste(part, 0 if stacked else i * w, i * h if stacked else 0)
    return out


# Supports: 30 x 30 cells. The ground is a black bar on rows 21-22 with hatching below.

def ground(p, ink, left=2, right=27):
    p.rect(left, 21, right, 22, ink)
    for start in range(left - 6, right + 1, 4):
        p.line(start + 5, 23, start, 28, ink)
    # keep the hatching under the bar
    for y in range(23, 30):
        for x in range(p.width):
            if x < left or x > right:
                p.set(x, y, None)


def cross(p, cx, cy, ink, arm=1):
    p.line(cx - arm, cy, cx + arm, cy, ink)
    p.line(cx, cy - arm, cx, cy + arm, ink)


def hinge(print_form=False):
    p = Picture(30, 30)
    ink, fill = BLACK, (WHITE if print_form else GREY)
    p.polygon([(15.5, 7.5), (26.5, 21), (4.5, 21)], ink)
    p.polygon([(15.5, 9.8), (24.3, 20.5), (6.7, 20.5)], fill)
    ground(p, ink)
    # the bolt at the apex, centred on the anchor (15, 7)
    p.disc(15, 7, 3.3, ink)
    p.disc(15, 7, 2.3, fill)
    cross(p, 15, 7, ink)
    return p


def roller_disc(p, cx, cy, print_form):
    p.disc(cx, cy, 9.6, BLACK if print_form else DARK_GREY)
    p.disc(cx, cy, 8.4, WHITE if print_form else GREY)
    p.disc(cx, cy, 6.0, WHITE if print_form else (210, 210, 210))
    p.disc(cx, cy, 5.0, WHITE if print_form else GREY)
    cross(p, cx, cy, BLACK, 2)


def roller(print_form=False):
    p = Picture(30, 30)
    ground(p, BLACK)
    roller_disc(p, 15, 11, print_form)
    return p


def roller_right(print_form=False):
    # The wall stands left of the disc, hatched on its far side.
    p = Picture(30, 30)
    p.rect(4, 1, 5, 27, BLACK)
    for start in range(-2, 30, 4):
        p.line(3, start, 0, start + 3, BLACK)
    for y in range(30):
        if y < 1 or y > 27:
            for x in range(4):
                p.set(x, y, None)
    roller_disc(p, 15, 11, print_form)
    return p


def fixed(print_form=False):
    p = Picture(30, 30)
    ground(p, BLACK)
    p.rect(5, 2, 23, 20, BLACK)
    p.rect(6, 3, 22, 19, WHITE if print_form else GREY)
    for dx, dy in [(0, 0), (-5, -5), (5, -5), (-5, 5), (5, 5)]:
        p.rect(14 + dx - 1, 11 + dy - 1, 14 + dx + 1, 11 + dy + 1, BLACK)
    return p


# Load arrows: drawn pointing down in a 9 x 40 cell with the dot at (4, 3).

def arrow_down():
    p = Picture(9, 40)
    p.rect(3, 4, 5, 30, RED)
    p.polygon([(0, 29), (9, 29), (4.5, 40)], RED)
    p.disc(4, 3, 3.5, RED)
    return p


def flip_vertical(p):
    q = Picture(p.width, p.height)
    for y in range(p.height):
        for x in range(p.width):
            q.set(x, p.height - 1 - y, p.get(x, y))
    return q


def transpose(p):
    q = Picture(p.height, p.width)
    for y in range(p.height):
        for x in range(p.width):
            q.set(y, x, p.get(x, y))
    return q


def flip_horizontal(p):
    q = Picture(p.width, p.height)
    for y in range(p.height):
        for x in range(p.width):
            q.set(p.width - 1 - x, y, p.get(x, y))
    return q


def joint_dot(colour):
    p = Picture(5, 5)
    p.rect(0, 0, 4, 4, colour)
    for x, y in [(0, 0), (4, 0), (0, 4), (4, 4)]:
        p.set(x, y, None)
    return p


# The about picture: 342 x 376.

def load_font():
    with open("../font/DrawingFont.pgm", "rb") as f:
        data = f.read()
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    pixels = parts[3]
    return width, height, pixels


FONT = load_font()


def text(p, x, y, s, colour, scale=1, bold=False):
    width, height, pixels = FONT
    for i, ch in enumerate(s.encode("latin-1")):
        for row in range(height):
            for col in range(8):
                if pixels[row * width + ch * 8 + col] < 128:
                    for sy in range(scale):
                        for sx in range(scale + (1 if bold else 0)):
                            p.set(x + (i * 8 + col) * scale + sx, y + row * scale + sy, colour)


def centred_text(p, y, s, colour, scale=1, bold=False):
    text(p, (p.width - len(s) * 8 * scale) // 2, y, s, colour, scale, bold)


def about():
    balsa = [(227, 199, 168), (206, 163, 115), (140, 87, 46)]
    bass = [(235, 211, 134), (189, 166, 107), (158, 128, 59)]
    navy = (0, 0, 160)
    p = Picture(342, 376, WHITE)
    # frame and title band
    p.rect(0, 0, 341, 375, navy)
    p.rect(3, 3, 338, 372, (255, 255, 204))
    p.rect(3, 3, 338, 74, navy)
    centred_text(p, 10, "Gantrywork", WHITE, 3, bold=True)
    centred_text(p, 54, "Version 1.77", (255, 255, 204))
    # a Pratt truss on two supports
    sky = Picture(320, 150, (235, 244, 255))
    for x in range(0, 320, 10):
        for y in range(0, 150):
            if y % 10 == 0 or x % 40 == 0:
                sky.set(x, y, (214, 228, 245))
    p.paste(sky, 11, 88)
    top, bottom = 128, 190
    xs = [41 + 40 * i for i in range(7)]

    def member(x1, y1, x2, y2, colour, half=3):
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        nx, ny = -uy * half, ux * half
        ex, ey = ux * 3, uy * 3
        corners = [(x1 - ex + nx, y1 - ey + ny), (x2 + ex + nx, y2 + ey + ny),
                   (x2 + ex - nx, y2 + ey - ny), (x1 - ex - nx, y1 - ey - ny)]
        p.polygon(corners, BLACK)
        inner = [(x1 - ex + nx * 0.6, y1 - ey + ny * 0.6), (x2 + ex + nx * 0.6, y2 + ey + ny * 0.6),
                 (x2 + ex - nx * 0.6, y2 + ey - ny * 0.6), (x1 - ex - nx * 0.6, y1 - ey - ny * 0.6)]
        p.polygon(inner, colour)

    for i in range(6):
        member(xs[i], bottom, xs[i + 1], bottom, balsa[1], 4)
    for i in range(1, 5):
        member(xs[i], top, xs[i + 1], top, balsa[2], 4)
    member(xs[0], bottom, xs[1], top, balsa[2], 4)
    member(xs[5], top, xs[6], bottom, balsa[2], 4)
    for i in range(1, 6):
        member(xs[i], bottom, xs[i], top, bass[0], 3)
    for i in range(1, 3):
        member(xs[i], top, xs[i + 1], bottom, bass[1], 3)
    for i in range(3, 5):
        member(xs[i], bottom, xs[i + 1], top, bass[1], 3)
    for x in xs[1:6]:
        p.paste(_dot_blue, x - 2, top - 2)
    for x in xs[1:6]:
        p.paste(_dot_blue, x - 2, bottom - 2)
    p.paste(hinge(), xs[0] - 15, bottom - 7)
    p.paste(roller(), xs[6] - 15, bottom - 11)
    for x in xs[2:5]:
        p.paste(arrow_down(), x - 4, bottom - 3)
    # the text
    centred_text(p, 252, "Model bridges and trusses", navy, 1, bold=True)
    centred_text(p, 268, "of balsa and basswood sticks", navy, 1, bold=True)
    centred_text(p, 294, "Draw it, load it, analyse it,", BLACK)
    centred_text(p, 310, "and see where it breaks.", BLACK)
    p.rect(40, 334, 301, 334, navy)
    centred_text(p, 344, "Click in the drawing to go on", DARK_GREY)
    return p


_dot_blue = joint_dot(BLUE)


def main():
    # The print places the joint at cell (7, 16), (12, 15), (12, 15) and (11, 16).
    for name, draw, shift in [("IDB_HINGE", hinge, (0, 1)), ("IDB_ROLLER", roller, (1, 0)),
                              ("IDB_ROLLERRT", roller_right, (1, 0)), ("IDB_FIXED", fixed, (0, 2))]:
        write_ppm(name + ".ppm", strip(cells(draw(), draw(True), shift)))
    down = arrow_down()
    up = flip_vertical(down)
    right = transpose(down)
    left = flip_horizontal(right)
    write_ppm("IDB_LOADVD.ppm", strip(cells(down)))
    write_ppm("IDB_LOADVU.ppm", strip(cells(up)))
    write_ppm("IDB_LOADHR.ppm", strip(cells(right), stacked=True))
    write_ppm("IDB_LOADHL.ppm", strip(cells(left), stacked=True))
    write_ppm("IDB_FJOINT.ppm", strip(cells(joint_dot(BLUE))))
    write_ppm("IDB_CURSOR.ppm", strip(cells(joint_dot(RED))))
    write_ppm("IDB_DIALOG.ppm", about())


if __name__ == "__main__":
    main()
