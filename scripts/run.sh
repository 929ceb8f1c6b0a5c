#!/usr/bin/env bash
# Installs what is missing, builds the program and the rating program (not the tests and
# benchmarks), prepares the program directory and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" GearSets STplus
dir=$(bash "$root/scripts/prepare-programdir.sh" | tail -n 1)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: the program needs a graphical session." >&2
  echo "Start it from a desktop session, or with a virtual display:" >&2
  echo "  apt-get install -y xvfb && xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
cd "$dir"
exec "${BUILD_DIR:-$root/build}/GearSets"
