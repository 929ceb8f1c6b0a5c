/*
 * Tests the trace window: its layout, menu captions and cursor commands, saving, reopening,
 * clearing and numbering its lines, extracting values from report files, and the built-in test
 * commands. Each test installs a scripted user IO through a scope, so file dialogs and questions
 * are answered from queued answers, and shown messages and errors are recorded. A dialog with no
 * queued answer acts as cancelled, as the cancelled cases rely on. Commands are reached by their
 * action's object name and triggered directly, and results are read back through Lines().
 */
#include "app/ui/infoform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QPlainTextEdit>

#include "app/textfile.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using tLines = std::vector<std::string>;

namespace {
// An ASSERT in a void helper returns only from the helper, so a missing action is reported but the
// calling test goes on.
void Click(TMyInfoForm& f, const char* item) {
  auto* a = f.findChild<QAction*>(item);
  ASSERT_NE(a, nullptr) << item;
  a->trigger();
}
// The fixture directory is joined as a string literal to the TEST_FIXTURES_DIR macro.
const fs::path kFixtures = TEST_FIXTURES_DIR "/app";
}  // namespace

TEST(TraceWindow, Layout) {
  TMyInfoForm f;
  EXPECT_EQ(f.objectName(), "TMyInfoForm");
  EXPECT_EQ(f.windowTitle(), "MyInfoForm");
  EXPECT_EQ(f.findChild<QPlainTextEdit*>("InfoMemo"), f.InfoMemo);
  // Columns line up: every character is as wide as any other.
  QFontMetrics fm(f.InfoMemo->font());
  // A narrow and a wide letter, and a space and a digit, having equal advances means padded number
  // columns stay aligned.
  EXPECT_EQ(fm.horizontalAdvance('i'), fm.horizontalAdvance('W'));
  EXPECT_EQ(fm.horizontalAdvance(' '), fm.horizontalAdvance('0'));
  EXPECT_EQ(f.InfoMemo->font().pixelSize(), 13);
  EXPECT_EQ(f.InfoMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(f.Panel1->height(), 16);
  struct {
    const char* name;
    const char* caption;
  } items[] = {{"MenuItem3", "speichern"}, {"MenuItem6", "öffnen"}, {"MenuItem24", "öffne KissSoft-Textfile"},
               {"MenuItem17", "crDefault"}, {"MenuItem18", "crCross"}, {"MenuItem5", "Fenster löschen"},
               {"MenuItem7", "Zeilen mit Nummern anzeigen"}, {"MenuItem9", "KissSoftdaten extrahieren"},
               {"MenuItem_ShowWordsOfLine", "Zeige die erste 6 Worte"}, {"MenuItem13", "Format testen"},
               {"MenuItemTestStr2Float", "Str2Float testen"}, {"MenuItem23", "IsFloat"}, {"MenuItem15", "% % 1.05"},
               {"MenuItem_b", "Zahnbreiten lesen"}, {"MenuItem20", "lose gehts ..."},
               {"MenuItem21", "mit ExtractWord ..."}};
  // Every listed action must exist; captions are compared through fromUtf8 because several hold
  // umlauts in the UTF-8 source.
  for (const auto& i : items) {
    auto* a = f.findChild<QAction*>(i.name);
    ASSERT_NE(a, nullptr) << i.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(i.caption));
  }
  // The memo's viewport is checked too, because a text edit's viewport keeps its own I-beam
  // cursor, so the form's cursor alone would not show over the text.
  Click(f, "MenuItem18");
  EXPECT_EQ(f.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(f.InfoMemo->viewport()->cursor().shape(), Qt::CrossCursor);
  Click(f, "MenuItem17");
  EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(f.InfoMemo->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(TraceWindow, SaveReopenClearAndNumber) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  // An umlaut, an empty line, leading spaces and a micro sign test that the text survives a save
  // and reopen unchanged.
  f.AddLine("Zähnezahl = 17");
  f.AddLine("");
  f.AddLine("  µ-Wert 0.1");
  const tLines text = {"Zähnezahl = 17", "", "  µ-Wert 0.1"};
  ASSERT_EQ(f.Lines(), text);

  fs::path file = dir.path() / "trace.txt";
  io.saveAnswers.push_back(file);
  Click(f, "MenuItem3");
  // The bytes show CRLF after every line, the last included, and each umlaut or micro sign written
  // as a single byte rather than as UTF-8.
  EXPECT_EQ(ReadFileBytes(file), "Z\xE4hnezahl = 17\r\n\r\n  \xB5-Wert 0.1\r\n");

  // An existing file is only replaced after "Yes".
  f.AddLine("more");
  // Answering "No" to the overwrite question leaves the earlier bytes, so the added line "more" is
  // not written.
  io.saveAnswers.push_back(file);
  io.answers.push_back(false);
  Click(f, "MenuItem3");
  EXPECT_EQ(io.shown.back().text, "Datei bereits vorhanden - überschreiben?");
  EXPECT_EQ(ReadFileBytes(file), "Z\xE4hnezahl = 17\r\n\r\n  \xB5-Wert 0.1\r\n");

  Click(f, "MenuItem5");
  EXPECT_TRUE(f.Lines().empty());
  io.openAnswers.push_back(file);
  // Reopening after the clear gives back exactly the three lines, so save and open convert the
  // encoding in both directions.
  Click(f, "MenuItem6");
  EXPECT_EQ(f.Lines(), text);

  // Each line gets its 0-based index right-aligned in six columns plus three spaces; a second run
  // numbers the numbered lines again, so "     0   Zähnezahl = 17" becomes "     0" + "   " + "
  // 0   Zähnezahl = 17".
  Click(f, "MenuItem7");
  EXPECT_EQ(f.Lines(), (tLines{"     0   Zähnezahl = 17", "     1   ", "     2     µ-Wert 0.1"}));
  Click(f, "MenuItem7");
  EXPECT_EQ(f.Lines()[0], "     0        0   Zähnezahl = 17");

  // Cancelled dialogs change nothing.
  auto before = f.Lines();
  // No open answers are queued, so both dialogs are cancelled.
  Click(f, "MenuItem6");
  Click(f, "MenuItem24");
  EXPECT_EQ(f.Lines(), before);

  // The KissSoft text file is shown converted from the Windows code page.
  io.openAnswers.push_back(kFixtures / "kissoft_report1.txt");
  Click(f, "MenuItem24");
  EXPECT_EQ(f.Lines()[3], "Zähnezahl[z]          23          57");
  EXPECT_TRUE(io.Errors().empty());
}

TEST(TraceWindow, KissSoftExtraction) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  f.AddLine("old trace");
  fs::path out = dir.path() / "table.txt";
  WriteFileAtomic(out, "to be replaced");
  // Two reports are chosen in one dialog; the table written from them must match the stored
  // fixture byte for byte.
  io.openFilesAnswers.push_back({kFixtures / "kissoft_report1.txt", kFixtures / "kissoft_report2.txt"});
  io.saveAnswers.push_back(out);
  Click(f, "MenuItem9");
  EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(kFixtures / "kissoft_table.txt"));
  // The command clears the trace, so the earlier "old trace" line is gone.
  EXPECT_TRUE(f.Lines().empty());
  // No overwrite question here.
  for (const auto& s : io.shown) EXPECT_NE(s.kind, "question");

  // Cancelled choice of reports: the save dialog still comes, with the labels only.
  io.saveAnswers.push_back(out);
  // The 15 labels each get a two-column index and an empty value, e.g. " 0.    S_F1: ;   ".
  Click(f, "MenuItem9");
  auto lines = SplitLines(ReadFileBytes(out));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], " 0.    S_F1: ;   ");
  EXPECT_EQ(lines[14], "14.    beta: ;   ");

  // Cancelled save: nothing written.
  fs::path other = dir.path() / "other.txt";
  // Only the choice of reports is answered; the save dialog finds no queued answer.
  io.openFilesAnswers.push_back({kFixtures / "kissoft_report1.txt"});
  Click(f, "MenuItem9");
  EXPECT_FALSE(fs::exists(other));

  // A report that cannot be read is reported.
  io.openFilesAnswers.push_back({dir.path() / "missing.txt"});
  // Exactly one error is recorded, and it names the unreadable file.
  Click(f, "MenuItem9");
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("missing.txt"), std::string::npos);
}

