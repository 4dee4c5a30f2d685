#!/usr/bin/env bash
# Usage: kept_clock.sh PLAYTEST
# A run that is killed leaves the simulated clock with its save, so that the next run does not
# start behind the save and wait out the difference; a damaged clock is named.
set -u
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

"$playtest" campaign --until q_c_bread_20 --data-dir "$scratch/data" >"$scratch/first.log" 2>&1 &
runner=$!
# Well before the run would end by itself.
for _ in $(seq 3000); do
  grep -q '^20 ' "$scratch/first.log" && break
  sleep 0.1
done
kill -KILL "$runner"
wait "$runner" 2>/dev/null
if [[ ! -f $scratch/data/playtest_clock ]]; then
  echo "a killed run kept no clock"
  status=1
fi
if ! "$playtest" campaign --until q_c_bread_20 --data-dir "$scratch/data" >"$scratch/second.log" 2>&1; then
  echo "the run after a killed one failed:"
  tail -3 "$scratch/second.log"
  status=1
fi

echo "wait 1" >"$scratch/wait.txt"
echo "12:00" >"$scratch/data/playtest_clock"
if output=$("$playtest" script "$scratch/wait.txt" --data-dir "$scratch/data" 2>&1) ||
  [[ $output != *"damaged: $scratch/data/playtest_clock"* || $output == *$'\n'* ]]; then
  echo "expected one line that names the damaged clock, not:"
  echo "$output"
  status=1
fi
exit $status
