// The comparison of the values a design window watches before and after an entry.
#include <gtest/gtest.h>

#include "app/valuewatch.h"

namespace {

using tKind = tWatchedValue::tKind;

tWatchedValue Value(const char* name, const char* edit, double v, const char* unit = "mm") {
  return {name, {edit}, v, 4, unit, "", tKind::Value};
}
tWatchedValue Reserve(const char* name, double v) { return {name, {}, v, 4, "mm", "why", tKind::Reserve}; }

}  // namespace

TEST(ValueWatch, NamesWhatChangedBeyondTheEditsTyped) {
  const tWatchedValues before = {Value("gear 1: tip diameter", "Edit_da1", 60.8394),
                                 Value("gear 1: profile shift", "Edit_x1", 0.45, ""),
                                 Value("gear 2: profile shift", "Edit_x2", 0.33, ""),
                                 Value("centre distance", "Edit_a", 100.0)};
  tWatchedValues after = before;
  after[0].value = 59.4894;
  after[0].reason = "tip reduced";
  after[1].value = -0.2;          // typed
  after[2].value = 0.98;          // follows the typed one
  after[3].value = 100.00004;     // no change at four decimals
  const tEntryNotes notes = CompareWatched(before, after, {"Edit_x1"});
  ASSERT_EQ(notes.changes.size(), 2u);
  EXPECT_EQ(ChangeText(notes.changes[0]), "gear 1: tip diameter 60.8394 -> 59.4894 mm (tip reduced)");
  EXPECT_EQ(ChangeText(notes.changes[1], "→"), "gear 2: profile shift 0.3300 → 0.9800");
  EXPECT_TRUE(notes.warnings.empty());
  EXPECT_EQ(NoteLines(notes).size(), 2u);
}

// A reserve is warned of when the entry changed it and left it below 0; one the entry did not
// change, or that only rounds to 0, is not.
TEST(ValueWatch, WarnsOfAReserveLeftNegative) {
  struct tCase {
    double before, after;
    bool warned;
  } cases[] = {{0.1, -0.2, true}, {-0.1, -0.2, true}, {-0.2, -0.2, false}, {0.1, 0.05, false}, {0.1, -0.00004, false}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.after);
    const tEntryNotes n = CompareWatched({Reserve("gear 1: reserve", c.before)}, {Reserve("gear 1: reserve", c.after)}, {});
    EXPECT_TRUE(n.changes.empty());
    ASSERT_EQ(n.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(n.warnings[0], "gear 1: reserve -0.2000 mm: why");
    }
  }
}

TEST(ValueWatch, TakenEditsAreThoseTheEntryTook) {
  tEditState before;
  before.Show("Edit_x1", "0.45");
  before.Show("Edit_b1", "40");
  before.Show("Edit_KA", "1");
  before.Type("Edit_x1", "-0.2");
  before.Type("Edit_b1", "41");
  tEditState after = before;
  after.Take("Edit_x1");
  EXPECT_EQ(TakenEdits(before, after), std::vector<std::string>{"Edit_x1"});
}
