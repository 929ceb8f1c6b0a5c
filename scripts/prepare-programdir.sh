#!/usr/bin/env bash
# Prepares the program directory build/programdir: the folder the program starts in, where its
# ".mem" files and "STplusTool.cfg" live. Its STplus/ folder holds the rating program (a link to
# the built STplus), its configuration "STplus.cfg", the input and output folders and the sample
# input file; the materials and lubricant files are the shipped ones in data/.
# "STplusTool.cfg" gives every setting as an absolute path (the system reads word 3 of a line,
# so the paths must not hold blanks, and it changes the current folder during a run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
dir="$build/programdir"
st="$dir/STplus"
data="$root/data"
case "$st$data" in
  *" "*) echo "The program directory $st or the data folder $data holds a blank; STplusTool.cfg cannot name it." >&2
         exit 1 ;;
esac
mkdir -p "$st/eingabe" "$st/ausgabe"
exe_name=STplus
case "$(uname -s 2>/dev/null || echo unknown)" in MINGW*|MSYS*|CYGWIN*) exe_name=STplus.exe ;; esac
if [ -e "$build/$exe_name" ]; then
  ln -sfn "$build/$exe_name" "$st/$exe_name"
else
  echo "Note: $build/$exe_name is not built yet; $st/$exe_name will point at it once it is." >&2
  ln -sfn "$build/$exe_name" "$st/$exe_name"
fi
# The rating program's configuration; the system rewrites the first two settings before every run.
printf '%s\r\n' \
  "# Configuration of the STplus rating program. One setting per line: key = value." \
  "# The value is the rest of the line (blanks allowed)." \
  "Eingabedatei = $st/eingabe/Beispiel.ste" \
  "Ausgabedatei = $st/ausgabe/Beispiel.sta" \
  "Summendatei = $st/STplus.sts" \
  "Werkstoffdatei = $data/STplus.wst" \
  "Schmierstoffdaten = $data/STplusOel.dat" > "$st/STplus.cfg"
cp "$data/Beispiel.ste" "$st/eingabe/Beispiel.ste"
cp "$data/Planetenstufe.ste" "$st/eingabe/Planetenstufe.ste"
printf '%s\r\n' \
  "STplusConfigFile = $st/STplus.cfg" \
  "STplusPath = $st" \
  "STplusPathSTE = $st/eingabe" \
  "STplusPathSTA = $st/ausgabe" \
  "STplusStsFile = $st/STplus.sts" \
  "STplusOelDataFile = $data/STplusOel.dat" \
  "STplusSteFile = $st/eingabe/Pgs.ste" \
  "STplusStaFile = $st/ausgabe/Pgs.sta" \
  "STplusWstFile = $data/STplus.wst" \
  "STplusOelFile = $data/STplus.oel" \
  "STplusInputFile = $st/eingabe/Beispiel.ste" \
  "STplusOutputFile = $st/ausgabe/Beispiel.sta" \
  "STplusOutputPath = $st/ausgabe" > "$dir/STplusTool.cfg"
echo "$dir"
