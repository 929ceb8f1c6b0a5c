/*
 * Tests the .ste readers that sit below the tool tests. The column readers take words 3 onward of
 * a "Key = v1 v2 v3" line as floats, ints or words, where "%" or a missing word means not given.
 * Number words are checked strictly, with a choice between refusing a bad word and reading it as
 * 0. WalkSteSections runs begin, line and end callbacks for named "$ name" sections until "$
 * Ende", and wraps any read error in an ESteError naming the file, the line and the key.
 * ReadLoadCase reads key/value pairs from one load-spectrum line.
 */
#include "app/stevalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/numtext.h"
#include "app/textfile.h"

namespace {

std::vector<std::string> Lines(const char* text) { return SplitLines(text); }

}  // namespace

// ---- Value columns -----------------------------------------------------------------------------

TEST(SteValues, Floats) {
  struct tCase {
    const char* line;
    double a, b, c;
  } cases[] = {
      {"Zahnbreite = 30.0 %", 30.0, 0.0, 0.0},          // "%": not given
      {"Zahnbreite =", 0.0, 0.0, 0.0},                   // missing words
      {"Zahnbreite   =   -2.5e1   4   7.25", -25.0, 4.0, 7.25},
      {"Zahnbreite = % % %", 0.0, 0.0, 0.0},
      {"Zahnbreite = .5 +2 3.", 0.5, 2.0, 3.0},
  };
  for (const auto& c : cases) {
    // Every output starts at -1, so a reader that left a not-given column untouched would fail;
    // not given must write 0.0.
    double a = -1, b = -1, c3 = -1;
    ReadFloats3(c.line, a, b, c3);
    EXPECT_EQ(a, c.a) << c.line;
    EXPECT_EQ(b, c.b) << c.line;
    EXPECT_EQ(c3, c.c) << c.line;
    double a2 = -1, b2 = -1;
    // ReadFloats2 reads the same first two value columns as ReadFloats3, so the same expected
    // values apply.
    ReadFloats2(c.line, a2, b2);
    EXPECT_EQ(a2, c.a) << c.line;
    EXPECT_EQ(b2, c.b) << c.line;
  }
}

// The words a key that needs a number refuses, as the design windows' readers meet them: each is
// named, and the values read from the same line are not kept. The rating program's reading takes
// each as 0.
TEST(SteValues, WordsThatAreNoNumberAreRefusedAndNamed) {
  // The list mixes comma decimals, hex, nan/inf, an exponent too large for a double, signs or a
  // dot alone, and a word with a tab inside. The tab reaches the reader inside one word, so only
  // blanks split words here.
  const char* const damaged[] = {"3,5abc", "abc", "1e", "nan", "inf", "-inf", "NaN", "1e999", "1.2.3",
                                 "--1",    "0x10", "1\t2", "e5", ".", "+",  "1,5"};
  for (const char* w : damaged) {
    const std::string word = w;
    const std::string quoted = QuoteForMessage(word);
    auto refused = [&](const std::function<void()>& read, const std::string& what) {
      try {
        read();
        ADD_FAILURE() << what << ": no error for " << quoted;
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), quoted + " is no number") << what;
      }
    };
    // The 7/8/9 values are checked after both refusals. Even the valid "30" and "40" before the
    // bad word are not written, so a read commits all columns or none.
    double a = 7, b = 8, c = 9;
    refused([&] { ReadFloats2("Zahnbreite = 30 " + word, a, b); }, "ReadFloats2");
    refused([&] { ReadFloats3("Zahnbreite = 30 40 " + word, a, b, c); }, "ReadFloats3");
    EXPECT_EQ(a, 7) << quoted;
    EXPECT_EQ(b, 8) << quoted;
    EXPECT_EQ(c, 9) << quoted;
    // The same bad word is refused by NumberOr, and by ReadLoadCase with tNoNumber::Refuse.
    // FloatOr, SteWordNumber with Zero, and ReadLoadCase with its default all give 0.0 instead of
    // the 1.0 default.
    refused([&] { NumberOr("Normalmodul = " + word, 3, 1.0); }, "NumberOr");
    refused([&] { ReadLoadCase("Anteil_Drehzahl = 1 Anteil_Drehmoment = " + word, tNoNumber::Refuse); },
            "ReadLoadCase");
    EXPECT_EQ(SteWordNumber(word, 1.0, tNoNumber::Zero), 0.0) << quoted;
    EXPECT_EQ(FloatOr("Normalmodul = " + word, 3, 1.0), 0.0) << quoted;
    EXPECT_EQ(ReadLoadCase("Anteil_Drehmoment = " + word).Anteil_Drehmoment, 0.0) << quoted;
  }
  // Not given is never refused; words after the ones a key needs are not read.
  EXPECT_EQ(NumberOr("Normalmodul = %", 3, 1.0), 1.0);
  EXPECT_EQ(NumberOr("Normalmodul =", 3, 1.0), 1.0);
  // Only word 3 is read, so "abc" in word 4 is never checked.
  EXPECT_EQ(NumberOr("Normalmodul = 2.5 abc", 3, 1.0), 2.5);
  // "%" is not given and gives 0.0; "Foo" is no load-case key, so its "abc" is not refused.
  EXPECT_EQ(ReadLoadCase("Anteil_Drehzahl = % Foo = abc", tNoNumber::Refuse).Anteil_Drehzahl, 0.0);
  // RequireIntWord checks the single word it is pointed at, here word 4: "%" passes, "5a" throws.
  EXPECT_NO_THROW(RequireIntWord("Zaehnezahl = 17 % ", 4));
  EXPECT_THROW(RequireIntWord("Zaehnezahl = 17 5a", 4), EConvertError);
}

