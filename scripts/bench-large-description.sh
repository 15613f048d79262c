#!/bin/bash
# delk-report on project files whose description is large, with lines of several lengths:
# time per byte of the file (flat from 5 to 64 MB when the time is linear) and peak memory as
# a multiple of the file's size. The peak is the process's peak resident memory less that of
# the same run on a project without a description (delk-report's own few megabytes); the
# whole peak over the file is printed beside it. Each figure is the median of RUNS runs.
# First, the 50 MB project of 58-character lines against its floor, `tr -d '\r'` over the same
# file (reading it and writing it out once), in RUNS alternating pairs: the medians and the
# ratio pair by pair (median and range). FLOOR_ONLY=1 stops there.
# Usage: scripts/bench-large-description.sh [build-folder] [runs]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-5}
REPORT=$BUILD/src/app/delk-report
WORK=${TMPDIR:-/tmp}/delk-bench-large-description  # the generated projects, kept for the next run
SMALL=$ROOT/tests/data/reports/english_yield.qil
[ -x "$REPORT" ] || { echo "no delk-report at $REPORT: build first" >&2; exit 1; }
mkdir -p "$WORK"

# A project like SMALL whose description is BYTES bytes of what the generator prints.
make_project() {  # file, bytes, generator
    local file=$1 bytes=$2 generator=$3
    [ -f "$file" ] && return
    {
        sed -n '1,/^##StartDesc##/p' "$SMALL"
        $generator | head -c "$bytes" || true  # the generator ends on a broken pipe
        printf '\r\n'
        sed -n '/^##EndDesc##/,$p' "$SMALL"
    } >"$file.part"
    mv "$file.part" "$file"
}
lines58() { yes "$(printf 'Roof: gray shale under a thin coal rider, no water seen..\r')"; }
lines1() { yes "$(printf 'x\r')"; }
lines1lf() { yes x; }
lines1cr() { yes x | tr '\n' '\r'; }
mixed() { yes "$(printf 'ab\r\ncd\nef\rgh')"; }  # CR LF, LF, CR and LF in turn
oneline() { yes 'xxxxxx' | tr '\n' ' '; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints: nanoseconds of the run, peak resident kilobytes.
run_once() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$WORK/time-$$.txt" "$REPORT" --page all "$1" >/dev/null
    end=$(date +%s%N)
    echo "$((end - start)) $(cat "$WORK/time-$$.txt")"
}

# Milliseconds of one run of a command, its output thrown away: "wall CPU" (user and system).
time_ms() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" >/dev/null; } 2>&1 | awk '{ printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000 }'
}

floor_file=$WORK/lines58-50.qil
make_project "$floor_file" 50000000 lines58
pairs=$(for i in $(seq "$RUNS"); do
    if [ $((i % 2)) -eq 1 ]; then
        report=$(time_ms "$REPORT" --page all "$floor_file"); floor=$(time_ms tr -d '\r' <"$floor_file")
    else
        floor=$(time_ms tr -d '\r' <"$floor_file"); report=$(time_ms "$REPORT" --page all "$floor_file")
    fi
    echo "$report $floor"
done)
# Median of column $1 of the pairs, and the median and range of column $1 over column $2.
column() { echo "$pairs" | awk -v c="$1" '{ print $c }' | median; }
ratio() {
    local r
    r=$(echo "$pairs" | awk -v a="$1" -v b="$2" '{ printf "%.2f\n", $a / $b }' | sort -n)
    echo "$(echo "$r" | median) ($(echo "$r" | head -1)-$(echo "$r" | tail -1))"
}
printf '50 MB of 58-character lines, %s pairs, delk-report --page all against tr -d %s:\n' "$RUNS" "'\\r'"
echo "  wall: $(column 1) ms against $(column 3) ms, ratio $(ratio 1 3)"
echo "  CPU:  $(column 2) ms against $(column 4) ms, ratio $(ratio 2 4)"
[ "${FLOOR_ONLY:-}" = 1 ] && exit 0

base_kb=$(for _ in $(seq "$RUNS"); do run_once "$SMALL"; done | awk '{ print $2 }' | median)
echo "delk-report on a project without a description: peak ${base_kb} KB"
printf '%-28s %8s %9s %12s %13s %13s\n' description "file MB" "time ms" "ns per byte" "peak x file" "whole x file"
for shape in "58-character lines:lines58:5 20 50 64" "one-character lines:lines1:5 50 64" \
             "one-character lines, LF:lines1lf:5 50 64" "one-character lines, CR:lines1cr:50" \
             "two-character lines, mixed:mixed:50" "one line:oneline:5 50 64"; do
    IFS=: read -r name generator sizes <<<"$shape"
    for mb in $sizes; do
        file=$WORK/$generator-$mb.qil
        make_project "$file" $((mb * 1000000)) "$generator"
        bytes=$(stat -c %s "$file")
        results=$(for _ in $(seq "$RUNS"); do run_once "$file"; done)
        ns=$(echo "$results" | awk '{ print $1 }' | median)
        kb=$(echo "$results" | awk '{ print $2 }' | median)
        awk -v name="$name" -v b="$bytes" -v ns="$ns" -v kb="$kb" -v base="$base_kb" 'BEGIN {
            printf "%-28s %8.1f %9.1f %12.2f %13.2f %13.2f\n", name, b / 1e6, ns / 1e6, ns / b,
                   (kb - base) * 1024 / b, kb * 1024 / b }'
    done
done
