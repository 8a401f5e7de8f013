#!/usr/bin/env bash
# Configures and builds a tree (default build/, Release); executables land in <tree>/bin.
#   scripts/build.sh [tree [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build}
shift || true
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$tree"
