#!/bin/bash
# The committed wave sounds are short mono recordings that sox reads, and the script that made
# them makes them again byte for byte.
set -eu
src=$2
. "$src/tests/scripts/skip.bash"
need_tools sox soxi
dir=$src/resources/waves
for name in crack cheers wrench; do
    file=$dir/$name.wav
    [ "$(soxi -c "$file")" = 1 ] || { echo "$name: not mono"; exit 1; }
    [ "$(soxi -r "$file")" = 22050 ] || { echo "$name: not 22050 Hz"; exit 1; }
    awk -v d="$(soxi -D "$file")" 'BEGIN { exit !(d > 0.03 && d < 1.5) }' || { echo "$name: length"; exit 1; }
    peak=$(sox "$file" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }')
    awk -v p="$peak" 'BEGIN { exit !(p > -12) }' || { echo "$name: nearly silent ($peak dB)"; exit 1; }
done
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$dir/make-waves.sh" "$copy/"
"$copy/make-waves.sh" 2>/dev/null
for name in crack cheers wrench; do
    cmp -s "$copy/$name.wav" "$dir/$name.wav" || { echo "$name: the script makes a different file"; exit 1; }
done
echo "waves ok"
