#!/bin/sh
# Start-up time of the program to its first painted main window, beside an empty Qt main
# window on the same machine. Both run under the same display (Xvfb when there is none, else
# the offscreen platform), with a private HOME so the user's settings are never touched.
# Usage: scripts/bench-startup.sh [build-folder] [runs]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-20}
PROGRAM=$BUILD/src/app/delk
WORK=$BUILD/bench-startup
EMPTY=$WORK/empty-window

[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM: build first" >&2; exit 1; }
mkdir -p "$WORK/home/Documents" "$WORK/runtime"
chmod 700 "$WORK/runtime"
if [ ! -x "$EMPTY" ] || [ "$ROOT/bench/startup/EmptyWindow.cpp" -nt "$EMPTY" ] \
    || [ "$ROOT/src/app/FirstPaintQuits.h" -nt "$EMPTY" ]; then
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -fPIC -I "$ROOT/src/app" -o "$EMPTY" "$ROOT/bench/startup/EmptyWindow.cpp" \
        $(pkg-config --cflags --libs Qt6Widgets)
fi

export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/home/.config"
export DELK_QUIT_AFTER_SHOW=1
if [ -z "${DISPLAY:-}" ] && [ -z "${BENCH_UNDER_XVFB:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    BENCH_UNDER_XVFB=1 exec xvfb-run -a "$0" "$BUILD" "$RUNS"
fi
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

# Mean and best wall time in microseconds over RUNS starts, after one warm-up start.
measure() {
    "$@" >/dev/null 2>&1 || { echo "start failed: $*" >&2; exit 1; }
    total=0
    best=
    i=0
    while [ "$i" -lt "$RUNS" ]; do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        us=$(( (end - start) / 1000 ))
        total=$((total + us))
        if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
        i=$((i + 1))
    done
    echo "$((total / RUNS)) $best"
}

set -- $(measure "$EMPTY"); empty_mean=$1; empty_best=$2
set -- $(measure "$PROGRAM"); delk_mean=$1; delk_best=$2

awk -v em="$empty_mean" -v eb="$empty_best" -v dm="$delk_mean" -v db="$delk_best" -v runs="$RUNS" 'BEGIN {
    printf "start-up to the first painted main window, %d runs\n", runs
    printf "%-22s %10s %10s\n", "", "mean ms", "best ms"
    printf "%-22s %10.1f %10.1f\n", "empty Qt main window", em / 1000, eb / 1000
    printf "%-22s %10.1f %10.1f\n", "delk", dm / 1000, db / 1000
    ratio = dm / em
    printf "ratio (mean): %.2f  target: at most 1.50  %s\n", ratio, (ratio <= 1.5 ? "met" : "NOT MET")
}'
