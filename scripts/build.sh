#!/usr/bin/env bash
# Configures and builds into build/: everything, or only the targets named as arguments
# (e.g. "build.sh GearSets STplus"). With CI=true in the environment, warnings are errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
jobs=$(nproc 2>/dev/null || echo 2)
options=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
if [ "${CI:-}" = true ]; then
  options+=(-DGEARSETS_WARNINGS_AS_ERRORS=ON)
fi
cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j "$jobs" --target "$@"
else
  cmake --build "$build" -j "$jobs"
fi
