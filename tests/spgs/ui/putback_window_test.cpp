// Refused entries of the stepped planetary finder and window: the message comes once, the edit
// shows again what it showed, the finder's values and the set stay as they were, the written files
// stay byte for byte, and the same text typed again is refused again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/spgsreference.h"
#include "support/spgsprogram.h"
#include "support/tempdir.h"
#include "support/typing.h"

namespace fs = std::filesystem;

namespace {

// Selects the edit's text, deletes it, types `text` (pasted where the key filter would take a sign
// inside it as a sign of the whole number) and ends the entry with Enter.
void Enter(QLineEdit* e, const std::string& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  if (text.find('-', 1) == std::string::npos)
    QTest::keyClicks(e, QString::fromStdString(text));
  else
    e->insert(QString::fromStdString(text));
  ASSERT_EQ(e->text().toStdString(), text);
  QTest::keyClick(e, Qt::Key_Return);
}

using SpgsPutBack = tSpgsProgramTest;

// "ring to sun" and a tooth-number range typed with a text the finder refuses: one message each
// time the text is typed, none when the edit is left as it shows, and the finder keeps its values.
// A ring-to-sun entry after the refusals is taken by the finder's rule: 8.2 typed there
// is negated, i_ZS = 1 + 1/8.2 = 1.121951.
TEST_F(SpgsPutBack, RefusedFinderEntriesShowAgainWhatTheyShowedAndAreRefusedAgain) {
  TSPGSFinderForm f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  struct tCase {
    QLineEdit* edit;
    const char* text;
    const char* says;
  };
  const tCase cases[] = {
      {f.Edit_iHZsoll, "1e999", "= 1e999: "},
      {f.Edit_iZSsoll, "-1e-400", "= -1e-400: "},
      {f.Edit_zZmax, "", "teeth number of sun max."},
      {f.Edit_iPlanets, "", "number of planets"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit->objectName().toStdString() + " = " + c.text);
    const auto texts = EditTexts(f, true);
    const double ratio = f.data.i_ZSsoll;
    const int zZmax = f.data.zZmax, p = f.data.p;
    io.shown.clear();
    for (std::size_t round = 1; round <= 2; ++round) {
      Enter(c.edit, c.text);
      ASSERT_EQ(io.Errors().size(), round);
      EXPECT_NE(io.Errors().back().find(c.says), std::string::npos) << io.Errors().back();
      EXPECT_EQ(ChangedTexts(texts, EditTexts(f, true)), std::vector<std::string>{});
      EXPECT_EQ(f.data.i_ZSsoll, ratio);
      EXPECT_EQ(f.data.zZmax, zZmax);
      EXPECT_EQ(f.data.p, p);
    }
    // Enter again, and on through the next edit: the edit shows what it showed, nothing is said.
    QTest::keyClick(c.edit, Qt::Key_Return);
    f.Edit_iZSTol->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(io.Errors().size(), 2u);
  }
  Enter(f.Edit_iHZsoll, "8.2");
  EXPECT_EQ(io.Errors().size(), 2u);
  EXPECT_NEAR(f.data.i_ZSsoll, 1 + 1 / 8.2, 1e-12);
  EXPECT_EQ(f.Edit_iZSsoll->text().trimmed().toStdString(), "1.121951");
  EXPECT_EQ(f.Edit_iHZsoll->text().trimmed().toStdString(), "-8.200000");
}

// A face width of 0, an empty one or a negative one, typed into any gear of the stepped window:
// refused at entry with the face-width rule, the edit shows its width again, every gear keeps its
// width, and both files the menu writes stay byte for byte. A width of 25 is taken and written:
// the sun-planet file carries the sun's 25 beside the planet's 31.32.
TEST_F(SpgsPutBack, FaceWidthsNotAboveZeroAreRefusedAndTheFilesStay) {
  tSpgsDesign d = ReferenceSpgsDesign();
  TSpgs w(&d);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  int saved = 0;
  auto files = [&] {
    const fs::path one = dir.path() / ("one" + std::to_string(saved) + ".ste");
    const fs::path two = dir.path() / ("two" + std::to_string(saved++) + ".ste");
    io.clock = std::tm{};
    io.saveAnswers = {one, two};
    w.findChild<QAction*>("MenuItemSteFile")->trigger();
    return std::array<std::string, 2>{ReadFileBytes(one), ReadFileBytes(two)};
  };
  const auto before = files();
  ASSERT_NE(before[0].find("Zahnbreite = 31.320000 31.320000"), std::string::npos);
  const auto texts = EditTexts(w, true);
  for (int g = 0; g < 4; ++g)
    for (const auto& [text, why] : {std::pair{"0", "The face width must be greater than 0"},
                                    std::pair{"", "this is no number. Nothing was changed."},
                                    std::pair{"-5", "The face width must be greater than 0"}}) {
      SCOPED_TRACE(w.Edit_b[g]->objectName().toStdString() + " = \"" + text + "\"");
      io.shown.clear();
      Enter(w.Edit_b[g], text);
      ASSERT_EQ(io.Errors().size(), 1u);
      EXPECT_NE(io.Errors()[0].find(why), std::string::npos) << io.Errors()[0];
      EXPECT_EQ(ChangedTexts(texts, EditTexts(w, true)), std::vector<std::string>{});
      for (const tZahnrad* gear : {&d.Sun, &d.PlanetZ, &d.PlanetH, &d.RingGear}) EXPECT_EQ(gear->b, 31.32);
      EXPECT_EQ(files(), before);
      EXPECT_EQ(io.Errors().size(), 1u);
    }
  io.shown.clear();
  Enter(w.Edit_b[0], "25");
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(d.Sun.b, 25.0);
  const auto after = files();
  EXPECT_NE(after[0].find("Zahnbreite = 25.000000 31.320000"), std::string::npos);
  EXPECT_EQ(after[1], before[1]);
}

}  // namespace
