#include "app/wstlist.h"

#include <system_error>

#include "app/numtext.h"
#include "app/textfile.h"

std::vector<tWst> WstList;

namespace {

void ReadKey(const std::string& line, tWst& w) {
  std::string key = UpperCaseAscii(WordN(line, 1));
  if (key == "ELASTIZITAETSMODUL") {
    w.EModul = Str2Float(WordN(line, 3));
  } else if (key == "WAERMEBEHANDLUNG") {
    w.Waermebehandlung = WordN(line, 3);
  } else if (key == "DIN3990/87_SIGMA_HLIM") {
    w.sigma_Hlim = Str2Float(WordN(line, 3));
  } else if (key == "DIN3990/87_SIGMA_FE") {
    w.sigma_FE = Str2Float(WordN(line, 3));
  } else if (key == "DIN3990/87_SIGMA_FLIM") {
    w.sigma_Flim = Str2Float(WordN(line, 3));
  }
}

}  // namespace

std::vector<tWst> ParseWstLines(const std::vector<std::string>& lines) {
  std::vector<tWst> out;
  const size_t n = lines.size();
  size_t i = 0;
  while (i < n) {
    if (UpperCaseAscii(lines[i]).find("WERKSTOFFBEZEICHNUNG") == std::string::npos) {
      ++i;
      continue;
    }
    tWst w;
    w.Name = WordN(lines[i], 3);
    // The line right after the header is not read; from the second line on each line is
    // read for a key, up to and including the first line that holds a '$' (or the last
    // line of the file).
    size_t j = i + 1;
    while (j < n && lines[j].find('$') == std::string::npos && j + 1 < n) {
      ++j;
      ReadKey(lines[j], w);
    }
    out.push_back(std::move(w));
    i = j + 1;
  }
  return out;
}

void ReadWstFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::vector<std::string> lines;
  try {
    lines = ReadLines(file);
  } catch (const EFileError&) {
    throw;
  } catch (const std::exception&) {
    // e.g. a folder of that name: the stream reports it in its own words
    throw EFileError("Cannot read the file \"" + PathString(file) + "\".");
  }
  std::vector<tWst> read = ParseWstLines(lines);
  WstList.insert(WstList.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

const tWst* FindWst(std::string_view aName) {
  std::string key = UpperCaseAscii(aName);
  for (const tWst& w : WstList) {
    if (UpperCaseAscii(w.Name) == key) return &w;
  }
  return nullptr;
}
