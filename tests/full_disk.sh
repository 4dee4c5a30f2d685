#!/usr/bin/env bash
# Usage: full_disk.sh PLAYTEST
# On a full disk a run still ends with its line of JSON, and fails, saying that the clock could not
# be kept and why. The disk is a tiny memory one, filled up, in a mount namespace of its own; where
# none may be made the test is skipped.
set -u
playtest=$1
kSkipped=77
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "wait 1" >"$scratch/wait.txt"
mkdir "$scratch/disk"
unshare --map-root-user --mount true 2>/dev/null || exit $kSkipped

unshare --map-root-user --mount bash -c '
  mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
  mkdir "$1/data"
  dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null
  "$2" script "$3" --data-dir "$1/data" >"$4/out.log" 2>"$4/err.log"
  echo $? >"$4/status"' - "$scratch/disk" "$playtest" "$scratch/wait.txt" "$scratch"
[[ -f $scratch/status ]] || exit $kSkipped

status=0
if [[ $(cat "$scratch/status") == 0 || $(tail -1 "$scratch/out.log") != '{"failures":1}' ]]; then
  echo "expected a failure and a line of JSON, not status $(cat "$scratch/status") and:"
  tail -3 "$scratch/out.log"
  status=1
fi
if ! grep -q 'the clock is not kept: .*playtest_clock.*No space left on device' "$scratch/err.log"; then
  echo "the failure does not say that the disk is full:"
  cat "$scratch/err.log"
  status=1
fi
exit $status
