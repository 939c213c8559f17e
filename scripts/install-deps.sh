#!/usr/bin/env bash
# Installs the Debian packages that are missing, and does nothing when all are there.
# Usage: scripts/install-deps.sh run|test|bench
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"

wanted=("${HORVEL_RUN_PACKAGES[@]}")
case "${1:-run}" in
  run) ;;
  test) wanted+=("${HORVEL_TEST_PACKAGES[@]}") ;;
  bench) wanted+=("${HORVEL_TEST_PACKAGES[@]}" "${HORVEL_BENCH_PACKAGES[@]}") ;;
  *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
# The tests start the time servers themselves, on loopback, with the clock left alone: the
# packages' own services must not start on installation (invoke-rc.d asks policy-rc.d first).
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
  $sudo chmod 755 "$policy"
  trap '$sudo rm -f "$policy"' EXIT
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
