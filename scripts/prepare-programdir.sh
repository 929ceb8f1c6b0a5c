#!/usr/bin/env bash
# Prepares the program directory build/programdir: the folder the program starts in, where its
# ".mem" files and "STplusTool.cfg" live. Its STplus/ folder holds the rating program (a link to
# the built STplus), its configuration "STplus.cfg", the input and output folders and the sample
# input file; the materials and lubricant files are the shipped ones in data/.
# "STplusTool.cfg" names every file and folder relative to the program directory (the program
# makes them absolute at start): a setting is word 3 of its line, so it must hold no blank, and
# relative names keep working wherever the project was cloned.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
dir="$build/programdir"
st="$dir/STplus"
data="$root/data"
mkdir -p "$st/eingabe" "$st/ausgabe"
rel_st=$(realpath -m --relative-to="$dir" "$st")
rel_data=$(realpath -m --relative-to="$dir" "$data")
case "$rel_st$rel_data" in
  *" "*) echo "The data folder $data holds a blank as seen from $dir; STplusTool.cfg cannot name it." >&2
         exit 1 ;;
esac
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
  "STplusConfigFile = $rel_st/STplus.cfg" \
  "STplusPath = $rel_st" \
  "STplusPathSTE = $rel_st/eingabe" \
  "STplusPathSTA = $rel_st/ausgabe" \
  "STplusStsFile = $rel_st/STplus.sts" \
  "STplusOelDataFile = $rel_data/STplusOel.dat" \
  "STplusSteFile = $rel_st/eingabe/Pgs.ste" \
  "STplusStaFile = $rel_st/ausgabe/Pgs.sta" \
  "STplusWstFile = $rel_data/STplus.wst" \
  "STplusOelFile = $rel_data/STplus.oel" \
  "STplusInputFile = $rel_st/eingabe/Beispiel.ste" \
  "STplusOutputFile = $rel_st/ausgabe/Beispiel.sta" \
  "STplusOutputPath = $rel_st/ausgabe" > "$dir/STplusTool.cfg"
echo "$dir"
