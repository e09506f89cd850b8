#!/usr/bin/env bash
# Reads the DXF export of the examples with ezdxf, a real DXF reader: only LINE entities on
# layer MODEL, four per member forming a closed outline, in the drawing's units.
set -euo pipefail
build=$1
source=$2
. "$source/tests/scripts/skip.bash"
need_tools python3
/usr/bin/python3 -c 'import ezdxf' 2>/dev/null || skip "python3-ezdxf is missing (scripts/install-deps installs it)"
cli=$build/bin/gantrywork-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for example in warren-truss si-bridge pratt-truss; do
    "$cli" dxf "$source/examples/$example.gwd" -o "$work/$example"
    members=$(head -n 2 "$source/examples/$example.gwd" | tail -n 1 | cut -d ' ' -f 1)
    /usr/bin/python3 - "$work/$example.dxf" "$members" "$example" <<'PY'
import sys
import ezdxf

path, members, example = sys.argv[1], int(sys.argv[2]), sys.argv[3]
doc = ezdxf.readfile(path)
entities = list(doc.modelspace())
assert len(entities) == 4 * members, (example, len(entities), members)
for entity in entities:
    assert entity.dxftype() == "LINE", entity.dxftype()
    assert entity.dxf.layer == "MODEL", entity.dxf.layer
for i in range(0, len(entities), 4):
    outline = entities[i:i + 4]
    for a, b in zip(outline, outline[1:] + outline[:1]):
        assert a.dxf.end.isclose(b.dxf.start, abs_tol=1e-6), (example, i, a.dxf.end, b.dxf.start)
    assert all(e.dxf.start.z == 0 and e.dxf.end.z == 0 for e in outline)
first = entities[0]
if example == "warren-truss":
    # Member 1: BAL4D2 from pixel (67, 370) to (147, 370), 8 wide, 4 over each end; inches.
    assert first.dxf.start.isclose((0.9, 1.1, 0), abs_tol=1e-6), first.dxf.start
    assert first.dxf.end.isclose((0.9, 0.9, 0), abs_tol=1e-6), first.dxf.end
if example == "si-bridge":
    # Member 1: BAS4D1 from pixel (43, 370) to (107, 370); 16 pixels per centimetre, height 25.
    assert first.dxf.start.isclose((0.75, 2.75, 0), abs_tol=1e-6), first.dxf.start
    assert first.dxf.end.isclose((0.75, 2.25, 0), abs_tol=1e-6), first.dxf.end
print(example, "ok:", len(entities), "LINE entities on layer MODEL")
PY
done
