// A refusal names the field as the window shows it: every edit of the three design windows that
// takes typing, given a text it cannot take, is refused with the field and the text first, never
// with the edit's internal name; integer fields and tool names say what they need once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/ui/pgsform.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/ui/sgsform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsunit.h"
#include "support/programstart.h"
#include "support/sharedwindows.h"

namespace {

using RefusalFieldNames = tProgramAsItStarts;

// A design window on a design of its own, and the read-back that a save or a rating runs first.
struct tWindow {
  std::shared_ptr<void> design;
  std::unique_ptr<QMainWindow> window;
  std::function<void()> readBack;
};

tWindow PairWindow() {
  auto d = std::make_shared<tSgsDesign>(tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000));
  return {d, std::make_unique<TSgs>(d.get()), [d] { SgsInput::ReadBack(*d); }};
}

tWindow StageWindow() {
  auto d = std::make_shared<tPgsDesign>(tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000));
  return {d, std::make_unique<TPGS>(d.get()), [d] { PgsInput::GetFormData(*d); }};
}

tWindow SteppedWindow() {
  constexpr double kDeg = std::numbers::pi / 180;
  auto d = std::make_shared<tSpgsDesign>(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                                         BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39,
                                         1.0, 4780, 450);
  return {d, std::make_unique<TSpgs>(d.get()), [] {}};
}

// The user puts `text` over the edit's whole text (pasted: the key filters take no letter) and
// presses Enter; then the read-back runs as a save would. What was shown, the read-back's refusal
// last.
std::vector<std::string> Refused(tScriptedUserIO& io, tWindow& w, QLineEdit* e, const std::string& text) {
  io.shown.clear();
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  e->insert(QString::fromStdString(text));
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();
  std::vector<std::string> said = io.Errors();
  try {
    w.readBack();
  } catch (const std::exception& error) {
    said.push_back(error.what());
  }
  return said;
}

// The captions a window shows (labels and check boxes), each as a field's name is made of it:
// every line without its unit in brackets and its closing ':', the lines joined by " / ".
std::set<std::string> Captions(const QWidget& window) {
  std::set<std::string> captions;
  auto add = [&](QString text) {
    QStringList parts;
    for (QString line : text.remove('&').split('\n')) {
      line = line.trimmed();
      while (line.endsWith(':') || line.endsWith(']')) {
        if (line.endsWith(':')) line.chop(1);
        else if (line.contains('[')) line = line.left(line.lastIndexOf('['));
        else break;
        line = line.trimmed();
      }
      if (!line.simplified().isEmpty()) parts << line.simplified();
    }
    if (!parts.isEmpty()) captions.insert(parts.join(" / ").toStdString());
  };
  for (const QLabel* l : window.findChildren<QLabel*>()) add(l->text());
  for (const QCheckBox* c : window.findChildren<QCheckBox*>()) add(c->text());
  for (const QGroupBox* g : window.findChildren<QGroupBox*>()) add(g->title());
  return captions;
}

// Every edit that takes typing, given a text that is no number ("abc") and one that is no tool
// name ("a b"): each refusal starts with the field and the text and says that nothing was changed,
// and the field is what the window's captions say: a caption, or a gear's (or mesh's) caption and
// a quantity's joined by ": ".
TEST_F(RefusalFieldNames, EveryRefusalNamesItsFieldByTheCaptionsTheWindowShows) {
  tWindows windows;
  for (tWindow (*open)() : {PairWindow, StageWindow, SteppedWindow}) {
    tWindow w = open();
    w.window->show();
    SCOPED_TRACE(w.window->objectName().toStdString());
    const std::set<std::string> captions = Captions(*w.window);
    int refused = 0;
    for (QLineEdit* e : w.window->findChildren<QLineEdit*>()) {
      if (e->isReadOnly()) continue;
      const std::string name = e->objectName().toStdString();
      const QString shown = e->text();
      for (const std::string text : {"abc", "a b"}) {
        SCOPED_TRACE(name + " = " + text);
        const std::vector<std::string> said = Refused(io, w, e, text);
        for (const std::string& m : said) {
          ++refused;
          const std::size_t at = m.find(" = " + text + ": ");
          ASSERT_NE(at, std::string::npos) << m;
          // Each part of the field's name (a group's, a gear's, a quantity's) is a caption.
          const std::string field = m.substr(0, at);
          std::size_t from = 0;
          for (;;) {
            const std::size_t joint = field.find(": ", from);
            const std::string part = field.substr(from, joint == std::string::npos ? std::string::npos : joint - from);
            EXPECT_TRUE(captions.count(part)) << "no caption \"" << part << "\": " << m;
            if (joint == std::string::npos) break;
            from = joint + 2;
          }
          EXPECT_EQ(m.find("Edit_"), std::string::npos) << m;
          EXPECT_NE(m.find("othing was changed"), std::string::npos) << m;
        }
        // The text the window showed, put back for the next edit's read-back.
        e->setText(shown);
        QTest::keyClick(e, Qt::Key_Return);
        ASSERT_EQ(Refused(io, w, e, shown.toStdString()), std::vector<std::string>{});
      }
    }
    EXPECT_GT(refused, 40);
  }
}

