#!/usr/bin/env bash
# cmake --install into a fresh prefix: both programs, their manual pages, a menu entry and
# AppStream metadata the freedesktop validators accept, the icons, the MIME type of .gwd files
# and the documents with the user guide.
set -euo pipefail
build=$1
source=$2
. "$source/tests/scripts/skip.bash"
need_tools desktop-file-validate appstreamcli xmllint man update-mime-database python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
app=org.gantrywork.Gantrywork
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Runs a checker; any output (a warning or a hint as much as an error) is a failure, shown whole.
quiet() {
    local out status=0
    out=$("$@" 2>&1) || status=$?
    if [ "$status" != 0 ] || [ -n "$out" ]; then fail "$* (status $status):"; printf '%s\n' "$out"; fi
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
gui=0
[ -x "$build/bin/gantrywork" ] && gui=1

[ -x "$prefix/bin/gantrywork-cli" ] || fail "no bin/gantrywork-cli"
pages=(gantrywork-cli)
if [ $gui = 1 ]; then
    [ -x "$prefix/bin/gantrywork" ] || fail "no bin/gantrywork"
    pages+=(gantrywork)
fi

# The manual pages render without a warning from groff or man (lintian's check).
for page in "${pages[@]}"; do
    file=$prefix/share/man/man1/$page.1.gz
    if [ ! -f "$file" ]; then fail "no manual page $page(1)"; continue; fi
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" >"$work/man.out" 2>"$work/man.err" ||
        fail "man -l $page.1.gz failed"
    [ ! -s "$work/man.err" ] || { fail "man -l $page.1.gz warns:"; cat "$work/man.err"; }
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>&1)
    [[ $text == *NAME*"$page - "* ]] || fail "$page(1) has no NAME line: $text"
done

# The installed companion runs from the prefix.
out=$("$prefix/bin/gantrywork-cli" analyze --format csv "$source/examples/warren-truss.gwd" 2>&1) || fail "analyze: $out"
[[ $out == *warren-truss.gwd,analysed,* ]] || fail "analyze printed: $out"

docs=$prefix/share/doc/gantrywork
for doc in README.md LICENSE OFL-Terminus-Font.txt; do
    [ -s "$docs/$doc" ] || fail "no $doc in share/doc/gantrywork"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$docs/LICENSE" || fail "LICENSE is not the GPL"

# The user guide in both languages: its pages parse, every link and picture of them is
# installed, the anchors they point at exist, and the pictures are the window's size.
check_guide() {
    python3 - "$1" <<'PY'
import html.parser, os, struct, sys
root = sys.argv[1]
pages = ["en/index.html", "en/menu-guide.html", "es/index.html", "es/menu-guide.html"]
class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids = [], set()
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs: self.ids.add(attrs["id"])
        if tag == "a" and "href" in attrs: self.links.append(attrs["href"])
        if tag in ("img", "link"): self.links.append(attrs.get("src") or attrs.get("href"))
parsed = {}
for name in pages:
    path = os.path.join(root, name)
    assert os.path.isfile(path), "missing " + name
    parsed[name] = Page()
    parsed[name].feed(open(path, encoding="utf-8").read())
pictures = set()
for name, page in parsed.items():
    for link in page.links:
        target, _, anchor = link.partition("#")
        resolved = os.path.normpath(os.path.join(os.path.dirname(name), target)) if target else name
        assert os.path.isfile(os.path.join(root, resolved)), f"{name}: {link} is not installed"
        if anchor:
            assert resolved in parsed and anchor in parsed[resolved].ids, f"{name}: no anchor {link}"
        if resolved.endswith(".png"): pictures.add(resolved)
assert len(pictures) >= 10, f"only {len(pictures)} pictures"
for picture in pictures:
    data = open(os.path.join(root, picture), "rb").read(24)
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (634, 436), picture
PY
}
out=$(check_guide "$docs/guide" 2>&1) || fail "the installed guide:"$'\n'"$out"

if [ $gui = 1 ]; then
    desktop=$prefix/share/applications/$app.desktop
    quiet desktop-file-validate "$desktop"
    for line in "Exec=gantrywork %f" "Icon=$app" "MimeType=application/x-gantrywork;" "Type=Application"; do
        grep -qxF "$line" "$desktop" || fail "$desktop has no line $line"
    done
    grep -qx 'Categories=Education;.*' "$desktop" || fail "Education is not the main category"

    metainfo=$prefix/share/metainfo/$app.metainfo.xml
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate:"$'\n'"$out"
    grep -q "<id>$app</id>" "$metainfo" || fail "metainfo id"
    grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
    grep -q '<release version="1.77"' "$metainfo" || fail "metainfo release"

    # The icon at every size a menu asks for, each PNG of its own size; the SVG for the rest.
    quiet xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$app.svg"
    for size in 16 22 24 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
        [ -f "$png" ] || { fail "no ${size}x${size} icon"; continue; }
        got=$(python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read(24)
assert d[:8] == b"\x89PNG\r\n\x1a\n" and d[12:16] == b"IHDR", "not a PNG"
print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png" 2>&1) || true
        [ "$got" = "${size}x${size}" ] || fail "$png is $got"
    done

    # The shared MIME database built from the package names .gwd files by their glob.
    quiet xmllint --noout "$prefix/share/mime/packages/gantrywork.xml"
    update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 || { fail "update-mime-database"; cat "$work/mime.log"; }
    grep -q 'application/x-gantrywork:\*\.gwd' "$prefix/share/mime/globs" || fail "no *.gwd glob in the MIME database"
fi

if [ $failures != 0 ]; then
    echo "installed files:"; (cd "$prefix" && find . -type f | sort)
    exit 1
fi
echo "installed and valid under a fresh prefix: ${pages[*]}"
