#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the clock on the current display.
# Without a display it starts the clock on a virtual one, saves a screenshot after a few seconds,
# prints where it is and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
# Compiler results are cached by paths relative to the checkout, so that another clone of the same
# sources (CI's) reuses them.
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true

build="$top/build/release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHORVEL_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$build/horvel"
fi

echo "No display: starting the clock on a virtual display."
displayfile=$(mktemp)
Xvfb -displayfd 4 -screen 0 1280x800x24 -nolisten tcp -noreset 4>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$displayfile")"
xsetroot -solid '#3a6ea5'
"$build/horvel" &
clock=$!
sleep 5
shot="$build/screenshot.png"
import -window root "$shot"
kill -INT "$clock"
wait "$clock" || true
echo "Screenshot of the clock on the virtual display: $shot"
