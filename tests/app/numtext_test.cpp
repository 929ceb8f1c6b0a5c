/*
 * Tests the conversions between text and numbers: reading with Str2Float, TryValFloat, IsFloat and
 * NumberOutOfRange; writing with FloatToStrW, IntToStrW, NumberForMessage and ExactNumberText;
 * rounding, ASCII case change, word picking, and integer reading that throws EConvertError. The
 * parameterised NumberText suite runs every case twice: once in the "C" locale and once under
 * de_DE.UTF-8, whose decimal mark is a comma. The expectations are the same both times, so the
 * results must not follow the locale. TearDown puts "C" back, so the next test starts clean. The
 * NumberTextPlain tests run only once.
 */
#include "app/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One reading case: the text, whether TryValFloat accepts it, and the value both functions give,
// which is 0 when the text is no number.
struct tFloatCase {
  const char* text;
  bool isNumber;
  double value;
};

// The cases accept a leading blank. They refuse a trailing blank or "\r", a comma, a hex prefix, a
// doubled sign and an overflowing exponent such as "1e999".
const tFloatCase kFloatCases[] = {
    {"1.5e2", true, 150.0},  {" 90", true, 90.0},     {" 90 ", false, 0.0},  {"1,5", false, 0.0},
    {"", false, 0.0},        {"%", false, 0.0},       {"-2.25", true, -2.25}, {"+3", true, 3.0},
    {".5", true, 0.5},       {"5.", true, 5.0},       {"1E3", true, 1000.0}, {"1e-3", true, 0.001},
    {"1e", false, 0.0},      {"e5", false, 0.0},      {"-", false, 0.0},     {"2.5\r", false, 0.0},
    {"1e999", false, 0.0},   {"0x10", false, 0.0},    {"--1", false, 0.0},   {"12a", false, 0.0},
};

class NumberText : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    const char* loc = GetParam();
    // An empty parameter keeps the current locale. Any other one must exist, or the assertion
    // stops the test.
    if (*loc) {
      const char* r = std::setlocale(LC_ALL, loc);
      ASSERT_NE(r, nullptr) << "locale " << loc << " is not installed (scripts/deps.sh makes it)";
    }
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(NumberText, Str2FloatAndTryValFloat) {
  for (const auto& c : kFloatCases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Str2Float(c.text), c.value);
    // The sentinel -777 shows whether TryValFloat left its output alone on a refused text.
    double x = -777.0;
    EXPECT_EQ(TryValFloat(c.text, x), c.isNumber);
    if (c.isNumber) {
      EXPECT_DOUBLE_EQ(x, c.value);
    } else {
      EXPECT_EQ(x, -777.0) << "x must stay untouched";
    }
  }
}

// Written as a number, but beyond what a double holds: the texts Str2Float reads as 0 that a
// caller may refuse instead.
TEST_P(NumberText, NumberOutOfRange) {
  // True only for well-formed numbers that overflow or underflow a double, with an optional
  // leading blank and sign. "1e999x" and "1,5e999" are no numbers at all, so they give false.
  for (const char* s : {"1e999", "-1e999", "1e-400", " +2.5e400"}) EXPECT_TRUE(NumberOutOfRange(s)) << s;
  for (const char* s : {"1e308", "1e-300", "1e999x", "1,5e999", "abc", ""}) EXPECT_FALSE(NumberOutOfRange(s)) << s;
}

