#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then builds the tests once more with the
# address and undefined-behaviour sanitizers and runs them again, and last runs the fuzz targets
# (built with clang) for a fixed number of inputs each.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" test
# Compiler results are cached by paths relative to the checkout, so that another clone of the same
# sources (CI's) reuses them.
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true

run_suite() {
  local build="$1"; shift
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORVEL_WERROR=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
  cmake --build "$build" --target "${HORVEL_TARGET:-all}"
  ctest --test-dir "$build" --output-on-failure -j2
}

run_suite "$top/build/test"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite "$top/build/sanitize" -DHORVEL_SANITIZE=ON
CC=clang-14 CXX=clang++-14 HORVEL_TARGET=horvel_fuzzers \
  run_suite "$top/build/fuzz" -DHORVEL_BUILD_TESTS=OFF -DHORVEL_BUILD_FUZZERS=ON
