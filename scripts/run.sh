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
  echo "No display found: starting the program under a virtual one, as"
  echo "  xvfb-run -a $program $*"
  echo "(close it with Ctrl+C; DELK_SCREENSHOT=file.png saves a picture of the main window and quits)"
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
