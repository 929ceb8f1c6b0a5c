// The gear-pair window says what an entry changed beyond the field typed: its info line and the
// trace name each value the design changed that the user did not type, old -> new, and warn in red
// of a reserve the entry left negative. The values typed are not named.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "sgs/sgsdesign.h"
#include "support/sgsexample.h"

namespace {

void Type(TSgs& w, const char* edit, const char* text) {
  QLineEdit* e = w.Edit(edit);
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, text);
  QTest::keyClick(e, Qt::Key_Return);
}

std::string InfoLine(TSgs& w) { return w.findChild<QLabel*>("Label_EntryInfo")->text().toStdString(); }

}  // namespace

using SgsEntryChanges = tSgsExampleWindow;

// data/Beispiel.ste, x1 0.45 -> -0.2 -> 0.45. The first entry reduces gear 1's tip until its top
// land reaches s_an* m_n = 0.2 * 3 = 0.6 mm, in steps of 0.05 m_n = 0.15 mm: nine steps take
// 60.8394 mm to 60.8394 - 1.35 = 59.4894 mm, which the way back keeps; gear 2's tool tip radius
// falls to the largest its new addendum allows (0.134), and gear 1's tool root height follows the
// reduced tip (1.25 in the file, 0.7596 at the end). Each is named where it changes; the profile
// shifts typed are not; gear 1's reserve, negative at x1 = -0.2, is a warning in red.
TEST_F(SgsEntryChanges, TheProfileShiftRoundTripNamesTheTipAndTheToolFactors) {
  const tSgsDesign& d = w.Design();
  ASSERT_DOUBLE_EQ(d.Gear1.d_a, 60.8394);
  Type(w, "Edit_x1", "-0.2");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_NEAR(d.Gear1.d_a, 60.8394 - 9 * 0.05 * 3, 1e-9);
  EXPECT_GE(d.Gear1.s_Kn, 0.6);
  const std::string first = InfoLine(w);
  EXPECT_NE(first.find("gear 1: tip diameter 60.8394 → 59.4894 mm (tip reduced: the top land must reach s_an* m_n = "
                       "0.6000 mm)"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("gear 2: pre toothing tool Wkz.-Kopfradiusfaktor 0.2500 → 0.1340"), std::string::npos) << first;
  EXPECT_NE(first.find("gear 2: profile shift 0.3303 → 0.9803"), std::string::npos) << first;
  EXPECT_EQ(first.find("gear 1: profile shift"), std::string::npos) << first;
  // The warning, in red.
  const size_t red = first.find("<span style=\"color:#b00000");
  ASSERT_NE(red, std::string::npos) << first;
  EXPECT_NE(first.find("Warning: gear 1: reserve -", red), std::string::npos) << first;

  Type(w, "Edit_x1", "0.45");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_DOUBLE_EQ(d.Gear1.x, 0.45);
  EXPECT_NEAR(d.Gear1.d_a, 59.4894, 1e-9);
  EXPECT_NEAR(d.Gear1.h_fP0Star, 0.7596, 5e-5);
  EXPECT_NEAR(d.Gear2.rho_aP0Star, 0.134, 5e-5);
  const std::string second = InfoLine(w);
  EXPECT_NE(second.find("gear 1: pre toothing tool Wkz.-Fußhöhenfaktor 1.4096 → 0.7596"), std::string::npos) << second;
  EXPECT_EQ(second.find("profile shift 0.45"), std::string::npos) << second;
  EXPECT_EQ(second.find("Warning"), std::string::npos) << second;

  // The trace holds both entries' lines.
  const auto trace = windows.info.Lines();
  auto traced = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); };
  EXPECT_TRUE(traced("gear 1: tip diameter 60.8394 -> 59.4894 mm (tip reduced: the top land must reach s_an* m_n = "
                     "0.6000 mm)"));
  EXPECT_TRUE(traced("gear 2: pre toothing tool Wkz.-Kopfradiusfaktor 0.2500 -> 0.1340"));
  EXPECT_TRUE(traced("gear 1: pre toothing tool Wkz.-Fußhöhenfaktor 1.4096 -> 0.7596"));
  for (const std::string& line : trace) EXPECT_EQ(line.find("gear 1: profile shift"), std::string::npos) << line;
}