TEST_P(NumberText, FloatToStrW) {
  struct C {
    double x;
    int w, d;
    const char* out;
  } cases[] = {
      {3.14159, 8, 3, "   3.142"}, {-2.0, 6, 2, " -2.00"},   {123.678, 3, 1, "123.7"}, {0.0, 5, 3, "0.000"},
      {-0.0004, 7, 3, "  0.000"},  {-0.0, 4, 1, " 0.0"},     {2.5, 1, 0, "2"},         {3.5, 1, 0, "4"},
      {1e6, 12, 2, "  1000000.00"}, {0.125, 0, 2, "0.12"},  {-1.0005, 0, 1, "-1.0"},  {20.0, 10, 4, "   20.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(FloatToStrW(c.x, c.w, c.d), c.out);
  }
}

// A value that is not finite never becomes a believable number: the text is refused with an
// error naming the value, and a message text names it as it is.
TEST_P(NumberText, NonFiniteValueIsRefusedNotWrittenAsZero) {
  const double inf = std::numeric_limits<double>::infinity();
  struct C {
    double x;
    const char* name;
  } cases[] = {{std::nan(""), "NaN"}, {-std::nan(""), "NaN"}, {inf, "+infinity"}, {-inf, "-infinity"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)FloatToStrW(c.x, 6, 2);
      ADD_FAILURE() << "a non-finite value was turned into a number text";
    } catch (const ENonFiniteError& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
    // NonFiniteName names NaN and the two infinities; for a finite value it returns "".
    EXPECT_EQ(NonFiniteName(c.x), c.name);
    EXPECT_EQ(NumberForMessage(c.x, 3), c.name);
  }
  EXPECT_EQ(NonFiniteName(1.5), "");
  EXPECT_EQ(NumberForMessage(-1.25, 3), "-1.250");
}

// A number in a message shows what the message says of it: a value other than 0 never reads as 0,
// a huge one is not hundreds of digits, and a value held against its limit reads apart from it.
TEST_P(NumberText, NumberForMessageShowsWhatTheMessageSays) {
  const struct {
    double x;
    int decimals;
    const char* text;
  } single[] = {
      {-1.25, 3, "-1.250"},      {0.0, 4, "0.0000"},           {-3e-8, 4, "-0.00000003"},
      {-3.25e-5, 4, "-0.00003"}, {4e-13, 4, "4e-13"},          {-2.5e-300, 6, "-2.5e-300"},
      {1e300, 4, "1e300"},       {-2.5e18, 6, "-2.5e18"},      {123456789012345.0, 2, "123456789012345.00"},
      {1e15, 0, "1e15"},         {std::numeric_limits<double>::max(), 0, "1.79769e308"},
      {6680979940.3264, 4, "6680979940.3264"},
  };
  // A small value other than 0 gets extra digits instead of reading as 0: -3e-8 with 4 decimals
  // gives "-0.00000003". Very small and very large values switch to an exponent, as in "4e-13",
  // "1e300" and "1.79769e308".
  for (const auto& c : single) EXPECT_EQ(NumberForMessage(c.x, c.decimals), c.text) << c.text;
  const struct {
    double x, other;
    int decimals;
    const char* text;
  } pairs[] = {
      {1.09999, 1.1, 3, "1.09999"}, {1.1, 1.09999, 3, "1.10000"}, {95.00004, 95.00001, 4, "95.00004"},
      {1.5, 0.5, 4, "1.5000"},      {2.0, 2.0, 4, "2.0000"},     {-3e-8, 0.0, 4, "-0.00000003"},
      {1e300, 1.0000001e300, 4, "1e300"}, {1.0000001e300, 1e300, 4, "1.0000001e300"},
  };
  // The third argument is the value that x is set against. When the two would look the same at the
  // given decimals, more digits are shown: 1.09999 against 1.1 at 3 decimals gives "1.09999", and
  // 1.1 against 1.09999 gives "1.10000". Equal values, or values already apart at those decimals,
  // keep the plain decimals.
  for (const auto& c : pairs) EXPECT_EQ(NumberForMessage(c.x, c.decimals, c.other), c.text) << c.text;
  // The exact text reads back as the very same number.
  for (double x : {0.1, -2.191713, 1e300, 4e-13, 1.0 / 3, -0.0})
    EXPECT_EQ(Str2Float(ExactNumberText(x)), x) << ExactNumberText(x);
}

// The empty string makes SetUp leave the locale alone, so that run uses "C".
INSTANTIATE_TEST_SUITE_P(Locales, NumberText, ::testing::Values("", "de_DE.UTF-8"));

// Only a-z and A-Z change case, whatever the locale says of the other bytes.
TEST_P(NumberText, AsciiCase) {
  // The bytes 0xE4 and 0xC4 pass through unchanged in both directions.
  EXPECT_EQ(UpperCaseAscii("a\xE4z Ende_1"), "A\xE4Z ENDE_1");
  EXPECT_EQ(LowerCaseAscii("A\xC4Z cd25"), "a\xC4z cd25");
}

TEST(NumberTextPlain, IsFloat) {
  struct C {
    const char* s;
    bool r;
  } cases[] = {{"e", false}, {"", false}, {"1e-3", true}, {"1,5", true}, {"1 5", false},
               {" 1", false}, {"1-2", true}, {"ee", true},  {"1E3", false}, {"a", false}};
  // Per these cases, "1,5", "1-2" and "ee" are accepted, while "e", "1E3", " 1" and "1 5" are
  // refused.
  for (const auto& c : cases) EXPECT_EQ(IsFloat(c.s), c.r) << c.s;
}

TEST(NumberTextPlain, IntToStrW) {
  EXPECT_EQ(IntToStrW(7, 3), "  7");
  EXPECT_EQ(IntToStrW(1234, 3), "1234");
  EXPECT_EQ(IntToStrW(-5, 4), "  -5");
  EXPECT_EQ(IntToStrW(0, 0), "0");
}

TEST(NumberTextPlain, RoundHalfEven) {
  // Halves go to the even integer (36.5 gives 36, 37.5 gives 38, -2.5 gives -2); anything past a
  // half rounds away from zero.
  EXPECT_EQ(RoundHalfEven(36.5), 36);
  EXPECT_EQ(RoundHalfEven(37.5), 38);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(2.51), 3);
  EXPECT_EQ(RoundHalfEven(-2.51), -3);
}

