#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
