#!/bin/sh
# Writes what delk-report prints for every project file under tests/data, with every kind of
# output it has (pages 0, 1 and all, the module header, the cost page, the converted project,
# graphs 0 to 9), one file per run with its exit status and standard error, into OUT. Run it
# on two builds and compare the folders (diff -r) to show that speed work changed no output.
# Usage: scripts/bench-report-outputs.sh OUT [build-folder]
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:?usage: bench-report-outputs.sh OUT [build-folder]}
BUILD=${2:-$ROOT/build}
REPORT=$BUILD/src/app/delk-report
[ -x "$REPORT" ] || { echo "no delk-report at $REPORT: build first" >&2; exit 1; }
mkdir -p "$OUT"
# The built-in catalogues on both builds: delk-report reads the user's settings file, so the
# runs get an empty home of their own.
EMPTY_HOME=$(mktemp -d)
trap 'rm -rf "$EMPTY_HOME"' EXIT
export HOME="$EMPTY_HOME" XDG_CONFIG_HOME="$EMPTY_HOME/.config" XDG_CACHE_HOME="$EMPTY_HOME/.cache"

run() {  # name, then delk-report's arguments
    name=$1
    shift
    status=0
    "$REPORT" "$@" >"$OUT/$name.out" 2>"$OUT/$name.err" || status=$?
    echo "$status" >"$OUT/$name.status"
}

find "$ROOT/tests/data" -type f -iname '*.qil' | sort | while read -r file; do
    base=$(echo "${file#"$ROOT"/tests/data/}" | tr '/' '_')
    for page in 0 1 all; do
        run "$base.page$page" --page "$page" "$file"
        run "$base.page$page.header" --page "$page" --module-header "$file"
        run "$base.convert.page$page" --convert --page "$page" "$file"
    done
    run "$base.record" --record-results "$file"
    run "$base.cost" --cost "$file"
    for graph in 0 1 2 3 4 5 6 7 8 9; do
        run "$base.graph$graph" --graph "$graph" "$file"
    done
done
echo "$(find "$OUT" -name '*.out' | wc -l) runs written to $OUT"
