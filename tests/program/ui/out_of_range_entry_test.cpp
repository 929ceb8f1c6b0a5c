// A number typed into a design window that a double cannot hold ("1e999", "-1e-400") is no 0: every
// design window refuses it where it is typed, names the field and the text, says that nothing was
// changed, and leaves the design and its input files as they were. A text that is no number at all
// is refused the same way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <ctime>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "app/entryguard.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsste.h"
#include "pgs/ui/pgsform.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/ui/sgsform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"
#include "spgs/ui/spgsunit.h"
#include "support/programstart.h"
#include "support/sharedwindows.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\n";
  return t;
}

// One design window on a design of its own, and what the design gives the rating program.
struct tOpenWindow {
  std::shared_ptr<void> design;
  std::unique_ptr<QMainWindow> window;
  std::function<QLineEdit*(const std::string&)> edit;
  std::function<std::string()> inputFiles;
};

// A gear pair of 23 / 70 teeth sized by K* (module about 3.3 mm).
tOpenWindow PairWindow() {
  auto d = std::make_shared<tSgsDesign>(tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000));
  auto w = std::make_unique<TSgs>(d.get());
  TSgs* p = w.get();
  return {d, std::move(w), [p](const std::string& e) { return p->Edit(e); }, [d] {
            tSgsDesign copy = *d;
            return Joined(SteFileLines(copy));
          }};
}

// Sun 24, planet 24, ring gear -72, 3 planets, a = 48 mm: module 2 mm.
tOpenWindow StageWindow() {
  auto d = std::make_shared<tPgsDesign>(tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000));
  auto w = std::make_unique<TPGS>(d.get());
  TPGS* p = w.get();
  return {d, std::move(w), [p](const std::string& e) { return p->Edit(e); }, [d] { return Joined(SteFileLines(*d)); }};
}

// A stepped planetary set of 25/46/23/-97 teeth; its two input files dated at a fixed time.
tOpenWindow SteppedWindow() {
  constexpr double kDeg = std::numbers::pi / 180;
  auto d = std::make_shared<tSpgsDesign>(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                                         BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39,
                                         1.0, 4780, 450);
  auto w = std::make_unique<TSpgs>(d.get());
  TSpgs* p = w.get();
  return {d, std::move(w), [p](const std::string& e) { return p->Edit(e); }, [d] {
            std::tm fixed{};
            fixed.tm_year = 124;
            fixed.tm_mday = 1;
            const auto files = SpgsSteLines(*d, fixed);
            return Joined(files[0]) + Joined(files[1]);
          }};
}

using OutOfRangeEntry = tProgramAsItStarts;

// The user puts `text` into the edit over its whole text and presses Enter. A text the key filter
// lets through is typed; the filter takes no letter but 'e' and turns a second minus into the
// leading sign, so "-1e-400" and "abc" reach an edit only by pasting them.
void PutAndEnter(QLineEdit* e, const std::string& text) {
  e->setFocus();
  e->selectAll();
  const QString t = QString::fromStdString(text);
  if (text.empty()) {
    QTest::keyClick(e, Qt::Key_Delete);  // the whole text goes
  } else if (text.find('-', 1) == std::string::npos && text.find_first_of("abc") == std::string::npos) {
    QTest::keyClicks(e, t);
  } else {
    e->insert(t);
  }
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();
}

const struct {
  const char* window;
  tOpenWindow (*open)();
  const char* edit;
  const char* field;
} kEdits[] = {
    // Each field named as the window's captions name it.
    {"TSgs", PairWindow, "Edit_x1", "pv shift factor 1"},
    {"TSgs", PairWindow, "Edit_mn", "Normalmodul m_n"},
    {"TSgs", PairWindow, "Edit_b1", "gear 1: face width"},
    {"TSgs", PairWindow, "Edit_T1", "torque gear 1"},
    {"TPGS", StageWindow, "Edit_xZ", "sun: profile shift"},
    {"TPGS", StageWindow, "Edit_mn", "normal module"},
    {"TPGS", StageWindow, "Edit_bZ", "sun: face width"},
    {"TPGS", StageWindow, "Edit_TZ", "Sonne"},
    {"TSpgs", SteppedWindow, "Edit_xZ", "sun - planet: profile shift factor"},
    {"TSpgs", SteppedWindow, "Edit_bZ", "sun - planet: face width"},
    {"TSpgs", SteppedWindow, "Edit_betaZ", "sun - planet: helix angle"},
    {"TSpgs", SteppedWindow, "Edit_TZ", "torque of sun"},
};

// "1e999" (too large) and "-1e-400" (too small) typed into a profile shift, the module, a face
// width and a load of each window: refused with the field and the text, nothing changed.
TEST_F(OutOfRangeEntry, ANumberNoDoubleHoldsIsRefusedWhereItIsTyped) {
  tWindows windows;
  for (const auto& c : kEdits) {
    for (const char* typed : {"1e999", "-1e-400"}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.edit + " = " + typed);
      tOpenWindow w = c.open();
      w.window->show();
      QLineEdit* edit = w.edit(c.edit);
      ASSERT_NE(edit, nullptr);
      const QString shown = edit->text();
      const std::string files = w.inputFiles();
      io.shown.clear();
      PutAndEnter(edit, typed);
      const auto errors = io.Errors();
      ASSERT_EQ(errors.size(), 1u) << edit->text().toStdString();
      EXPECT_EQ(errors[0].rfind(RefusedEntry(c.field, typed), 0), 0u) << errors[0];
      EXPECT_NE(errors[0].find("othing was changed"), std::string::npos) << errors[0];
      EXPECT_EQ(errors[0].find("argest"), std::string::npos) << "no limit is made from a 0: " << errors[0];
      EXPECT_EQ(errors[0].find("mallest"), std::string::npos) << "no limit is made from a 0: " << errors[0];
      EXPECT_EQ(w.inputFiles(), files);
      EXPECT_EQ(edit->text(), shown);
    }
  }
}

// A text that is no number, an empty one included, is no 0 either: refused where it is typed with
// the field and the text, nothing changed, the edit showing again what it showed.
TEST_F(OutOfRangeEntry, ATextThatIsNoNumberIsRefusedWhereItIsTyped) {
  tWindows windows;
  for (const auto& c : kEdits) {
    for (const char* typed : {"abc", "3-", ""}) {
      SCOPED_TRACE(std::string(c.window) + " " + c.edit + " = " + typed);
      tOpenWindow w = c.open();
      w.window->show();
      QLineEdit* edit = w.edit(c.edit);
      const QString shown = edit->text();
      const std::string files = w.inputFiles();
      io.shown.clear();
      PutAndEnter(edit, typed);
      const auto errors = io.Errors();
      ASSERT_EQ(errors.size(), 1u) << edit->text().toStdString();
      EXPECT_EQ(errors[0], RefusedEntry(c.field, typed) + "this is no number. Nothing was changed.");
      EXPECT_EQ(w.inputFiles(), files);
      EXPECT_EQ(edit->text(), shown);
    }
  }
}

}  // namespace