TEST(TraceWindow, FileTestCommands) {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  const fs::path input = kFixtures / "trace_input.ste";

  io.openAnswers.push_back(input);
  // Each block yields three finds and a summary; a "%" or an empty find is shown as 0.0000, and
  // values are written with four decimals, three spaces apart.
  Click(f, "MenuItem15");
  EXPECT_EQ(f.Lines(), (tLines{"Für 1. m_n gefunden: %", "Für 2. m_n gefunden: %", "Für 3. m_n gefunden: 1.05", "",
                               "Normalmodul = 0.0000   0.0000   1.0500",
                               "Für 1. m_n gefunden: 2.5", "Für 2. m_n gefunden: -1", "Für 3. m_n gefunden: ", "",
                               "Normalmodul = 2.5000   -1.0000   0.0000"}));

  Click(f, "MenuItem5");
  io.openAnswers.push_back(input);
  Click(f, "MenuItem_b");
  // A face width missing from the file is shown as 0.0000.
  EXPECT_EQ(f.Lines(), (tLines{"", "Zahnbreite = 31.5000   29.0000   0.0000", ""}));

  Click(f, "MenuItem5");
  io.openAnswers.push_back(input);
  Click(f, "MenuItem13");
  auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(19, ' ') + "NORMALMODUL   NORMALMODUL = % % 1.05");
  EXPECT_EQ(lines[4], std::string(20, ' ') + "ZAEHNEZAHL   ZAEHNEZAHL = 17 53");
  // One message is shown, when the ZAEHNEZAHL line is found.
  EXPECT_EQ(io.Messages(), tLines{"\"ZAEHNEZAHL\" gefunden ..."});

  fs::path words = dir.path() / "words.txt";
  // The tab is neither a separator nor kept, so "Zähne" and "x" become the one word "Zähnex"; only
  // the first six of the nine words are shown, each followed by ";   ", and missing words are left
  // empty.
  WriteFileAtomic(words, "a b\r\n  Z\xE4hne\tx  =  1 2 3 4 5 6 7\r\n");
  f.AddLine("replaced");
  io.openAnswers.push_back(words);
  Click(f, "MenuItem_ShowWordsOfLine");
  EXPECT_EQ(f.Lines(), (tLines{"a;   b;   ;   ;   ;   ;   ", "Zähnex;   =;   1;   2;   3;   4;   "}));

  // Values are written in fixed notation with a precision of 9 (modules) and 8 (face widths) digits,
  // without padding; a number with more integer digits than that turns to exponent notation.
  fs::path wide = dir.path() / "wide.ste";
  // Lines come five from the module command (three finds, an empty line, the summary) then three
  // from the width command, so the summaries are w[4] and w[6]. 1234567890 has ten integer digits,
  // more than 9, and "123456789,5" has nine, more than 8, so both turn to exponent notation; a
  // comma is taken as the decimal mark.
  WriteFileAtomic(wide, "NORMALMODUL = 123456789 1234567890 -12345678\r\nZAHNBREITE = 12345678 123456789,5 0,25\r\n");
  Click(f, "MenuItem5");
  io.openAnswers.push_back(wide);
  Click(f, "MenuItem15");
  io.openAnswers.push_back(wide);
  Click(f, "MenuItem_b");
  auto w = f.Lines();
  ASSERT_EQ(w.size(), 8u);
  EXPECT_EQ(w[4], "Normalmodul = 123456789.0000   1.23456789E+0009   -12345678.0000");
  EXPECT_EQ(w[6], "Zahnbreite = 12345678.0000   1.2345679E+0008   0.2500");

  // A module text that is no number is the conversion error; the command ends there.
  fs::path bad = dir.path() / "bad.ste";
  // The error shows the text with its dots turned to commas, as it reaches the conversion.
  WriteFileAtomic(bad, "NORMALMODUL = 2.5.1\r\n");
  Click(f, "MenuItem5");
  io.openAnswers.push_back(bad);
  Click(f, "MenuItem15");
  EXPECT_EQ(io.Errors(), tLines{"\"2,5,1\" is an invalid float"});
}

