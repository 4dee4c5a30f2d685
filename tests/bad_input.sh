#!/usr/bin/env bash
# Usage: bad_input.sh CLOUDACRE PLAYTEST DEV_BACKEND
# Each kind of bad input gives one line, a non-zero exit, and changes no file.
set -u
game=$1
playtest=$2
backend=$3
longest=1000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/data"
echo '{"saveKey": ' >"$scratch/cut_off.json"
echo '{"saveKey": "abc"}' >"$scratch/short_key.json"
echo '{"backend": {"game": "http://example.com"}}' >"$scratch/plain_http.json"
before=$(ls -lR --full-time "$scratch")
status=0

refuses() {
  local expected=$1 output
  shift
  if output=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" 2>&1) ||
    [[ $output != *"$expected"* || $output == *$'\n'* || ${#output} -gt $longest ||
      $(ls -lR --full-time "$scratch") != "$before" ]]; then
    echo "expected one line with \"$expected\" and no change from: $*"
    echo "$output"
    status=1
  fi
}

refuses --fly "$game" --data-dir "$scratch/data" --fly
refuses --size "$game" --data-dir "$scratch/data" --size 540
refuses cut_off.json "$game" --data-dir "$scratch/new" --settings "$scratch/cut_off.json"
refuses saveKey "$game" --data-dir "$scratch/new" --settings "$scratch/short_key.json"
refuses /backend/game "$game" --data-dir "$scratch/new" --settings "$scratch/plain_http.json"
refuses "cannot be created" SDL_VIDEODRIVER=offscreen "$game" --data-dir "$scratch/cut_off.json/data"
refuses "in use" SDL_VIDEODRIVER=offscreen flock "$scratch/data" "$game" --data-dir "$scratch/data"
refuses display "$game" --data-dir "$scratch/data"

# The numbers that the tools take, at and beyond the ends of what they mean. These lines name no
# file, so they are short as well.
longest=100
played() { refuses "$1" "$playtest" "${@:2}" --data-dir "$scratch/new"; }
for minutes in -1 0 nan inf 1e400; do
  played "--minutes: $minutes" monkey --minutes "$minutes"
done
played "--seed: -5" monkey --minutes 1 --seed -5
played "--seed: 18446744073709551616" script "$scratch/none.txt" --seed 18446744073709551616
played "--game-minutes" campaign --game-minutes 10 5
played "--game-minutes: inf" campaign --game-minutes 10 inf
played "--restart-every: abc" campaign --restart-every abc
played "--restart-every: nan" campaign --restart-every nan
played "--only" gallery "$scratch/new" --only nothing
refuses "--port" "$backend" --port 70000
refuses "--port" "$backend" --port -1
exit $status