TEST(NumberTextPlain, Get3Ints) {
  int a = 0, b = 0, c = 0;
  Get3Ints("ZAEHNEZAHL = 17 -53 99", a, b, c);
  EXPECT_EQ(a, 17);
  EXPECT_EQ(b, -53);
  EXPECT_EQ(c, 99);
  try {
    // With only two numbers the third is missing, and the error quotes it as the empty text.
    Get3Ints("ZAEHNEZAHL = 17 -53", a, b, c);
    FAIL() << "expected the conversion error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"\" is an invalid integer");
  }
  // A decimal value is no integer, so it throws.
  EXPECT_THROW(Get2Ints("ZAEHNEZAHL = 17.5 3", a, b), EConvertError);
  try {
    Get2Ints("ZAEHNEZAHL = 17x 3", a, b);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"17x\" is an invalid integer");
  }
  Get2Ints("ZAEHNEZAHL = 20 40", a, b);
  EXPECT_EQ(a, 20);
  EXPECT_EQ(b, 40);
}

TEST(NumberTextPlain, Get3Floats) {
  double a = 9, b = 9, c = 9;
  // "1,5" is read as 1.5. Given "-1.5", the expected values are 1.5 for a and 0 for the two
  // missing values.
  Get3Floats("a 1,5 x 2.25 y 3", a, b, c);
  EXPECT_DOUBLE_EQ(a, 1.5);
  EXPECT_DOUBLE_EQ(b, 2.25);
  EXPECT_DOUBLE_EQ(c, 3.0);
  Get3Floats("-1.5", a, b, c);
  EXPECT_DOUBLE_EQ(a, 1.5);
  EXPECT_DOUBLE_EQ(b, 0.0);
  EXPECT_DOUBLE_EQ(c, 0.0);
}

TEST(NumberTextPlain, Words) {
  EXPECT_EQ(FirstWord("KEY = 1"), "KEY");
  // A leading blank makes the first word empty.
  EXPECT_EQ(FirstWord(" KEY"), "");
  EXPECT_EQ(FirstWord("KEY"), "KEY");
  const std::string line = "Normalmodul = 2.5 3.0";
  EXPECT_EQ(WordN(line, 1), "Normalmodul");
  EXPECT_EQ(WordN(line, 2), "=");
  EXPECT_EQ(WordN(line, 3), "2.5");
  EXPECT_EQ(WordN(line, 4), "3.0");
  EXPECT_EQ(WordN(line, 5), "");
  EXPECT_EQ(WordN("KEY=1 2", 1), "KEY=1");
  EXPECT_EQ(WordN("KEY=1 2", 2), "2");
  // Runs of blanks count as one separator, and a tab stays inside its word.
  EXPECT_EQ(WordN("   a    b\tc  ", 2), "b\tc");
  EXPECT_EQ(WordN("", 1), "");
}

TEST(NumberTextPlain, StrToInt) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("+7"), 7);
  try {
    StrToInt("4.5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "\"4.5\" is an invalid integer");
  }
  EXPECT_THROW(StrToInt(""), EConvertError);
  // A value beyond the int range throws as well.
  EXPECT_THROW(StrToInt("99999999999"), EConvertError);
  // One sign at most.
  for (const char* t : {"+-5", "-+5", "--5", "++5", "+", "-"}) EXPECT_THROW(StrToInt(t), EConvertError) << t;
}

}  // namespace