TEST(SteValues, Words) {
  // ReadWords3 keeps "%" as the literal word and gives "" for a missing word. ReadWords2 skips the
  // extra blanks after "=" and drops "220", which is word 5.
  std::string s1 = "x", s2 = "x", s3 = "x";
  ReadWords3("Werkstoff = 16MnCr5 %", s1, s2, s3);
  EXPECT_EQ(s1, "16MnCr5");
  EXPECT_EQ(s2, "%");
  EXPECT_EQ(s3, "");
  ReadWords2("Schmierstoff =   ISO VG 220", s1, s2);
  EXPECT_EQ(s1, "ISO");
  EXPECT_EQ(s2, "VG");
}

TEST(SteValues, Ints) {
  // In these cases a not-given integer column does not become 0. Columns 1 and 2 take 7 and column
  // 3 takes 8, while a given value replaces them, as in "6 % 9" giving 6 7 9.
  struct tCase {
    const char* line;
    int a, b, c;
  } cases[] = {
      {"DIN_Qualitaet = 6 % 9", 6, 7, 9},
      {"DIN_Qualitaet =", 7, 7, 8},
      {"DIN_Qualitaet = % % %", 7, 7, 8},
      {"DIN_Qualitaet = -3 +4 10", -3, 4, 10},
  };
  for (const auto& c : cases) {
    int a = 0, b = 0, c3 = 0;
    ReadInts3(c.line, a, b, c3);
    EXPECT_EQ(a, c.a) << c.line;
    EXPECT_EQ(b, c.b) << c.line;
    EXPECT_EQ(c3, c.c) << c.line;
  }
}

