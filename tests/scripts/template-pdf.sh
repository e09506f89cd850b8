#!/usr/bin/env bash
# gantrywork-cli print --what template read back with poppler-utils: the sheets and the cut
# list page, the check square measured in pixels, the overlap bands as stated and as drawn,
# and every member's number on each sheet that shows an inch of it (or all of it).
set -euo pipefail
build=$1
source=$2
. "$source/tests/scripts/skip.bash"
need_tools pdfinfo pdftotext pdftoppm python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GW_CLI=$build/bin/gantrywork-cli GW_EXAMPLES=$source/examples GW_WORK=$work
exec python3 - <<'PY'
import html, os, re, subprocess, sys

cli, examples, work = os.environ["GW_CLI"], os.environ["GW_EXAMPLES"], os.environ["GW_WORK"]
failures = []

def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)

def run(*args, env=None):
    return subprocess.run(args, check=True, capture_output=True, env=env).stdout

def pages_of(pdf):
    """Per page: its size in points and its words with their boxes."""
    text = run("pdftotext", "-bbox", pdf, "-").decode()
    pages = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', text, re.S):
        words = [(float(a), float(b), float(c), float(d), html.unescape(w)) for a, b, c, d, w in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page.group(3))]
        pages.append((float(page.group(1)), float(page.group(2)), words))
    return pages

def line_text(words):
    return " ".join(w[4] for w in words)

def gray(pdf, page, dpi, x, y, w, h):
    """A crop of the page as rows of grey levels (0 black)."""
    data = run("pdftoppm", "-f", str(page), "-l", str(page), "-r", str(dpi), "-gray", "-x", str(x), "-y", str(y),
               "-W", str(w), "-H", str(h), pdf)
    header = data.split(b"\n", 3)
    width, height = map(int, header[1].split())
    pixels = header[3]
    return [pixels[r * width:(r + 1) * width] for r in range(height)]

def dark_runs(values, threshold=160):
    """Centres of the runs of dark pixels along a line of grey values."""
    centres, start = [], None
    for i, v in enumerate(list(values) + [255]):
        if v < threshold and start is None:
            start = i
        elif v >= threshold and start is not None:
            centres.append((start + i - 1) / 2)
            start = None
    return centres

def data_report(name):
    """Joint coordinates and member ends and sections from the data report."""
    text = run(cli, "data", os.path.join(examples, name)).decode().replace("\r", "")
    joints, members, section = {}, {}, None
    for line in text.split("\n"):
        if line.startswith(" no.     Jt."):
            section = "members"
        fields = line.split()
        if section is None and len(fields) >= 3 and re.fullmatch(r"\d{3}", fields[0]) and line[4:26].strip():
            try:
                joints[int(fields[0])] = (float(fields[1]), float(fields[2]))
            except ValueError:
                pass
        if section == "members" and len(fields) >= 4 and re.fullmatch(r"\d{3}", fields[0]):
            members[int(fields[0])] = (int(fields[1]), int(fields[2]), fields[3])
    return joints, members

