#!/bin/sh
# Each window's first open as the user waits for it: the program started afresh for every
# open under Xvfb, its main window painted, the keys that lead to the window pressed, then the
# key that opens it, timed to the window's first frame on the X server (X DAMAGE); paired and
# alternated with an empty dialog opened by the same key in a host of the same menus
# (bench/windows/). The warm benchmark (build/bench/gui_bench) opens windows again and again
# in one process: it measures later opens, not the first.
# Usage: scripts/bench-windows.sh [build-folder] [pairs]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
PAIRS=${2:-40}
PROGRAM=$BUILD/src/app/delk
WORK=$BUILD/bench-windows
PAIRED=$WORK/first-open-pairs
HOST=$WORK/empty-dialog-host
PROJECT=$ROOT/tests/data/reports/english_yield.qil

[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM: build first" >&2; exit 1; }
mkdir -p "$WORK/runtime"
chmod 700 "$WORK/runtime"
if [ ! -x "$PAIRED" ] || [ "$ROOT/bench/windows/FirstOpenPairs.cpp" -nt "$PAIRED" ]; then
    g++ -std=c++20 -O2 -o "$PAIRED" "$ROOT/bench/windows/FirstOpenPairs.cpp" -lxcb -lxcb-damage -lxcb-xtest
fi
if [ ! -x "$HOST" ] || [ "$ROOT/bench/windows/EmptyDialogHost.cpp" -nt "$HOST" ]; then
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -fPIC -o "$HOST" "$ROOT/bench/windows/EmptyDialogHost.cpp" $(pkg-config --cflags --libs Qt6Widgets)
fi

if [ -z "${BENCH_UNDER_XVFB:-}" ]; then
    BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$BUILD" "$PAIRS"
fi
export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb

# A private home whose settings show no disclaimer and no parameters dialog at start.
home=$WORK/home
rm -rf "$home"
mkdir -p "$home/Documents"
HOME=$home XDG_CONFIG_HOME=$home/.config DELK_QUIT_AFTER_SHOW=1 "$PROGRAM" >/dev/null 2>&1
ini=$(find "$home" -name 'DELK.INI' | head -n 1)
sed -i 's/^ShowDisclaim=.*/ShowDisclaim=0/; s/^ShowInputScreenOnLoad=.*/ShowInputScreenOnLoad=0/' "$ini"
export HOME="$home" XDG_CONFIG_HOME="$home/.config"

measure() {  # name, keys before in the program, keys before in the host, timed key, program arguments...
    name=$1 prepare=$2 hostPrepare=$3 key=$4
    shift 4
    printf '%-22s ' "$name"
    "$PAIRED" "$PAIRS" "$prepare" "$hostPrepare" "$key" "$PROGRAM" "$@" -- "$HOST" || true
}

measure "parameters dialog" "" "" "ctrl+e" "$PROJECT"
measure "help window" "" "" "F1" "$PROJECT"
measure "options dialog" "alt+u" "alt+u" "o" "$PROJECT"
measure "unit calculator" "alt+u" "alt+u" "u" "$PROJECT"
