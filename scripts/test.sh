#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit and widget tests, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the threads built with
# ThreadSanitizer, a short run of every fuzz target,
# and the whole program under Xvfb. One ctest runs them all; the last thing printed is
# its summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== build (Release)"
scripts/build.sh build -DVELNORI_CHECKS=ON
echo "== build with sanitizers"
# -O1 with line tables only: the sanitizers' reports name file and line, and the tree builds
# in two thirds of the time of -O2 with full debug information.
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DVELNORI_SANITIZE=ON \
  -DVELNORI_BENCH=OFF
echo "== build with ThreadSanitizer (the tests of the threads only)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DVELNORI_THREAD_SANITIZE=ON -DVELNORI_GUI=OFF -DVELNORI_BENCH=OFF >/dev/null
cmake --build build-tsan --target velnori_thread_sanitized_tests
if [ -x scripts/fuzz.sh ]; then
  echo "== build the fuzz targets"
  scripts/fuzz.sh --build-only
fi
cd build
ctest --output-on-failure