def clipped_length(a, b, box):
    """Length of the segment a-b inside box (left, right, bottom, top), by Liang-Barsky."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x0 - box[0]), (dx, box[1] - x0), (-dy, y0 - box[2]), (dy, box[3] - y0)):
        if p == 0:
            if q < 0:
                return 0.0
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    return max(0.0, t1 - t0) * (dx * dx + dy * dy) ** 0.5

for name, paper, size, square_cm in (("pratt-truss.gwd", "letter", (612, 792), None),
                                      ("pratt-truss.gwd", "a4", (595.28, 841.89), None),
                                      ("si-bridge.gwd", "letter", (612, 792), 2.0),
                                      ("warren-truss.gwd", "a4", (595.28, 841.89), None)):
    tag = f"{name} {paper}"
    pdf = os.path.join(work, "t.pdf")
    run(cli, "print", os.path.join(examples, name), "--what", "template", "--paper", paper, "-o", pdf)
    info = run("pdfinfo", pdf).decode()
    if "Title:           Gantrywork Template" not in info:
        fail(f"{tag}: document title")
    pages = pages_of(pdf)
    for width, height, _ in pages:
        if abs(width - size[0]) > 0.5 or abs(height - size[1]) > 0.5:
            fail(f"{tag}: page size {width} x {height}")
    sheets = {}
    for number, (_, _, words) in enumerate(pages, 1):
        text = line_text(words)
        m = re.search(r"Sheet ([A-Z]+)(\d+) - row [A-Z]+ of (\d+), column \d+ of (\d+)", text)
        if not m:
            continue
        span = re.search(r"x (-?[\d.]+) to (-?[\d.]+), y (-?[\d.]+) to (-?[\d.]+) (in|cm)", text)
        overlap = re.search(r"Overlap ([\d.]+) (in|cm)", text)
        sheets[(m.group(1), int(m.group(2)))] = dict(page=number, words=words, rows=int(m.group(3)), columns=int(m.group(4)),
                                                     box=tuple(float(span.group(i)) for i in range(1, 5)),
                                                     overlap=float(overlap.group(1)), unit=span.group(5))
    if not sheets:
        fail(f"{tag}: no sheets")
        continue
    first = next(iter(sheets.values()))
    rows, columns = first["rows"], first["columns"]
    if len(sheets) != rows * columns or len(pages) < len(sheets) + 1:
        fail(f"{tag}: {len(sheets)} sheets of {rows} x {columns} in {len(pages)} pages")
    if "Gantrywork - Cut List" not in line_text(pages[len(sheets)][2]):
        fail(f"{tag}: the cut list does not follow the sheets")
    if name == "pratt-truss.gwd" and columns < 2:
        fail(f"{tag}: the 30 x 20 in drawing fits one sheet?")

    # Neighbours share the stated band: one sheet's right (or lower) edge lies that far past the next one's left (or upper).
    for (row, column), sheet in sheets.items():
        right = sheets.get((row, column + 1))
        if right and abs(sheet["box"][1] - right["box"][0] - sheet["overlap"]) > 0.011:
            fail(f"{tag}: {row}{column} and its right neighbour overlap by {sheet['box'][1] - right['box'][0]}")
        below = sheets.get((chr(ord(row) + 1), column))
        if below and abs(below["box"][3] - sheet["box"][2] - sheet["overlap"]) > 0.011:
            fail(f"{tag}: {row}{column} and the sheet below overlap by {below['box'][3] - sheet['box'][2]}")

    # The check square at 720 dpi: its label's row and column cross its four sides.
    sheet = sheets[("A", 1)]
    label = [w for w in sheet["words"] if w[4] in ("in", "cm")]
    unit_word = [w for w in sheet["words"] if w[4] in ("1", "2")]
    box = [w for w in unit_word if label and abs(w[1] - label[-1][1]) < 1 and w[2] < label[-1][0] and w[0] > 300]
    if not box:
        fail(f"{tag}: no check square label")
        continue
    cx, cy = (box[0][0] + label[-1][2]) / 2, (box[0][1] + box[0][3]) / 2
    dpi = 720
    x0, y0 = int((cx - 45) * dpi / 72), int((cy - 45) * dpi / 72)
    crop = gray(pdf, sheet["page"], dpi, x0, y0, 900, 900)
    # The sides are the nearest lines beyond the label, on either side of it.
    middle_row = crop[int(cy * dpi / 72) - y0]
    middle_column = [r[int(cx * dpi / 72) - x0] for r in crop]
    lx0, lx1 = box[0][0] * dpi / 72 - x0, label[-1][2] * dpi / 72 - x0
    ly0, ly1 = box[0][1] * dpi / 72 - y0, box[0][3] * dpi / 72 - y0
    runs_x, runs_y = dark_runs(middle_row), dark_runs(middle_column)
    sides_x = [max([r for r in runs_x if r < lx0], default=0), min([r for r in runs_x if r > lx1], default=0)]
    sides_y = [max([r for r in runs_y if r < ly0], default=0), min([r for r in runs_y if r > ly1], default=0)]
    expected = dpi * (square_cm / 2.54 if square_cm else 1.0)
    # Hundredths of an inch hold 2 cm to 0.79 in, 0.07 mm over; an inch exactly.
    tolerance = 3.0 if square_cm else 1.5
    for what, sides in (("width", sides_x), ("height", sides_y)):
        outer = [s for s in sides]
        if len(outer) < 2:
            fail(f"{tag}: check square {what}: sides {sides}")
            continue
        measured = outer[-1] - outer[0]
        if abs(measured - expected) > tolerance:
            fail(f"{tag}: check square {what} {measured / 10:.2f} units at 72 dpi, not {expected / 10:.2f}")

    # The drawn band: on a sheet with a left neighbour, the band's line lies the stated overlap inside the frame.
    for (row, column), sheet in sheets.items():
        if column == 1:
            continue
        frame_top = min(w[1] for w in sheet["words"] if w[4] == "Path") + 40
        crop = gray(pdf, sheet["page"], dpi, 0, int(frame_top * dpi / 72), int(size[0] * dpi / 72) // 2, 20)
        lines = dark_runs(crop[10])
        units_per_inch = 1.0 if sheet["unit"] == "in" else 2.54
        band = sheet["overlap"] / units_per_inch * dpi
        if len(lines) < 2 or abs(lines[1] - lines[0] - band) > 2:
            fail(f"{tag}: sheet {row}{column} band lines at {lines[:3]}, expected {band:.1f} px apart")
        break

    # Every member's number and section on each sheet showing an inch of it, or the whole of it.
    joints, members = data_report(name)
    inch = 1.0 if first["unit"] == "in" else 2.54
    for m, (start, end, section) in members.items():
        a, b = joints[start], joints[end]
        length = ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5
        for (row, column), sheet in sheets.items():
            left, right, bottom, top = sheet["box"]
            seen = clipped_length(a, b, (left, right, bottom, top))
            if seen + 0.02 < min(length, inch):
                continue
            words = [w[4] for w in sheet["words"]]
            found = any(words[i] == str(m) and words[i + 1] == section for i in range(len(words) - 1))
            if not found:
                fail(f"{tag}: member {m} ({seen:.2f} of {length:.2f} shown) is not labelled on sheet {row}{column}")

if failures:
    sys.exit(1)
print("ok")
PY
