#include "app/editstate.h"

#include <gtest/gtest.h>

#include "app/entry.h"

namespace {

TEST(EditState, ShownTextIsNoChangeAndTypingIsOne) {
  tEditState s;
  EXPECT_FALSE(s.Changed("Edit_mn"));  // never shown, never typed
  s.Show("Edit_mn", " 2.000000");
  EXPECT_EQ(s.Text("Edit_mn"), " 2.000000");
  EXPECT_FALSE(s.Changed("Edit_mn"));
  s.Type("Edit_mn", " 2.000000");  // the same text typed again is no change
  EXPECT_FALSE(s.Changed("Edit_mn"));
  s.Type("Edit_mn", "2.5");
  EXPECT_TRUE(s.Changed("Edit_mn"));
  EXPECT_EQ(s.ChangedEdits(), std::vector<std::string>{"Edit_mn"});
  s.Type("Edit_mn", " 2.000000");  // typed back to what was shown
  EXPECT_FALSE(s.Changed("Edit_mn"));
}

TEST(EditState, ShowingKeepsWhatTheUserTypedUntilItIsTaken) {
  tEditState s;
  s.Show("Edit_Lh", "20000.00");
  s.Type("Edit_Lh", "12345");
  s.Show("Edit_Lh", "20000.00");  // a refresh after another entry
  EXPECT_EQ(s.Text("Edit_Lh"), "12345");
  EXPECT_TRUE(s.Changed("Edit_Lh"));
  s.Take("Edit_Lh");
  EXPECT_FALSE(s.Changed("Edit_Lh"));
  s.Show("Edit_Lh", "12345.00");  // taken: the design's value is shown again
  EXPECT_EQ(s.Text("Edit_Lh"), "12345.00");
  s.Type("Edit_Lh", "7");
  s.ShowOver("Edit_Lh", "7.00");
  EXPECT_EQ(s.Text("Edit_Lh"), "7.00");
  EXPECT_FALSE(s.Changed("Edit_Lh"));
}

TEST(EditState, RevertGoesBackToWhatWasShown) {
  tEditState s;
  s.Show("Edit_TZ", "500.0000");
  s.Type("Edit_TZ", "abc");
  s.Revert("Edit_TZ");
  EXPECT_EQ(s.Text("Edit_TZ"), "500.0000");
  s.Type("Edit_new", "3");  // an edit that never showed anything
  s.Revert("Edit_new");
  EXPECT_FALSE(s.Has("Edit_new"));
  EXPECT_FALSE(s.Changed("Edit_new"));
}

TEST(EditState, TakeIfChangedReadsOnlyChangedEditsAndTakeAllTakesEverything) {
  tEditState s;
  s.Show("Edit_a", "48.936");
  s.Show("Edit_Lh", "20000.00");
  s.Type("Edit_Lh", "12345");
  double a = 48.935808, life = 0;
  EXPECT_FALSE(TakeIfChanged(s, "Edit_a", [&](const std::string&) { a = 48.936; }));
  EXPECT_TRUE(TakeIfChanged(s, "Edit_Lh", [&](const std::string& t) { life = std::stod(t); }));
  EXPECT_DOUBLE_EQ(a, 48.935808);
  EXPECT_DOUBLE_EQ(life, 12345);
  EXPECT_FALSE(s.Changed("Edit_Lh"));
  s.Type("Edit_a", "50");
  s.TakeAll();
  EXPECT_TRUE(s.ChangedEdits().empty());
}

// A design that keeps its edits' state, and an entry of one of its edits.
struct tDesign {
  tEditState EditTexts;
  double m_n = 2.0;
  int runs = 0;
};

TEST(EditState, AnEditsEntryRunsOnlyWhenTheUserChangedTheEdit) {
  tDesign d;
  d.EditTexts.Show("Edit_mn", " 2.0000");
  auto entry = [&d] {
    return CommitEditEntry<tEntry<tDesign>>(d, "Edit_mn", [](tEntry<tDesign>& e) {
      ++e.design.runs;
      e.design.m_n = std::stod(e.design.EditTexts.Text("Edit_mn"));
      e.design.EditTexts.Show("Edit_mn", "shown " + e.design.EditTexts.Text("Edit_mn"));
    });
  };
  entry();  // left unchanged: nothing happens
  EXPECT_EQ(d.runs, 0);
  EXPECT_DOUBLE_EQ(d.m_n, 2.0);
  d.EditTexts.Type("Edit_mn", "2.5");
  entry();
  EXPECT_EQ(d.runs, 1);
  EXPECT_DOUBLE_EQ(d.m_n, 2.5);
  EXPECT_EQ(d.EditTexts.Text("Edit_mn"), "shown 2.5");  // the entry's own value replaces the typed text
  entry();  // left again without a change
  EXPECT_EQ(d.runs, 1);
  // A refused entry leaves the design, and the typed text, as they were.
  d.EditTexts.Type("Edit_mn", "x");
  EXPECT_ANY_THROW(entry());
  EXPECT_EQ(d.runs, 1);
  EXPECT_TRUE(d.EditTexts.Changed("Edit_mn"));
}

}  // namespace
