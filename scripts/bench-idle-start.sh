#!/bin/sh
# The program at rest after its start: its resident memory (VmRSS) and the CPU time all its
# threads used (from the scheduler's own count, /proc/PID/task/*/schedstat), 4 seconds after
# it was launched with no project, nothing asked of it, under Xvfb with a private home whose
# settings show no disclaimer. Median and range over RUNS starts.
# Usage: scripts/bench-idle-start.sh [build-folder] [runs]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-10}
PROGRAM=$BUILD/src/app/delk
WORK=$BUILD/bench-idle-start

[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM: build first" >&2; exit 1; }
if [ -z "${BENCH_UNDER_XVFB:-}" ]; then
    BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$BUILD" "$RUNS"
fi
rm -rf "$WORK"
mkdir -p "$WORK/home/Documents" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
DELK_QUIT_AFTER_SHOW=1 "$PROGRAM" >/dev/null 2>&1
sed -i "s/^ShowDisclaim=.*/ShowDisclaim=0/" "$(find "$HOME" -name 'DELK.INI' | head -n 1)"

# Median and range of column COLUMN of the file, divided by DIVISOR.
summary() {  # file, column, divisor
    sort -n -k "$2" "$1" | awk -v col="$2" -v div="$3" '
        { v[NR] = $col / div }
        END { printf "%.1f (%.1f-%.1f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

: >"$WORK/runs"
i=0
while [ "$i" -lt "$RUNS" ]; do
    "$PROGRAM" >/dev/null 2>&1 &
    pid=$!
    sleep 4
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    cpu=$(cat /proc/"$pid"/task/*/schedstat | awk '{ ns += $1 } END { print ns }')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss $cpu" >>"$WORK/runs"
    i=$((i + 1))
done
echo "resident memory 4 s after start: $(summary "$WORK/runs" 1 1024) MB" \
    " CPU in the first 4 s: $(summary "$WORK/runs" 2 1000000) ms  [$RUNS starts]"
