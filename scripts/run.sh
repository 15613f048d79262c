#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brindlecap. Arguments go to the program
# (for example a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
program=build/src/app/delk
if [ ! -x "$program" ]; then
  echo "Built the engine and delk-report; the main window comes with a later step."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start the program under a virtual one with:"
  echo "  xvfb-run -a $program $*"
  exit 1
fi
exec "$program" "$@"
