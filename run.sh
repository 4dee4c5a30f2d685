#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
#   ./run.sh [flags]        play; --help lists the flags
#   ./run.sh --build-only   build without starting
set -euo pipefail
root=$(dirname "$0")
bin=$root/build/release/bin

case ${1:-} in
  --build-only)
    "$root/tools/build.sh" release
    ;;
  *)
    "$root/tools/build.sh" release cloudacre
    exec "$bin/cloudacre" "$@"
    ;;
esac
