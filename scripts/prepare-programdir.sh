#!/usr/bin/env bash
# Prepares the program directory build/programdir: the folder the program starts in,
# where its ".mem" files and "STplusTool.cfg" live.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
dir="$build/programdir"
mkdir -p "$dir"
echo "$dir"