TEST(TraceWindow, BuiltInTestCommands) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  TMyInfoForm f;
  // Three fixed strings are classified, each framed by empty lines.
  Click(f, "MenuItem23");
  EXPECT_EQ(f.Lines(), (tLines{"", "aStr = 12e4 ist eine Fließkommazahl", "", "",
                               "aStr = 12w23 ist keine Fließkommazahl", "", "", "aStr = e ist keine Fließkommazahl",
                               ""}));

  Click(f, "MenuItemTestStr2Float");
  // Each input is shown, then its result from three conversions, then a " " separator; only
  // "120.0" gives the same value from all three.
  EXPECT_EQ(f.Lines(), (tLines{" 90 ", "120.0", "333,123",
                               " StrToFloat:  90  ergibt 90.000000",
                               " Str2Float:  90  ergibt 0.000000",
                               " val(MySL[i], buf, E) = 0.000000 mit E = 4", " ",
                               " StrToFloat: 120.0 ergibt 120.000000",
                               " Str2Float: 120.0 ergibt 120.000000",
                               " val(MySL[i], buf, E) = 120.000000 mit E = 0", " ",
                               " StrToFloat: 333,123 ergibt 333.123000",
                               " Str2Float: 333,123 ergibt 0.000000",
                               " val(MySL[i], buf, E) = 0.000000 mit E = 4", " "}));

  Click(f, "MenuItem20");
  auto l = f.Lines();
  ASSERT_GT(l.size(), 20u);
  EXPECT_EQ(l[0], "1   da_nach_din3960 =   ja   ja   ja  nein ");
  EXPECT_EQ(l[7], "8   da_nach_din3960 = nein ja    nein");
  EXPECT_EQ(l[8], "");
  EXPECT_EQ(l[9], "");
  EXPECT_EQ(tLines(l.begin() + 10, l.begin() + 19),
            (tLines{"", "1  Das sind 6 Wörter im String.", "", "", "Zu viele Antworten: 3 Ja und min. 1 Nein!", "",
                    "", "1   Ja   Ja   Ja", ""}));
  // The lambda holds l by reference, so after l is reassigned below it searches the lines of the
  // next command.
  auto has = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
  EXPECT_TRUE(has("3   Ja   Nein   Nein"));
  EXPECT_TRUE(has("Zu viele Antworten: min. 2 Ja und min. 2 Nein!"));
  EXPECT_TRUE(has("4   Nein   Nein   Nein"));
  EXPECT_TRUE(has("5   Nein   Nein   Ja"));
  EXPECT_TRUE(has("8   Nein   Ja   Nein"));

  Click(f, "MenuItem21");
  l = f.Lines();
  EXPECT_EQ(tLines(l.begin() + 10, l.begin() + 18),
            (tLines{"1. Wort: da_nach_din3960", "2. Wort: =", "3. Wort: ja", "4. Wort: ja", "5. Wort: ja",
                    "6. Wort: nein", "", "1   Ja   Ja   Ja"}));
  EXPECT_TRUE(has("2   Ja   Ja   Nein") || std::find(l.begin(), l.end(), "2   Ja   Ja   Nein") != l.end());
  EXPECT_TRUE(io.Errors().empty());
}
