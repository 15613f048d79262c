#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for SECONDS (default 60),
# starting from the files in tests/data. Fails when a target finds a crash or a broken property;
# the input that did it is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DDELK_FUZZ=ON -DDELK_BUILD_GUI=OFF -DDELK_BUILD_TESTS=OFF -DDELK_BUILD_BENCHMARKS=OFF >/dev/null
targets=(fuzz_project_file fuzz_results_run fuzz_ini_file fuzz_settings_options fuzz_number_rules fuzz_version_file)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# Seeds: the project files for the project and number targets; the settings files (the
# program's own first one, a full one and the fixtures) for the settings targets; version files
# for the update target.
seed() {
  local target="$1"; shift
  mkdir -p "build-fuzz/corpus/$target"
  cp -n "$@" "build-fuzz/corpus/$target/" 2>/dev/null || true
}
seed fuzz_project_file tests/data/projectfile/*.qil tests/data/reports/*.qil tests/data/params/*.qil
seed fuzz_results_run tests/data/reports/*.qil tests/data/params/*.qil
seed fuzz_ini_file tests/fuzz/seeds/settings/* tests/data/settings/*
seed fuzz_settings_options tests/fuzz/seeds/settings/* tests/data/settings/*
seed fuzz_number_rules tests/data/params/*.qil
seed fuzz_version_file tests/fuzz/seeds/version/*

mkdir -p build-fuzz/findings
status=0
for target in "${targets[@]}"; do
  echo "== $target: ${seconds} s"
  if ! "build-fuzz/tests/fuzz/$target" "build-fuzz/corpus/$target" -max_total_time="$seconds" \
       -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$target-" \
       -print_final_stats=1 2>"build-fuzz/$target.log"; then
    echo "$target: finding (see build-fuzz/$target.log and build-fuzz/findings/)" >&2
    tail -40 "build-fuzz/$target.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "build-fuzz/$target.log" | tail -1 || true
  fi
done
exit "$status"
