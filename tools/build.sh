#!/usr/bin/env bash
# Usage: tools/build.sh PRESET [TARGET...]
# Installs the packages that are missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing_packages() {
  local missing=() as_root=() package
  while read -r package; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done < <(grep -v -e '^#' -e '^$' packages.txt)
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

preset=$1
shift
install_missing_packages
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
