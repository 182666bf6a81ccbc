#!/usr/bin/env bash
# Keeps the machine busy the way a shared build machine is, to see whether
# the tests and fuzz targets stay within their limits there: four processes
# write a 128 MiB file each and flush it to the disk, over and over, and four
# more spin on the CPU.
#   bench/busy.sh [folder] [seconds]
# The files go into a new folder inside `folder` (default: the temporary
# folder), which should lie on the disk the tests use. Without `seconds` the
# load runs until the script is stopped (Ctrl+C or kill); either way it ends
# its processes and removes its files.
set -euo pipefail

parent=${1:-${TMPDIR:-/tmp}}
seconds=${2:-}
work=$(mktemp -d "$parent/busy.XXXXXX")
pids=()

stop() {
  trap - EXIT INT TERM
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A writer stops its dd with itself, so that no write outlives the script.
writer() {
  local file=$1 dd=
  trap '[ -n "$dd" ] && kill "$dd" 2>/dev/null; exit 0' TERM
  while :; do
    dd if=/dev/zero of="$file" bs=1M count=128 conv=fsync status=none &
    dd=$!
    wait "$dd" || true
    dd=
  done
}

for i in 1 2 3 4; do
  writer "$work/load$i.bin" &
  pids+=($!)
done
for i in 1 2 3 4; do
  (while :; do :; done) &
  pids+=($!)
done

echo "busy: 4 writers in $work, 4 spinners (pids ${pids[*]})" >&2
if [ -n "$seconds" ]; then
  sleep "$seconds" &
  wait $! || true
else
  # Waits until a signal ends the script; the writers never end on their own.
  wait || true
fi