TEST(SteValues, IntsThatAreNoIntegerRaiseAndCommitNothing) {
  // An integer word may hold only a sign and digits. A decimal point, an exponent, or a value too
  // large for the int ("99999999999") is refused with the word quoted.
  struct tCase {
    const char* line;
    const char* message;
  } cases[] = {
      {"DIN_Qualitaet = 6 7 x", "\"x\" is an invalid integer"},
      {"DIN_Qualitaet = 6.5 7 8", "\"6.5\" is an invalid integer"},
      {"DIN_Qualitaet = 6 7e1 8", "\"7e1\" is an invalid integer"},
      {"DIN_Qualitaet = 6 99999999999 8", "\"99999999999\" is an invalid integer"},
  };
  for (const auto& c : cases) {
    int a = 1, b = 2, c3 = 3;
    try {
      ReadInts3(c.line, a, b, c3);
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The first case fails only at column 3, yet 1/2/3 survive, so the valid 6 and 7 were not
    // stored either.
    EXPECT_EQ(a, 1) << c.line;
    EXPECT_EQ(b, 2) << c.line;
    EXPECT_EQ(c3, 3) << c.line;
  }
}

TEST(SteValues, FloatOrDefault) {
  // The default comes back only for "%" or a missing word; a word that is no number gives 0.0, not
  // the default.
  EXPECT_EQ(FloatOr("Normalmodul = %", 3, 1.0), 1.0);
  EXPECT_EQ(FloatOr("Normalmodul =", 3, 1.0), 1.0);
  EXPECT_EQ(FloatOr("Normalmodul = abc", 3, 1.0), 0.0);
  EXPECT_EQ(FloatOr("Normalmodul = 2.5", 3, 1.0), 2.5);
}

// ---- Keys and sections -------------------------------------------------------------------------

TEST(SteWalk, KeysAndSectionLines) {
  // SteKey uppercases word 1 and needs it at the line's first character: a leading blank gives "".
  // A line without "=" still yields its first word.
  EXPECT_EQ(SteKey("Normalmodul = 2"), "NORMALMODUL");
  EXPECT_EQ(SteKey(" Benutzertext1 = x"), "");
  EXPECT_EQ(SteKey("Zahnbreite"), "ZAHNBREITE");
  // Section and end lines match the name case-insensitively but need exactly "$", one blank and
  // the name, so an extra blank before or after the name is no match.
  EXPECT_TRUE(IsSectionLine("$ geometrieDATEN", "Geometriedaten"));
  EXPECT_FALSE(IsSectionLine("$ Geometriedaten ", "Geometriedaten"));
  EXPECT_FALSE(IsSectionLine("$  Geometriedaten", "Geometriedaten"));
  EXPECT_TRUE(IsEndLine("$ ende"));
  EXPECT_FALSE(IsEndLine("$Ende"));
  EXPECT_FALSE(IsEndLine("$ Ende "));
}

TEST(SteWalk, SectionsEndAtADollarAndTheWalkAtEnde) {
  // Trace: "$ Anfang" is unknown and skipped. The first Geometriedaten section (begin 1) passes
  // three lines, the empty and indented ones with key "". "a$b" ends it (end 1) without reaching
  // the callback. The header with a trailing blank is skipped. The second section (begin 2) passes
  // "Zahnbreite = 32". "$ Ende" ends it (end 2) and stops the walk, so "33" is never read.
  auto lines = Lines(
      "$ Anfang\n"
      "Normalmodul = 9\n"             // outside any known section: passed over
      "$ GEOMETRIEDATEN\n"
      "Normalmodul = 2\n"
      "\n"
      " Einrueckung = 1\n"
      "Text = a$b\n"                  // holds a '$': ends the section
      "Zahnbreite = 30\n"             // passed over
      "$ geometriedaten \n"           // trailing blank: not a header
      "Zahnbreite = 31\n"
      "$ Geometriedaten\n"            // read a second time
      "Zahnbreite = 32\n"
      "$ Ende\n"
      "$ Geometriedaten\n"
      "Zahnbreite = 33\n");
  std::vector<std::string> seen;
  int begins = 0, ends = 0;
  // Each entry is a name with begin, line and end callbacks; an entry may leave all three null.
  WalkSteSections(lines, {{"Tragfaehigkeit_allgem", nullptr, nullptr, nullptr},
                          {"Geometriedaten", [&] { ++begins; },
                           [&](const std::string& key, const std::string& line) { seen.push_back(key + "|" + line); },
                           [&] { ++ends; }}});
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(ends, 2);
  std::vector<std::string> expected = {"NORMALMODUL|Normalmodul = 2", "|", "| Einrueckung = 1",
                                       "ZAHNBREITE|Zahnbreite = 32"};
  EXPECT_EQ(seen, expected);
}

TEST(SteWalk, MissingEndLineIsAnErrorAfterTheLinesWereSeen) {
  // "$ Ende " with a trailing blank is no end line. The walk reaches the last line, has already
  // passed "Normalmodul = 2" to the callback, and only then throws.
  auto lines = Lines("$ Geometriedaten\nNormalmodul = 2\n$ Ende \n");
  int count = 0;
  try {
    WalkSteSections(lines, {{"Geometriedaten", nullptr, [&](const std::string&, const std::string&) { ++count; },
                             nullptr}},
                    "a.ste");
    FAIL() << "no error";
  } catch (const ESteError& e) {
    EXPECT_STREQ(e.what(), "The file \"a.ste\" ends before the line \"$ Ende\".");
  }
  EXPECT_EQ(count, 1);
  // An empty text is missing its end line too, while a text holding only "$ ende" walks with
  // nothing to do.
  EXPECT_THROW(WalkSteSections({}, {}), ESteError);
  EXPECT_NO_THROW(WalkSteSections(Lines("$ ende\n"), {}));
}

// A value a section cannot read ends the walk naming the file, the line (from 1) and its key; a
// tool section's line is named by its own number, though a name line of another section read it.
TEST(SteWalk, AValueThatCannotBeReadNamesTheLineAndItsKey) {
  const auto lines = Lines(
      "$ Anfang\n"
      "$ Geometriedaten\n"
      "Zaehnezahl = 17 x\n"
      "Werkzeug_Vorverz. = W1 W1\n"
      "$ W1\n"
      "SR_Zaehnezahl = 4o\n"
      "$ Ende\n");
  // The key in the message is written as in the file ("Zaehnezahl"), not in the uppercase form the
  // callback receives, and text lines are counted from 1.
  auto walk = [&](const std::string& file) {
    WalkSteSections(lines, {{"Geometriedaten", nullptr,
                             [&](const std::string& key, const std::string& line) {
                               if (key == "ZAEHNEZAHL") {
                                 (void)StrToInt(WordN(line, 4));
                               } else if (key == "WERKZEUG_VORVERZ.") {
                                 ReadToolBlock(lines, "W1", tToolKind::PreCut);
                               }
                             },
                             nullptr}},
                    file);
  };
  try {
    walk("a.ste");
    FAIL() << "no error";
  } catch (const ESteError& e) {
    EXPECT_STREQ(e.what(), "The file \"a.ste\" cannot be read: line 3, key \"Zaehnezahl\": \"x\" is an invalid integer");
  }
  auto noTooth = lines;
  // With the third text line valid, the error now comes from ReadToolBlock reading the "$ W1"
  // section. It names that section's own line (the sixth), not the name line that called it, and
  // with no file given the message says "The text".
  noTooth[2] = "Zaehnezahl = 17 52";
  try {
    WalkSteSections(noTooth, {{"Geometriedaten", nullptr,
                               [&](const std::string& key, const std::string&) {
                                 if (key == "WERKZEUG_VORVERZ.") ReadToolBlock(noTooth, "W1", tToolKind::PreCut);
                               },
                               nullptr}});
    FAIL() << "no error";
  } catch (const ESteError& e) {
    EXPECT_STREQ(e.what(), "The text cannot be read: line 6, key \"SR_Zaehnezahl\": \"4o\" is an invalid integer");
  }
}

TEST(SteWalk, AToolValueThatIsNoNumberNamesItsOwnLine) {
  const auto lines = Lines(
      "$ Anfang\n"
      "$ Geometriedaten\n"
      "Werkzeug_Vorverz. = W1 W1\n"
      "$ W1\n"
      "Kopfhoehenfaktor        = 1.25\n"
      "Protuberanzbetrag       = 0,2\n"
      "$ Ende\n");
  // The same comma-decimal value is refused with Refuse and read as 0.0 with Zero.
  auto walk = [&](tNoNumber noNumber) {
    WalkSteSections(lines, {{"Geometriedaten", nullptr,
                             [&](const std::string& key, const std::string&) {
                               if (key == "WERKZEUG_VORVERZ.") ReadToolBlock(lines, "W1", tToolKind::PreCut, noNumber);
                             },
                             nullptr}},
                    "w.ste");
  };
  try {
    walk(tNoNumber::Refuse);
    FAIL() << "no error";
  } catch (const ESteError& e) {
    EXPECT_STREQ(e.what(), "The file \"w.ste\" cannot be read: line 6, key \"Protuberanzbetrag\": \"0,2\" is no number");
  }
  EXPECT_NO_THROW(walk(tNoNumber::Zero));
  // Called without a tNoNumber, ReadToolBlock behaves like Zero. The fields are optionals, so a
  // value read as 0 is still present.
  const tToolBlock b = ReadToolBlock(lines, "W1", tToolKind::PreCut);
  ASSERT_TRUE(b.pr_tStar.has_value());
  EXPECT_EQ(b.pr_tStar->value, 0.0);
  EXPECT_EQ(b.h_aStar->value, 1.25);
}

// ---- Load spectrum -----------------------------------------------------------------------------

TEST(SteLoadCase, KeysInAnyOrder) {
  // Pairs may come in any order. LoadCaseMemoLine always writes speed, torque and cycles in that
  // order, with four decimals.
  tLoadCase s = ReadLoadCase("Anteil_Lastspiele = 0.1 Anteil_Drehzahl = 1 Anteil_Drehmoment = 0.8");
  EXPECT_EQ(s.Anteil_Drehzahl, 1.0);
  EXPECT_EQ(s.Anteil_Drehmoment, 0.8);
  EXPECT_EQ(s.Anteil_Lastspiele, 0.1);
  EXPECT_EQ(LoadCaseMemoLine(s), "Anteil_Drehzahl = 1.0000 Anteil_Drehmoment = 0.8000 Anteil_Lastspiele = 0.1000");

  // Keys match in any case and a later pair of the same key wins, so "x" overrides 0.5 with 0.0.
  // "Foo" is ignored.
  tLoadCase t = ReadLoadCase("ANTEIL_DREHZAHL = 0.5 Foo = 3 anteil_drehzahl = x");
  EXPECT_EQ(t.Anteil_Drehzahl, 0.0);  // the last pair names the speed again, with no number
  EXPECT_EQ(t.Anteil_Drehmoment, 0.0);
  EXPECT_EQ(t.Anteil_Lastspiele, 0.0);
  // IsLoadCaseKey expects the uppercase form that SteKey produces.
  EXPECT_TRUE(IsLoadCaseKey("ANTEIL_LASTSPIELE"));
  EXPECT_FALSE(IsLoadCaseKey("Anteil_Lastspiele"));
}
