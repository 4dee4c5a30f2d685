#!/usr/bin/env bash
# Usage: scratch_folder.sh PLAYTEST
# A run that is given a data folder makes no folder of its own, so that a killed one leaves nothing
# behind; a run that is given none removes the one that it makes.
set -u
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp" "$scratch/data"
status=0

leaves_nothing() {
  if [[ -n $(ls -A "$scratch/tmp") ]]; then
    echo "$1 left behind: $(ls -A "$scratch/tmp")"
    status=1
  fi
  rm -rf "${scratch:?}/tmp/"*
}

TMPDIR=$scratch/tmp "$playtest" monkey --minutes 60 --data-dir "$scratch/data" >/dev/null &
runner=$!
for _ in $(seq 600); do
  [[ -f $scratch/data/data.dat ]] && break
  sleep 0.1
done
kill -KILL "$runner"
wait "$runner" 2>/dev/null
leaves_nothing "a killed run with a data folder"

echo "wait 1" >"$scratch/wait.txt"
TMPDIR=$scratch/tmp "$playtest" script "$scratch/wait.txt" >/dev/null || status=1
leaves_nothing "a run without a data folder"
exit $status
