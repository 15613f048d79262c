#!/bin/sh
# Start-up of the program to its first painted main window, against an empty Qt main window
# showing one line of text, on the same machine in the same run. Each program stamps its own
# first paint (time since its process started, CPU time, peak memory) and quits; the two run in
# alternating pairs and the ratios are reported pair by pair (median, quartiles, range).
# A second comparison puts the program beside the same empty window linked to every library
# the program loads: what is left there is the program's own start-up work, the rest of the
# first comparison is the loading of those libraries.
# Both run under the same display (Xvfb when there is none, else the offscreen platform), with a
# private HOME so the user's settings are never touched.
# Usage: scripts/bench-startup.sh [build-folder] [pairs]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
PAIRS=${2:-40}
PROGRAM=$BUILD/src/app/delk
WORK=$BUILD/bench-startup
EMPTY=$WORK/empty-window
EMPTY_LIBS=$WORK/empty-window-with-program-libraries
PAIRED=$WORK/startup-pairs

[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM: build first" >&2; exit 1; }
mkdir -p "$WORK/home/Documents" "$WORK/runtime"
chmod 700 "$WORK/runtime"
if [ ! -x "$EMPTY" ] || [ "$ROOT/bench/startup/EmptyWindow.cpp" -nt "$EMPTY" ] \
    || [ "$ROOT/src/app/FirstPaintQuits.h" -nt "$EMPTY" ] || [ "$ROOT/src/app/FirstPaintStamp.h" -nt "$EMPTY" ] \
    || [ "$ROOT/src/gui/services/AfterFirstPaint.h" -nt "$EMPTY" ]; then
    # Built as the program is built (RelWithDebInfo: -O2).
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -fPIC -I "$ROOT/src/app" -I "$ROOT/src/gui" -o "$EMPTY" "$ROOT/bench/startup/EmptyWindow.cpp" \
        $(pkg-config --cflags --libs Qt6Widgets)
fi
# The program's own libraries, by their file names, kept even though the empty window uses
# nothing of them.
NEEDED=$(readelf -d "$PROGRAM" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/-l:\1/p' | tr '\n' ' ')
if [ ! -x "$EMPTY_LIBS" ] || [ "$EMPTY" -nt "$EMPTY_LIBS" ] || [ "$PROGRAM" -nt "$EMPTY_LIBS" ]; then
    # shellcheck disable=SC2046,SC2086
    g++ -std=c++20 -O2 -fPIC -I "$ROOT/src/app" -I "$ROOT/src/gui" -o "$EMPTY_LIBS" "$ROOT/bench/startup/EmptyWindow.cpp" \
        $(pkg-config --cflags Qt6Widgets) -Wl,--no-as-needed $NEEDED $(pkg-config --libs Qt6Widgets)
fi
if [ ! -x "$PAIRED" ] || [ "$ROOT/bench/startup/StartupPairs.cpp" -nt "$PAIRED" ]; then
    g++ -std=c++20 -O2 -o "$PAIRED" "$ROOT/bench/startup/StartupPairs.cpp"
fi

export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
export DELK_QUIT_AFTER_SHOW=1
if [ -z "${DISPLAY:-}" ] && [ -z "${BENCH_UNDER_XVFB:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$BUILD" "$PAIRS"
fi
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

echo "== delk against the empty window (the target)"
"$PAIRED" "$PAIRS" "$EMPTY" "$PROGRAM"
echo
echo "== delk against the empty window linked to the program's libraries"
"$PAIRED" "$PAIRS" "$EMPTY_LIBS" "$PROGRAM"
