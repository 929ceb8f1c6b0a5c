// Reading STplus's result summary into a design by a table of keys.
//
// A kind supplies a table whose rows each say: the summary key (word 1 of a line), the word that
// holds the value (3 or 4), the field that receives it, the edit that shows it and the edit's
// format. One reader walks the lines and the table; a key with several rows sets them all, in table
// order, and a key met on several lines keeps the value of its last line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/summary.h"

// The field a summary word goes into: a number, an integer or a text.
using tSummaryField = std::variant<double*, int*, std::string*>;

// How a word is taken.
enum class tSummaryTake {
  Value,    // a number (Str2Float, 0 when no number), an integer (the integer conversion) or the word as text
  Degrees,  // a number in degrees, held in radians (value / 180 * pi); the edit shows the degrees
  Word,     // an integer field; the edit shows the word as it stands
};

// One row of a kind's table; C is what the kind reads into (its design, or a context around it).
template <class C>
struct tSummaryRow {
  std::string_view key;                   // word 1 of the line, compared exactly
  int word = 3;                           // the word of the value
  tSummaryField (*field)(C&) = nullptr;   // where the value goes (nullptr: nowhere)
  const char* edit = nullptr;             // the edit that shows it (nullptr: none)
  int width = 0, decimals = 0;            // the edit's format w:d (numbers)
  tSummaryTake take = tSummaryTake::Value;
  void (*then)(C&, const tSummaryLine&) = nullptr;  // what the line does besides (after the field)
};

// How an edit of the design is given its text.
using tShowEdit = std::function<void(const char* edit, std::string text)>;

namespace summaryreader_detail {
// Sets the field from word n of the line and returns the edit's text.
std::string Take(const tSummaryField& field, const tSummaryLine& line, int word, tSummaryTake take, int width,
                 int decimals);
}  // namespace summaryreader_detail

// Reads one summary line by the table.
template <class C>
void ReadSummaryLine(C& c, const tSummaryLine& line, const std::vector<tSummaryRow<C>>& table,
                     const tShowEdit& show) {
  const std::string& key = line.Key();
  for (const tSummaryRow<C>& row : table) {
    if (row.key != key) continue;
    if (row.field) {
      std::string text =
          summaryreader_detail::Take(row.field(c), line, row.word, row.take, row.width, row.decimals);
      if (row.edit && show) show(row.edit, std::move(text));
    }
    if (row.then) row.then(c, line);
  }
}

// Reads the lines in order by the table.
template <class C>
void ReadSummary(C& c, const std::vector<std::string>& lines, const std::vector<tSummaryRow<C>>& table,
                 const tShowEdit& show) {
  for (const std::string& text : lines) ReadSummaryLine(c, tSummaryLine(text), table, show);
}
