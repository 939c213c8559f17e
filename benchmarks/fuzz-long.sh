#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) one after the other, each for up to SECONDS seconds
# or RUNS inputs, whichever ends first, in one process (libFuzzer's default: one job, one core).
# Each target starts from its committed corpus; what it adds stays in build/fuzz-long/<target>/.
# Crashes are left in build/fuzz-long/crashes/.
#   benchmarks/fuzz-long.sh [-t SECONDS] [-r RUNS] [target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=600 runs=-1
while getopts t:r: opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# A tree of its own, optimised: the test suite's fuzz tree is built -O0. It stays a Debug build so
# that Q_ASSERT and Qt's bounds checks in its headers still stop a bad input.
build="$top/build/fuzz-long-build"
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g" -DHORVEL_WERROR=ON -DHORVEL_BUILD_TESTS=OFF \
  -DHORVEL_BUILD_FUZZERS=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --target horvel_fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$top"/tests/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi
out="$top/build/fuzz-long"
mkdir -p "$out/crashes"
export QT_QPA_PLATFORM=offscreen
# The targets that go through a file write it at every input: on a disk that is most of their time.
# The run's own temporary folder (made by isolated-run) goes on a tmpfs when there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
for target in "${targets[@]}"; do
  mkdir -p "$out/$target"
  echo "== $target"
  "$top/tests/support/isolated-run" "$build/fuzz/$target" -runs="$runs" \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes/$target-" \
    "$out/$target" "$top/tests/fuzz/corpus/$target" 2>&1 | tee "$out/$target.log" |
    grep -E '^#[0-9]+.*(DONE|pulse)|^stat::number_of_executed_units|ERROR|SUMMARY' || true
  grep -q 'Done [0-9]* runs\|DONE' "$out/$target.log" || { echo "$target failed"; exit 1; }
done
