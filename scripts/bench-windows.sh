#!/bin/sh
# Each window's first open as the user waits for it: the program started afresh for every
# open under Xvfb, its main window painted, the keys that lead to the window pressed, then the
# key that opens it, timed to the last frame of the window's opening on the X server (X DAMAGE:
# its first frame and every later one until it is still), with a count of windows resized after
# their first frame; paired and alternated with an empty dialog opened by the same key in a host
# of the same menus (bench/windows/). The warm benchmark (build/bench/gui_bench) opens windows again and again
# in one process: it measures later opens, not the first.
# With FIRST_OPEN_SAME_SIZE=1 the empty dialog takes the size of the program's window: what its
# size alone costs.
# With WINDOWS=pattern only the rows whose name matches it (a shell case pattern) are run.
# Usage: [FIRST_OPEN_SAME_SIZE=1] [WINDOWS=pattern] scripts/bench-windows.sh [build-folder] [pairs]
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

# Private homes whose settings show no disclaimer; in one the parameters dialog opens at start
# with the project given, in the other not.
make_home() {  # folder, ShowInputScreenOnLoad
    rm -rf "$1"
    mkdir -p "$1/Documents"
    HOME=$1 XDG_CONFIG_HOME=$1/.config DELK_QUIT_AFTER_SHOW=1 "$PROGRAM" >/dev/null 2>&1
    sed -i "s/^ShowDisclaim=.*/ShowDisclaim=0/; s/^ShowInputScreenOnLoad=.*/ShowInputScreenOnLoad=$2/" \
        "$(find "$1" -name 'DELK.INI' | head -n 1)"
}
make_home "$WORK/home" 0
make_home "$WORK/home-start" 1

measure() {  # name, keys before in the program, keys before in the host, timed key, program arguments...
    name=$1 prepare=$2 hostPrepare=$3 key=$4
    shift 4
    # shellcheck disable=SC2254
    case $name in ${WINDOWS:-*}) ;; *) return 0 ;; esac
    printf '%-22s ' "$name"
    "$PAIRED" "$PAIRS" "$prepare" "$hostPrepare" "$key" "$PROGRAM" "$@" -- "$HOST" || true
}

# The parameters dialog's focus order: 2 Tabs to "CMRR Estimator", 10 to "Results"; in the
# results window 6 Tabs to "Generate Graphs", then 6 back to its list of graphs.
tabs() { i=0; while [ "$i" -lt "$2" ]; do printf '~%s ' "$1"; i=$((i + 1)); done; }
to_results="ctrl+e $(tabs Tab 10)"

export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
measure "parameters dialog" "" "" "ctrl+e" "$PROJECT"
measure "results window" "$to_results" "" "space" "$PROJECT"
measure "graph window" "$to_results space $(tabs Tab 6) ~space $(tabs shift+Tab 6) ~Down" "" "Return" "$PROJECT"
measure "help window" "" "" "F1" "$PROJECT"
measure "options dialog" "alt+u" "alt+u" "o" "$PROJECT"
measure "CMRR estimator" "ctrl+e $(tabs Tab 2)" "" "space" "$PROJECT"
measure "unit calculator" "alt+u" "alt+u" "u" "$PROJECT"
export HOME="$WORK/home-start" XDG_CONFIG_HOME="$WORK/home-start/.config"
measure "start to parameters" "" "" "start:Parameters" "$PROJECT"
