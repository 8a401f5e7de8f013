#!/usr/bin/env bash
# Sets up, builds and starts the program with the sample data beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/bin/velnori ]; then
  exec build/bin/velnori
fi
echo "Built:"
ls build/bin
