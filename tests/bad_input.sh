#!/usr/bin/env bash
# Usage: bad_input.sh CLOUDACRE
# Each kind of bad input gives one line, a non-zero exit, and changes no file.
set -u
game=$1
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
    [[ $output != *"$expected"* || $output == *$'\n'* || $(ls -lR --full-time "$scratch") != "$before" ]]; then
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
exit $status
