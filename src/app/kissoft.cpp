#include "app/kissoft.h"

#include "app/textfile.h"

std::vector<std::string> KissSoftTable() {
  return {" 0.    S_F1: ;   ", " 1.    S_F2: ;   ", " 2.    S_H1: ;   ", " 3.    S_H2: ;   ",
          " 4.    S_B1: ;   ", " 5.  S_int1: ;   ", " 6.     z_1: ;   ", " 7.     z_2: ;   ",
          " 8.     m_n: ;   ", " 9.       a: ;   ", "10. alpha_n: ;   ", "11. alpha_t: ;   ",
          "12.     b_1: ;   ", "13.     b_2: ;   ", "14.    beta: ;   "};
}

std::vector<std::string> KissSoftWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::string w;
    while (i < line.size() && line[i] != ' ') {
      if (line[i] != '\t') w += line[i];
      ++i;
    }
    words.push_back(std::move(w));
  }
  return words;
}

namespace {

// The report's keys in Windows-1252, as the reports write them.
const std::string kZaehnezahl = Utf8ToWin1252("Zähnezahl[z]");
const std::string kSchraegungswinkel = Utf8ToWin1252("Schrägungswinkel");

}  // namespace

void AddKissSoftReport(std::vector<std::string>& table, std::string_view reportBytes) {
  if (table.size() < 15) table = KissSoftTable();
  for (const auto& line : SplitLines(reportBytes)) {
    auto w = KissSoftWords(line);
    if (w.empty()) continue;
    auto word = [&](size_t n) -> std::string { return n <= w.size() ? w[n - 1] : std::string(); };
    auto add = [&](size_t row, size_t n) { table[row] += word(n) + ";   "; };
    const std::string& first = w[0];
    if (first == "Sicherheit") {
      if (word(2) == "Fuss") {
        add(0, 3);
        add(1, 4);
      } else if (word(2) == "Flanke") {
        add(2, 3);
        add(3, 4);
      } else if (word(2) == "Fressen" && word(3) == "(Blitz-Temperatur)") {
        add(4, 4);
      } else if (word(2) == "Fressen" && word(3) == "(Integral-Temperatur)") {
        add(5, 4);
      }
    } else if (first == kZaehnezahl) {
      add(6, 2);
      add(7, 3);
    } else if (first == "Normalmodul") {
      add(8, 3);
    } else if (first == "Achsabstand") {
      add(9, 3);
    } else if (first == "Eingriffswinkel") {
      if (word(3) == "Normalschnitt") {
        add(10, 5);
      } else if (word(3) == "Teilkreis") {
        add(11, 5);
      }
    } else if (first == "Zahnbreite") {
      add(12, 3);
      add(13, 4);
    } else if (first == kSchraegungswinkel) {
      if (word(3) == "Teilkreis") add(14, 5);
    }
  }
}
