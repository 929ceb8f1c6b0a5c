// A safety below its minimum is seen: data/Beispiel.ste rates S_H 0.882 / 0.922 against the
// minimum S_Hmin = 1 it gives, and S_F 1.258 for gear 2 against S_Fmin = 1.3. The window shows each
// safety below its minimum red and names it in its rating summary, the rating program's report
// lists them under its warnings, and the result window's line shows their fields red.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/ui/widgets.h"
#include "sgs/sgsdesign.h"
#include "support/sgsexample.h"

using SgsSafetyShortfall = tSgsExampleWindow;

TEST_F(SgsSafetyShortfall, TheFlankSafetiesBelowTheirMinimumAreRed) {
  const tSgsDesign& d = w.Design();
  ASSERT_DOUBLE_EQ(d.S_Hmin, 1.0);
  EXPECT_NEAR(d.S_H.Gear1, 0.882, 5e-4);
  EXPECT_NEAR(d.S_H.Gear2, 0.922, 5e-4);
  // Each safety red exactly when below its minimum (field: its place in the result line).
  struct tCase {
    const char* edit;
    int field;
    bool red;
  } cases[] = {{"Edit_SF1", 1, d.S_F.Gear1 < d.S_Fmin},
               {"Edit_SF2", 2, d.S_F.Gear2 < d.S_Fmin},
               {"Edit_SH1", 3, true},
               {"Edit_SH2", 4, true}};
  std::vector<int> shortFields;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit);
    if (c.red) shortFields.push_back(c.field);
    QLineEdit* e = w.Edit(c.edit);
    EXPECT_EQ(e->property(kShortLook).toBool(), c.red);
    EXPECT_EQ(e->styleSheet().contains(kShortStyle), c.red);
  }
  auto* summary = w.findChild<QLabel*>("Label_SafetyShortfall");
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->isHidden());
  const std::string text = summary->text().toStdString();
  EXPECT_NE(text.find("S_H1 = 0.882 < S_Hmin = 1.000"), std::string::npos) << text;
  EXPECT_NE(text.find("S_H2 = 0.922 < S_Hmin = 1.000"), std::string::npos) << text;
  EXPECT_EQ(text.find("S_F1") != std::string::npos, cases[0].red) << text;
  EXPECT_EQ(text.find("S_F2") != std::string::npos, cases[1].red) << text;
  // The report's warnings, which the window shows beside its results.
  const std::string warned = w.findChild<QLabel*>("Label_STplusWarnings")->text().toStdString();
  EXPECT_NE(warned.find("the flank safety S_H of gear 1 is 0.882, below its minimum S_Hmin = 1.000"), std::string::npos)
      << warned;
  EXPECT_NE(warned.find("the flank safety S_H of gear 2 is 0.922, below its minimum S_Hmin = 1.000"), std::string::npos)
      << warned;

  // A calculation's line in the result window: the short safeties' fields red, nothing else.
  windows.results.ResultMemo->clear();
  w.STplusCalculation();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  const auto lines = windows.results.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(windows.results.MarkedFields(2), shortFields) << lines[2];
  EXPECT_TRUE(windows.results.MarkedFields(1).empty()) << lines[1];  // the header

  // Minimums the safeties reach: nothing is red.
  w.Design().S_Hmin = 0.8;
  w.Design().S_Fmin = 1.0;
  w.ShowDesign();
  EXPECT_FALSE(w.Edit("Edit_SH1")->property(kShortLook).toBool());
  EXPECT_FALSE(w.Edit("Edit_SH1")->styleSheet().contains(kShortStyle));
  EXPECT_TRUE(summary->isHidden());
}