// The names of fields whose captions stand apart from them, in rows and columns of a table: the
// gear's (or mesh's) caption, then the quantity's, as the window shows them.
TEST_F(RefusalFieldNames, AFieldInATableIsNamedByItsGearAndItsQuantity) {
  tWindows windows;
  const struct {
    tWindow (*open)();
    const char* edit;
    const char* says;
  } cases[] = {
      {StageWindow, "Edit_xZ", "sun: profile shift = abc: this is no number. Nothing was changed."},
      {StageWindow, "Edit_xP", "planet: profile shift = abc: this is no number. Nothing was changed."},
      {StageWindow, "Edit_bZ", "sun: face width = abc: this is no number. Nothing was changed."},
      {StageWindow, "Edit_rho_aP0StarP",
       "Pre toothing tool: Planets: Wkz.-Kopfradiusfaktor = abc: this is no number. Nothing was changed."},
      {StageWindow, "Edit_h_fP1StarH",
       "Final toothing tool: Ring gear: Wkz.-Fußhöhenfaktor = abc: this is no number. Nothing was changed."},
      {StageWindow, "Edit_KA13989_PH",
       "planet - ring gear: Anwendungsfaktor = abc: this is no number. Nothing was changed."},
      {PairWindow, "Edit_rho_aP0Star1",
       "Pre toothing tool: gear 1: Wkz.-Kopfradiusfaktor = abc: this is no number. Nothing was changed."},
      {PairWindow, "Edit_pr_tP0_2",
       "Pre toothing tool: gear 2: Protuberanzbetrag = abc: this is no number. Nothing was changed."},
      {SteppedWindow, "Edit_alphanH",
       "planet - ring gear: normal pressure angle = abc: this is no number. Nothing was changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    tWindow w = c.open();
    w.window->show();
    QLineEdit* e = w.window->findChild<QLineEdit*>(c.edit);
    ASSERT_NE(e, nullptr);
    const std::vector<std::string> said = Refused(io, w, e, "abc");
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], c.says);
  }
}

// Integer fields and tool names: the field as the window shows it, the text, and what the field
// needs, said once.
TEST_F(RefusalFieldNames, IntegerFieldsAndToolNamesSayWhatTheyNeedOnce) {
  tWindows windows;
  const struct {
    tWindow (*open)();
    const char* edit;
    const char* text;
    const char* says;
  } cases[] = {
      {StageWindow, "Edit_zP", "2x", "planet: teeth = 2x: this is no integer. Nothing was changed."},
      {StageWindow, "Edit_SRz0", "2x", "Pre toothing tool: Ring gear: Schneidrad Zähnezahl = 2x: this is no integer. Nothing was changed."},
      {StageWindow, "Edit_Wkz0_Bez_P", "a b",
       "Pre toothing tool: Planets: Wkz.-Bezeichnung = a b: A tool name must be one word without blanks. Nothing was changed."},
      {StageWindow, "Edit_Wkz1_Bez_H", "",
       "Final toothing tool: Ring gear: Wkz.-Bezeichnung = : A tool name must be one word without blanks. Nothing was changed."},
      {StageWindow, "Edit_Oeltemperatur", "4-", "Öltemperatur = 4-: this is no number. Nothing was changed."},
      {PairWindow, "Edit_Wkz0_Bez_1", "a b",
       "Pre toothing tool: gear 1: Wkz.-Bezeichnung = a b: A tool name must be one word without blanks. Nothing was changed."},
      {PairWindow, "Edit_Wkz1_Bez_2", "a b",
       "Final toothing tool: gear 2: Wkz.-Bezeichnung = a b: A tool name must be one word without blanks. Nothing was changed."},
      {PairWindow, "Edit_Oeltemperatur", "4-", "Öltemperatur = 4-: this is no number. Nothing was changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
    tWindow w = c.open();
    w.window->show();
    QLineEdit* e = w.window->findChild<QLineEdit*>(c.edit);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Refused(io, w, e, c.text), std::vector<std::string>{c.says});
  }
}

}  // namespace
