// Test surroundings of the planetary window tests: the settings point at the shipped materials
// and lubricant files, the materials list holds the shipped materials and the user interface is a
// scripted one, for one scope; and the stage 24 / 24 / -72 at a = 48 mm (module 2) that most
// tests start from.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsform.h"
#include "support/stplusdir.h"

class tPgsUiEnv {
public:
  tPgsUiEnv() : oldWst_(WstList), scope_(io) {
    for (const auto& s : STplusSettings()) old_.push_back(*s.value);
    ClearSTplusSettings();
    STplusWstFile = std::string(TEST_DATA_DIR) + "/STplus.wst";
    STplusOelFile = std::string(TEST_DATA_DIR) + "/STplus.oel";
    WstList.clear();
    ReadWstFile(STplusWstFile);
  }
  ~tPgsUiEnv() {
    size_t i = 0;
    for (const auto& s : STplusSettings()) *s.value = old_[i++];
    WstList = oldWst_;
  }
  tPgsUiEnv(const tPgsUiEnv&) = delete;
  tPgsUiEnv& operator=(const tPgsUiEnv&) = delete;

  tScriptedUserIO io;

private:
  std::vector<std::string> old_;
  std::vector<tWst> oldWst_;
  tUserIOScope scope_;
};

// The same, rating with the project's STplus in a program directory of its own (the working input
// and output files "ste/Pgs.ste" and "sta/Pgs.sta" there), with the result and STplus windows the
// planetary window writes to.
class tPgsRatingEnv : public tPgsUiEnv {
public:
  tPgsRatingEnv() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
    ResultForm = &result;
    STplusForm = &stplus;
  }
  ~tPgsRatingEnv() {
    ResultForm = oldResult_;
    STplusForm = oldSTplus_;
  }

  // The STplus window reads the settings when it is made; the program directory's settings follow.
  TResultForm result;
  TSTplusForm stplus;
  tSTplusDir dir{tSTplusDir::kReal};

private:
  TResultForm* oldResult_ = ResultForm;
  TSTplusForm* oldSTplus_ = STplusForm;
};

// Sun 24, planet 24, ring gear -72 teeth, 3 planets, spur, a = 48 mm, b/d 0.5, T_Z 300 N m,
// n_Z 1000 1/min: module 2 mm, all profile shifts 0.
inline tPgsDesign Stage2448() { return tPgsDesign::CreateByCentreDistance(24, 24, -72, 3, 0.0, 48.0, 0.5, 300, 1000); }

inline std::string Text(const TPGS& w, const std::string& edit) { return w.Edit(edit)->text().toStdString(); }

// Types a text into an edit (replacing its text) and finishes it with Enter.
inline void TypeInto(TPGS& w, const std::string& edit, const std::string& text) {
  QLineEdit* e = w.Edit(edit);
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, QString::fromStdString(text));
  QTest::keyClick(e, Qt::Key_Return);
}
