#!/usr/bin/env bash
# The floors of src/: every include of a project header names a floor the including file may use.
#   model < analysis < render < io < app < { platform/qt, platform/headless, platform/pdf, platform/web, cli }
# resources serve render, io and app; platform/Platform.h and platform/PrintSurface.h are the seam
# render and app call. Beside each other on the top floor only: qt and cli draw PDF pages through
# platform/pdf, cli records through platform/headless. First a table of cases on a scratch tree
# shows the check sees each kind of wrong include, then the real tree is checked.
# Called as layering.sh BUILD SOURCE.
set -euo pipefail
source=$2

core="model analysis render io app"
declare -A allowed=(
    [model]="model"
    [analysis]="model analysis"
    [render]="model analysis render resources seam"
    [io]="model analysis render io resources seam"
    [app]="$core resources seam"
    [resources]="resources"
    [seam]="model resources seam render/Image.h"
    [platform/headless]="$core resources seam platform/headless"
    [platform/pdf]="$core resources seam platform/pdf"
    [platform/web]="$core resources seam platform/web"
    [platform/qt]="$core resources seam platform/pdf platform/qt"
    [cli]="$core resources seam platform/headless platform/pdf cli"
)

# Sets REPLY to the floor of a path below src/: its folder, platform/NAME or the seam, else
# "no floor".
floor() {
    case $1 in
        platform/Platform.h | platform/PrintSurface.h) REPLY=seam ;;
        platform/*/*) REPLY=${1#platform/}; REPLY=platform/${REPLY%%/*} ;;
        platform/* | */../* | ../* | ./*) REPLY="no floor" ;;
        */*) REPLY=${1%%/*} ;;
        *) REPLY="no floor" ;;
    esac
}

# A quoted include, or an angle include that names a folder of src/ (the compiler finds both).
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*("([^"]*)"|<((model|analysis|render|io|app|platform|resources|cli)/[^>]*)>)'

# Checks the tree below $1 (a src folder): prints each include that leaves its floor and, last,
# "checked N includes".
check_tree() {
    local src=$1 failures=0 includes=0 file name from number line target to ok permitted
    while IFS= read -r -d '' file; do
        name=${file#"$src"/}
        floor "$name"
        from=$REPLY
        if [ -z "${allowed[$from]+set}" ]; then
            echo "FAIL: $name lies in no floor"
            failures=$((failures + 1))
            continue
        fi
        number=0
        while IFS= read -r line || [ -n "$line" ]; do
            number=$((number + 1))
            [[ $line =~ $include ]] || continue
            target=${BASH_REMATCH[2]}${BASH_REMATCH[3]}
            includes=$((includes + 1))
            floor "$target"
            to=$REPLY
            ok=0
            for permitted in ${allowed[$from]}; do
                if [ "$permitted" = "$to" ] || [ "$permitted" = "$target" ]; then ok=1; fi
            done
            if [ $ok = 0 ]; then
                echo "FAIL: $name:$number: $from includes \"$target\" ($to)"
                failures=$((failures + 1))
            fi
        done <"$file"
    done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    echo "checked $includes includes"
    [ $failures = 0 ] || { echo "$failures include(s) leave their floor"; return 1; }
}

# File | its include line | whether the check must refuse it.
cases=(
    'model/Upward.h|#include "app/App.h"|refused'
    'model/Seam.h|#include "platform/Platform.h"|refused'
    'model/Font.h|#include "resources/EmbeddedResources.h"|refused'
    'model/Below.cpp|#include "model/Model.h"|kept'
    'analysis/Draws.cpp|#include "render/Canvas.h"|refused'
    'analysis/Resources.cpp|#include "resources/Waves.h"|refused'
    'analysis/Solver.cpp|#include "model/Model.h"|kept'
    'render/Saves.cpp|  #  include "io/AtomicFile.h"  // spaced|refused'
    'render/Loose.h|#include "Loose.h"|refused'
    'render/Climbs.h|#include "../app/App.h"|refused'
    'render/Hides.h|#include "render/../app/App.h"|refused'
    'render/Angle.h|#include <app/App.h>|refused'
    'render/Standard.h|#include <vector>|kept'
    'render/Calls.cpp|#include "platform/Platform.h"|kept'
    'render/Waves.cpp|#include "resources/Waves.h"|kept'
    'render/Prints.cpp|#include "platform/PrintSurface.h"|kept'
    'render/Qt.cpp|#include "platform/qt/MainWindow.h"|refused'
    'io/Commands.cpp|#include "app/FileCommands.h"|refused'
    'io/Draws.cpp|#include "render/Canvas.h"|kept'
    'app/Window.cpp|#include "platform/qt/QtPlatform.h"|refused'
    'app/Records.cpp|#include "platform/headless/RecordingPlatform.h"|refused'
    'app/Companion.cpp|#include "cli/CliCommands.h"|refused'
    'app/Files.cpp|#include "io/StructureFile.h"|kept'
    'resources/Model.cpp|#include "model/Model.h"|refused'
    'platform/Platform.h|#include "app/App.h"|refused'
    'platform/PrintSurface.h|#include "render/Canvas.h"|refused'
    'platform/Platform.h|#include "render/Image.h"|kept'
    'platform/Platform.h|#include "resources/Waves.h"|kept'
    'platform/qt/Page.cpp|#include "platform/web/WebPlatform.h"|refused'
    'platform/qt/Pdf.cpp|#include "platform/pdf/QtPrintSurface.h"|kept'
    'platform/web/Window.cpp|#include "platform/qt/MainWindow.h"|refused'
    'platform/web/Commands.cpp|#include "app/Commands.h"|kept'
    'platform/headless/Companion.cpp|#include "cli/CliCommands.h"|refused'
    'platform/pdf/Records.cpp|#include "platform/headless/RecordingPlatform.h"|refused'
    'cli/Window.cpp|#include "platform/qt/MainWindow.h"|refused'
    'cli/Records.cpp|#include "platform/headless/RecordingPlatform.h"|kept'
    'platform/Stray.h|#include "model/Model.h"|refused'
    'Top.h|#include "model/Model.h"|refused'
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
refusals=0
declare -A lineOf
for index in "${!cases[@]}"; do
    IFS='|' read -r name line verdict <<<"${cases[$index]}"
    mkdir -p "$scratch/src/$(dirname "$name")"
    # A comment first, so the reported line numbers are checked too.
    [ -e "$scratch/src/$name" ] || echo '// case' >"$scratch/src/$name"
    echo "$line" >>"$scratch/src/$name"
    lineOf[$index]=$(wc -l <"$scratch/src/$name")
    [ "$verdict" = kept ] || refusals=$((refusals + 1))
done
if found=$(check_tree "$scratch/src"); then
    echo "FAIL: the check passed a tree with wrong includes"; echo "$found"; exit 1
fi
for index in "${!cases[@]}"; do
    IFS='|' read -r name line verdict <<<"${cases[$index]}"
    floor "$name"
    if [ "$REPLY" = "no floor" ]; then mark="FAIL: $name lies in no floor"; else mark="FAIL: $name:${lineOf[$index]}: "; fi
    hit=$(grep -F "$mark" <<<"$found" || true)
    if [ "$verdict" = refused ] && [ -z "$hit" ]; then
        echo "FAIL: the check missed $name: $line"; echo "$found"; exit 1
    fi
    if [ "$verdict" = kept ] && [ -n "$hit" ]; then
        echo "FAIL: the check refused an allowed include: $hit"; exit 1
    fi
done
grep -qF "$refusals include(s) leave their floor" <<<"$found" ||
    { echo "FAIL: expected $refusals refusals"; echo "$found"; exit 1; }
echo "the check refuses all $refusals wrong includes of its table and keeps the rest"

[ -d "$source/src" ] || { echo "FAIL: no $source/src"; exit 1; }
found=$(check_tree "$source/src") || { echo "$found"; exit 1; }
[[ $found =~ checked\ ([0-9]+)\ includes ]] && [ "${BASH_REMATCH[1]}" -gt 100 ] ||
    { echo "FAIL: the tree has too few includes to be src/: $found"; exit 1; }
echo "$found; every include keeps to its floor"
