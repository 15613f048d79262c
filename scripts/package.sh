#!/usr/bin/env bash
# Builds the program and its Debian package (build/brindlecap_<version>_<arch>.deb), then
# unpacks the package into a scratch root and checks its contents.
# Usage: scripts/package.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/brindlecap_*.deb  # a package of an earlier version would be taken for this one
(cd "$build" && cpack -G DEB)
deb=$(realpath "$(ls "$build"/brindlecap_*.deb)")  # the build folder may be relative or absolute
cmake -DBUILD="$build" -DWORK="$build/package-check" -DDEB="$deb" -P tests/package/package_contents.cmake
echo "$deb"
