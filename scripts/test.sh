#!/usr/bin/env bash
# Sets up, builds and runs every test. The last thing printed is ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure
