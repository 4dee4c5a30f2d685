#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
#   ./run.sh [flags]        play; --help lists the flags
#   ./run.sh --build-only   build without starting
#   ./run.sh samples        the backend SDK's sample scenes, against dev_backend
set -euo pipefail
root=$(dirname "$0")
bin=$root/build/release/bin

case ${1:-} in
  --build-only)
    "$root/tools/build.sh" release
    ;;
  samples)
    "$root/tools/build.sh" release dev_backend sdk_samples
    scratch=$(mktemp -d)
    "$bin/dev_backend" --write-settings "$scratch/settings.json" &
    backend=$!
    trap 'kill "$backend"; rm -r "$scratch"' EXIT
    until [[ -f $scratch/settings.json ]]; do
      kill -0 "$backend"
      sleep 0.1
    done
    "$bin/sdk_samples" --settings "$scratch/settings.json" "${@:2}"
    ;;
  *)
    "$root/tools/build.sh" release cloudacre
    exec "$bin/cloudacre" "$@"
    ;;
esac
