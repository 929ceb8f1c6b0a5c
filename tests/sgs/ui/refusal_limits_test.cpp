// What the gear-pair window says when it refuses an entry, typed through the real edits: the limit
// a refusal names is one the window takes when it is typed back, a typed value however far beyond
// it is answered after few trials of the entry, a huge value is printed readably, and an entry the
// design cannot take (a face width of 0) is refused where it is typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>

#include "app/numtext.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/sgsform.h"
#include "support/refusallimits.h"
#include "support/sharedwindows.h"

namespace {

// The finder's K* pair 17 / 52, beta 12 deg, K* 3.5, b/d 0.6, T1 400 N m, 1500 1/min: sized with
// a = a_d, so its module cannot grow with the centre distance kept ("profile shift factors").
tSgsDesign KStarPair() { return tSgsDesign::CreateByKStar(17, 52, Rad(12), 3.5, 0.6, 400, 1500); }

class SgsRefusalLimits : public ::testing::Test {
protected:
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tWindows windows;
  tSgsDesign design = KStarPair();
  std::unique_ptr<TSgs> w;

  void SetUp() override { Open(); }
  // The window of a new K* pair, `module` the row of ComboBox_mn its module entry keeps: 0
  // "centerdistance", 1 "helix angle", 2 "profile shift factors" (the window's own).
  void Open(int module = 2) {
    w.reset();
    design = KStarPair();
    SgsInput::PickChoice(design, "ComboBox_mn", module);
    w = std::make_unique<TSgs>(&design);
    w->show();
    io.shown.clear();
  }
  std::string Text(const std::string& edit) { return w->Edit(edit)->text().trimmed().toStdString(); }
  // The user selects the edit's text, types over it and presses Enter; the refusal shown, if any.
  std::function<std::string(const std::string&)> Typing(const std::string& edit) {
    return Refusals(io, [this, edit](const std::string& text) {
      QLineEdit* e = w->Edit(edit);
      e->setFocus();
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Delete);
      QTest::keyClicks(e, QString::fromStdString(text));
      QTest::keyClick(e, Qt::Key_Return);
    });
  }
  std::string Enter(const std::string& edit, const std::string& text) { return Typing(edit)(text); }
};

}  // namespace

// The module and the profile shift a refusal names, typed back, are taken; one unit of the last
// decimal beyond them is refused. The module that the K* pair's centre distance allows at all is
// 2 a cos(beta) / ((z1 + z2) cos alpha_t) = m_n / cos(alpha_t) (a = a_d), alpha_t =
// atan(tan 20 / cos 12): the limit the window names lies at or below it, for the gears that module
// builds must exist too.
TEST_F(SgsRefusalLimits, TheNamedLimitIsTakenWhenTypedBack) {
  const double alpha_t = std::atan(std::tan(Rad(20)) / std::cos(Rad(12)));
  const struct {
    const char* edit;
    const char* typed;
    const char* starts;
    const char* sentence;
    int decimals;
    double atMost;
  } cases[] = {
      {"Edit_mn", "5", "Normalmodul m_n = 5: The centre distance ", " The largest module that the gear pair takes is ", 6,
       KStarPair().Gear1.m_n / std::cos(alpha_t)},
      {"Edit_x1", "3", "pv shift factor 1 = 3: ", " The largest x1 that still builds both gears is ", 4, 3},
      {"Edit_x1", "-3", "pv shift factor 1 = -3: ", " The smallest x1 that still builds both gears is ", 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.typed);
    Open();
    const double limit = ExpectNamedLimitTaken(Typing(c.edit), c.typed, c.starts, c.sentence, c.decimals);
    if (std::string(c.sentence).find("largest") != std::string::npos) {
      EXPECT_LE(limit, c.atMost);
    } else {
      EXPECT_LT(limit, c.atMost);
    }
    EXPECT_EQ(std::string(c.edit) == "Edit_mn" ? design.Gear1.m_n : design.Gear1.x, limit);
  }
}

// 1e308 and 1e300 typed where the limit lies near the value the design holds: the limit is found
// after about 130 trials of the entry at most (the search doubles its step outwards, then halves
// it), and every number in the refusal is printed readably, none as hundreds of digits.
TEST_F(SgsRefusalLimits, AValueFarBeyondTheLimitIsAnsweredAfterFewTrials) {
  const struct {
    const char* edit;
    const char* field;
    const char* sentence;
  } edits[] = {{"Edit_x1", "pv shift factor 1", " that still builds both gears is "},
               {"Edit_x2", "pv shift factor 2", " that still builds both gears is "},
               {"Edit_mn", "Normalmodul m_n", " that the gear pair takes is "}};
  for (const auto& e : edits) {
    for (const char* typed : {"1e308", "1e300", "-1e308"}) {
      Open();
      ExpectFewTrials(Typing(e.edit), e.field, typed, e.sentence);
    }
  }
}

// A face width of 0, or none, is refused where it is typed, as in the planetary window (an empty
// text is no number, never a width of 0); the width and its edit stay as they were.
TEST_F(SgsRefusalLimits, AFaceWidthOfZeroOrNoneIsRefused) {
  const struct {
    const char* edit;
    const char* typed;
    const char* refusal;
  } cases[] = {
      {"Edit_b1", "0", "gear 1: face width = 0: The face width must be greater than 0 (0.000000 mm): nothing was changed."},
      {"Edit_b2", "", "gear 2: face width = : this is no number. Nothing was changed."},
      {"Edit_b1", "-3", "gear 1: face width = -3: The face width must be greater than 0 (-3.000000 mm): nothing was changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.typed);
    Open();
    const double b1 = design.Gear1.b, b2 = design.Gear2.b;
    const std::string shown = Text(c.edit);
    EXPECT_EQ(Enter(c.edit, c.typed), c.refusal);
    EXPECT_EQ(design.Gear1.b, b1);
    EXPECT_EQ(design.Gear2.b, b2);
    EXPECT_EQ(Text(c.edit), shown);
  }
  // A width the pair can take is taken.
  EXPECT_EQ(Enter("Edit_b1", "30"), "");
  EXPECT_EQ(design.Gear1.b, 30);
}

// A module too large for the gears to be computed (the largest tip diameter for the minimum tip
// thickness cannot be found) is refused as every entry is: the field and the typed text first,
// that nothing was changed, and the largest module the pair takes; numbers readable.
TEST_F(SgsRefusalLimits, AModuleNoGearCanBeComputedForIsRefusedLikeEveryEntry) {
  Open(0);
  ASSERT_EQ(w->Combo("ComboBox_mn")->currentText(), "centerdistance");
  const double m_n = design.Gear1.m_n;
  const std::string refusal = Enter("Edit_mn", "99999999");
  EXPECT_EQ(refusal.rfind("Normalmodul m_n = 99999999: ", 0), 0u) << refusal;
  EXPECT_NE(refusal.find("Nothing was changed."), std::string::npos) << refusal;
  const double limit = NamedLimit(refusal, " The largest module that the gear pair takes is ");
  EXPECT_GT(limit, m_n);
  EXPECT_EQ(design.Gear1.m_n, m_n);
  EXPECT_EQ(Enter("Edit_mn", FloatToStrW(limit, 0, 6)), "");
  EXPECT_EQ(design.Gear1.m_n, limit);
}


// A module no double can hold a pair's reference centre distance for (1e308) is refused naming the
// centre distance it cannot reach and the largest module the pair takes, but no infinite reference
// centre distance; 1e300 names the reference centre distance as the number it is:
// (17 + 52) 1e300 / (2 cos 12 deg) = 69e300 / 1.9562952 = 3.52708e301 mm.
TEST_F(SgsRefusalLimits, AnInfiniteValueIsNamedAsNoLimit) {
  const std::string huge = Enter("Edit_mn", "1e308");
  EXPECT_EQ(huge.rfind("Normalmodul m_n = 1e308: The centre distance ", 0), 0u) << huge;
  EXPECT_EQ(huge.find("infinity"), std::string::npos) << huge;
  EXPECT_EQ(huge.find("reference centre distance"), std::string::npos) << huge;
  EXPECT_NE(huge.find("cannot be reached by this gear pair: nothing was changed. The largest module"),
            std::string::npos)
      << huge;
  const std::string large = Enter("Edit_mn", "1e300");
  EXPECT_NE(large.find("(reference centre distance 3.52708e301 mm)"), std::string::npos) << large;
}
