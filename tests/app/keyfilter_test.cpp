#include "app/keyfilter.h"

#include <gtest/gtest.h>

namespace {

using K = tKeyFilter;

// Keys typed one after the other into a field: the first finds the field's selection, the rest
// go in where the caret then stands.
struct tTypingCase {
  K filter;
  tEntryField before;
  const char* keys;
  tEntryField after;
};

tEntryField Field(const char* text, std::size_t cursor, std::size_t selStart = 0, std::size_t selLength = 0) {
  return {text, cursor, selStart, selLength};
}

const tTypingCase kTyping[] = {
    // The decimal filter on a field without a selection.
    {K::Float, Field("12", 2), ",", Field("12.", 3)},
    {K::Float, Field("1.2", 3), ".", Field("1.2", 3)},
    {K::Float, Field("1e3", 3), "e", Field("1e3", 3)},
    {K::Float, Field("1.5", 3), ",", Field("1.5", 3)},
    {K::Float, Field("1", 1), "Ea", Field("1", 1)},
    {K::Float, Field("+5", 2), "-", Field("-5", 2)},
    {K::Float, Field("-5", 2), "+", Field("5", 1)},
    {K::Float, Field("-5", 0), "+", Field("5", 0)},
    {K::Float, Field("5", 1), "-", Field("5-", 2)},
    {K::Float, Field("5", 0), "-", Field("-5", 1)},
    {K::Float, Field("1e", 2), "-3", Field("1e-3", 4)},
    {K::Float, Field("1e-3", 4), "-", Field("1e-3-", 5)},
    {K::Float, Field("", 0), "2,5", Field("2.5", 3)},
    // A key over a selection that holds the sign is typed as the user sees it: "-0.8304" typed
    // over the whole of "-0.830300" reads -0.8304, not 0.8304.
    {K::Float, Field("-0.830300", 9, 0, 9), "-0.8304", Field("-0.8304", 7)},
    {K::Float, Field("-0.50000", 0, 0, 8), "-0.8", Field("-0.8", 4)},
    {K::Float, Field("-0.5", 4, 0, 4), "+0.5", Field("+0.5", 4)},
    {K::Float, Field("-12.5", 2, 0, 2), "+", Field("+2.5", 1)},
    // A selection that leaves the sign: the sign key still acts on it.
    {K::Float, Field("-12.5", 3, 1, 2), "-", Field("-.5", 1)},
    {K::Float, Field("-12.5", 3, 1, 2), "+", Field(".5", 0)},
    // The windows pad their numbers with leading blanks: a sign key acts on the sign past them,
    // the blanks stay, and the caret stays with the character it stood before.
    {K::Float, Field(" -0.20000", 9), "-", Field(" -0.20000", 9)},
    {K::Float, Field(" -0.20000", 9), "+", Field(" 0.20000", 8)},
    {K::Float, Field("   +1.5", 7), "-", Field("   -1.5", 7)},
    {K::Float, Field("   -1.5", 2), "+", Field("   1.5", 2)},
    {K::Float, Field("   -1.5", 3), "+", Field("   1.5", 3)},
    {K::Float, Field("   -1.5", 4), "+", Field("   1.5", 3)},
    {K::Float, Field(" -2.5e-3", 8), "+", Field(" 2.5e-3", 7)},
    {K::Int, Field("  -12", 5), "+", Field("  12", 4)},
    {K::Int, Field("  12", 4), "-", Field("  12-", 5)},
    // A padded number without a sign takes a sign key where it is typed, as any other key: the
    // entry then refuses " 0.45000-" as no number.
    {K::Float, Field(" 0.45000", 8), "-", Field(" 0.45000-", 9)},
    {K::Float, Field("    ", 4), "-", Field("    -", 5)},
    // A point or an 'e' over the one the text holds replaces it; elsewhere it is refused and the
    // selection stays.
    {K::Float, Field("1.5", 2, 1, 1), ".", Field("1.5", 2)},
    {K::Float, Field("1e3", 2, 1, 1), "e", Field("1e3", 2)},
    {K::Float, Field("1.52", 4, 2, 2), ".", Field("1.52", 4, 2, 2)},
    {K::Float, Field("1.52", 4, 2, 2), "x", Field("1.52", 4, 2, 2)},
    {K::Float, Field("123", 2, 0, 2), "\b", Field("3", 0)},
    {K::Float, Field("123", 2), "\b", Field("13", 1)},
    // The integer filter.
    {K::Int, Field("12", 2), ".,e", Field("12", 2)},
    {K::Int, Field("-12", 3), "-", Field("-12", 3)},
    {K::Int, Field("-12", 3), "+", Field("12", 2)},
    {K::Int, Field("12", 2), "-", Field("12-", 3)},
    {K::Int, Field("", 0), "7", Field("7", 1)},
    {K::Int, Field("-93", 3, 0, 3), "-90", Field("-90", 3)},
    {K::Int, Field("-93", 3, 1, 2), "-", Field("-", 1)},
    // The simpler filters have no sign handling: a sign goes in where it is typed.
    {K::SimpleFloat, Field("-1.5", 4, 0, 4), "-2", Field("-2", 2)},
    {K::SimpleFloat, Field("-1.5", 4), "-", Field("-1.5-", 5)},
    {K::SimpleFloat, Field("1.5", 3), ",e", Field("1.5.e", 5)},
    {K::SimpleFloat, Field("1", 1), "E", Field("1", 1)},
    {K::SimpleInt, Field("-12", 3), "-", Field("-12-", 4)},
    {K::SimpleInt, Field("-93", 3, 0, 3), "-90", Field("-90", 3)},
    {K::SimpleInt, Field("12", 2), ".,e", Field("12", 2)},
};

TEST(KeyFilter, TypingIntoAField) {
  for (const auto& c : kTyping) {
    SCOPED_TRACE("\"" + c.before.text + "\" selected from " + std::to_string(c.before.selStart) + " (" +
                 std::to_string(c.before.selLength) + ") <- \"" + c.keys + "\"");
    tEntryField f = c.before;
    for (const char* k = c.keys; *k; ++k) TypeKey(c.filter, f, *k);
    EXPECT_EQ(f.text, c.after.text);
    EXPECT_EQ(f.cursor, c.after.cursor);
    EXPECT_EQ(f.selStart, c.after.selStart);
    EXPECT_EQ(f.selLength, c.after.selLength);
  }
}

// What the filter leaves of a key: a changed key goes on, a consumed sign does not.
TEST(KeyFilter, KeyLeftOver) {
  tEntryField f = Field("12", 2);
  EXPECT_EQ(FilterKey(K::Float, &f, ','), '.');
  f = Field("-5", 2);
  EXPECT_EQ(FilterKey(K::Float, &f, '-'), '\0');
  EXPECT_EQ(f.text, "-5");
  f = Field("-5", 2, 0, 2);
  EXPECT_EQ(FilterKey(K::Float, &f, '-'), '-');
  EXPECT_EQ(f, Field("", 0));
}

TEST(KeyFilter, NoEntryField) {
  EXPECT_EQ(FilterKey(K::Float, nullptr, ','), '.');
  EXPECT_EQ(FilterKey(K::Int, nullptr, '-'), '-');
  EXPECT_EQ(FilterKey(K::Int, nullptr, '.'), '\0');
}

}  // namespace
