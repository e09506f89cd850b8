#!/usr/bin/env bash
# Every output of gantrywork-cli aimed at devices, /dev/stdout, a pipe, a link and a full disk.
# Runs in a private mount namespace whose /dev is a tmpfs with its own device nodes, so that a
# writer that replaced its target could harm nothing of the machine's.
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
. "$source/tests/scripts/skip.bash"
cli=$build/bin/gantrywork-cli

if [ "${3:-}" != inside ]; then
  need_tools unshare mknod mount
  [ "$(id -u)" -eq 0 ] || skip "mknod and mount need root"
  unshare --mount --propagation private true 2>/dev/null || skip "no mount namespaces here"
  exec unshare --mount --propagation private bash "$0" "$build" "$source" inside
fi

fail=0
check() {  # check WHAT CONDITION...
  local what=$1; shift
  if ! "$@"; then echo "FAIL: $what"; fail=1; fi
}

# Nothing below may run in the machine's own mount namespace.
[ "$(readlink /proc/self/ns/mnt)" != "$(readlink /proc/1/ns/mnt)" ] || { echo "not in a private namespace"; exit 1; }
work=$(mktemp -d)
mount -t tmpfs -o size=4m tmpfs /dev || exit 1
[ "$(stat -f -c %T /dev)" = tmpfs ] || exit 1
# The outputs that force an extension get nodes whose names have it.
for extension in "" .png .jpg .dxf .pdf; do
  mknod -m 666 "/dev/null$extension" c 1 3
  mknod -m 666 "/dev/full$extension" c 1 7
  ln -s /proc/self/fd/1 "/dev/stdout$extension"
done
mknod -m 666 /dev/zero c 1 5
mknod -m 666 /dev/urandom c 1 9
ln -s /proc/self/fd /dev/fd
ln -s /proc/self/fd/2 /dev/stderr
trap 'umount "$work/small" 2>/dev/null; rm -rf "$work"' EXIT
cp "$source/examples/pratt-truss.gwd" "$work/bridge.gwd"
cd "$work" || exit 1

# Each output, as: a name for the case, the file's extension, the arguments before -o.
outputs=(
  "render png|render bridge.gwd"
  "render jpg|render --format jpg bridge.gwd"
  "dxf dxf|dxf bridge.gwd"
  "print pdf|print --what results bridge.gwd"
)
for entry in "${outputs[@]}"; do
  name=${entry%%|*}
  read -r -a arguments <<<"${entry#*|}"
  extension=${name#* }
  "$cli" "${arguments[@]}" -o "plain.$extension" 2>err.txt || cat err.txt
  check "$name: a plain file" test -s "plain.$extension"

  suffixes=(".$extension")
  [ "$extension" = png ] || [ "$extension" = pdf ] && suffixes+=("")
  for suffix in "${suffixes[@]}"; do
    "$cli" "${arguments[@]}" -o "/dev/null$suffix" 2>err.txt
    check "$name: /dev/null$suffix takes the output" test $? -eq 0
    check "$name: /dev/null$suffix stays a device" test -c "/dev/null$suffix"

    "$cli" "${arguments[@]}" -o "/dev/full$suffix" 2>err.txt
    status=$?
    check "$name: /dev/full$suffix fails" test $status -eq 1
    check "$name: /dev/full$suffix says why" grep -q "No space left on device" err.txt
    check "$name: /dev/full$suffix stays a device" test -c "/dev/full$suffix"

    "$cli" "${arguments[@]}" -o "/dev/stdout$suffix" >"streamed.$extension" 2>err.txt
    check "$name: /dev/stdout$suffix works" test $? -eq 0
    check "$name: /dev/stdout$suffix stays a link" test -L "/dev/stdout$suffix"
    # The PDF carries its creation time: only its size is compared.
    if [ "$extension" = pdf ]; then
      check "$name: /dev/stdout$suffix has a whole file" test "$(stat -c %s streamed.pdf)" -gt 1000
    else
      check "$name: /dev/stdout$suffix has the bytes" cmp -s "plain.$extension" "streamed.$extension"
    fi
  done
  check "$name: no file made in /dev" test "$(ls /dev | wc -l)" -eq 19

  mkfifo "pipe.$extension"
  cat "pipe.$extension" >"piped.$extension" &
  "$cli" "${arguments[@]}" -o "pipe.$extension" 2>err.txt
  check "$name: a pipe takes the output" test $? -eq 0
  : 1<>"pipe.$extension"   # a writer of our own, so that the reader ends even when the program never wrote
  wait
  check "$name: the pipe stays a pipe" test -p "pipe.$extension"
  [ "$extension" = pdf ] || check "$name: the pipe carried the bytes" cmp -s "plain.$extension" "piped.$extension"

  mkdir -p real
  echo old >"real/linked.$extension"
  ln -sf "real/linked.$extension" "link.$extension"
  "$cli" "${arguments[@]}" -o "link.$extension" 2>err.txt
  check "$name: through a link" test $? -eq 0
  check "$name: the link stays" test -L "link.$extension"
  check "$name: the linked file is new" test "$(stat -c %s "real/linked.$extension")" -gt 4
done

# A small file system that fills up: the old file stays and nothing else is left.
mkdir small
mount -t tmpfs -o size=8k tmpfs small
echo "the old file" >small/out.pdf
"$cli" print --what data bridge.gwd -o small/out.pdf 2>err.txt
check "full disk: print fails" test $? -eq 1
check "full disk: the old file stays" test "$(cat small/out.pdf)" = "the old file"
check "full disk: nothing else is left" test "$(ls -A small)" = out.pdf

# Standard output into a full device and a full file system: a write error, status 1.
"$cli" data bridge.gwd >/dev/full 2>err.txt
check "data into /dev/full fails" test $? -eq 1
check "data into /dev/full says why" grep -qx "gantrywork-cli: write error: No space left on device" err.txt
rm -f small/out.pdf
many=()
for copy in $(seq 400); do many+=(bridge.gwd); done
"$cli" analyze --format csv "${many[@]}" >small/designs.csv 2>err.txt
check "a CSV into a full disk fails" test $? -eq 1
check "a CSV into a full disk says why" grep -qx "gantrywork-cli: write error: No space left on device" err.txt

[ $fail -eq 0 ] && echo "all writer targets behave"
exit $fail
