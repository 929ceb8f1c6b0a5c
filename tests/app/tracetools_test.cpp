#include "app/tracetools.h"

#include <gtest/gtest.h>

#include "app/numtext.h"

TEST(TraceTools, FixedPrecisionText) {
  struct tCase {
    double x;
    int precision, decimals;
    bool thousands;
    const char* text;
  } cases[] = {
      {1234567.891, 15, 2, true, "1,234,567.89"},
      {-1234.5, 15, 1, true, "-1,234.5"},
      {999.0, 15, 0, true, "999"},
      {1234567.891, 15, 2, false, "1234567.89"},
      {-123456.0, 5, 2, false, "-1.2346E+05"},  // seven characters before the point: exponent form
      {123456789.0, 8, 6, true, "1.2345679E+0008"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedPrecText(c.x, c.precision, c.decimals, c.thousands), c.text) << c.text;
}

TEST(TraceTools, RawConversionAndLocaleConversion) {
  struct tCase {
    const char* text;
    double value;
    size_t errorPos;
  } cases[] = {{" 90 ", 0.0, 4}, {"12e", 0.0, 3}, {"abc", 0.0, 1}, {"", 0.0, 1}, {"-1.5e+3", -1500.0, 0}};
  for (const auto& c : cases) {
    double v = -1;
    size_t e = 99;
    RawVal(c.text, v, e);
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(e, c.errorPos) << c.text;
  }
  EXPECT_EQ(LocaleStrToFloat(" 2,5 "), 2.5);
  EXPECT_THROW(LocaleStrToFloat("2.5"), EConvertError);
}

TEST(TraceTools, AnswersByPosition) {
  EXPECT_EQ(AnswersByPosition("x = ja ja"), (std::vector<std::string>{"Ja", "Ja", "Ja"}));
  EXPECT_EQ(AnswersByPosition("x = nein"), (std::vector<std::string>{"Nein", "Nein", "Nein"}));
  EXPECT_EQ(AnswersByPosition("x = nein ja"), (std::vector<std::string>{"Nein", "Ja", "Nein"}));
}
