// Every window and dialog of the program on a 1366x768 laptop screen: on every page no two widgets
// overlap, every caption is whole, and what does not fit can be scrolled to (support/layoutcheck.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "app/stplussettings.h"
#include "app/ui/forms.h"
#include "app/ui/gearsetlist.h"
#include "app/ui/infoform.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/linelistview.h"
#include "app/ui/resultform.h"
#include "app/ui/smallforms.h"
#include "app/ui/stplusform.h"
#include "app/userio.h"
#include "gearmodel/ui/toothinglimitform.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/optiform.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/planetsform.h"
#include "program/ui/appstart.h"
#include "program/ui/mainform.h"
#include "sgs/ui/morewithxform.h"
#include "sgs/ui/optietazform.h"
#include "sgs/ui/sgsdadfform.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "sgs/ui/sgsoptiform.h"
#include "sgs/sgsdesign.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/layoutcheck.h"
#include "support/programstart.h"
#include "support/spgsfinder.h"
#include "support/spgsreference.h"

namespace {

using layoutcheck::CheckWindowLayout;
using layoutcheck::FaultLines;

class WindowLayout : public tProgramAsItStarts {
protected:
  void Expect(QWidget* window, const std::string& name) {
    ASSERT_NE(window, nullptr) << name;
    const std::vector<std::string> faults = CheckWindowLayout(window, name);
    EXPECT_TRUE(faults.empty()) << name << ":" << FaultLines(faults);
    window->hide();
  }
};

TEST_F(WindowLayout, EveryWindowAndDialogFitsALaptopScreen) {
  tApplicationWindows program;
  // The windows with what they show at the start; the finder's list and the dialogs with a design.
  Expect(MainForm, "TMainForm");
  Expect(MyInfoForm, "TMyInfoForm");
  Expect(ResultForm, "TResultForm");
  Expect(STplusForm, "TSTplusForm");
  Expect(KStarSelectorForm, "TKStarSelectorForm");
  Expect(GearsetList, "TGearsetList");
  Expect(staForm, "TstaForm");
  Expect(KissSoftForm, "TKissSoftForm");
  Expect(RgsForm, "TRgsForm");
  Expect(RgsFinderForm, "TRgsFinderForm");
  Expect(Form1, "TForm1");
  Expect(ToothingLimitForm, "TToothingLimitForm");

  Expect(SgsFinderForm, "TSgsFinderForm");
  Expect(Sgs, "TSgs");
  // A gear pair of the finder in its own window, and the dialogs on it.
  tSgsDesign pair = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs sgs(&pair);
  Expect(&sgs, "TSgs (a gear pair)");
  Form_Sgs_da_df->Prepare(pair.Gear1, pair.Gear2, pair.a);
  Expect(Form_Sgs_da_df, "TForm_Sgs_da_df");
  MoreWithXForm->Prepare(pair.Gear1, pair.Gear2);
  Expect(MoreWithXForm, "TMoreWithXForm");
  Expect(OptiEtaZ, "TOptiEtaZ");
  Expect(SgsOptiForm, "TSgsOptiForm");

  PGSFinderForm->Button_suchenPGS->click();
  ASSERT_GT(PGSFinderForm->MyListBox->count(), 0);
  Expect(PGSFinderForm, "TPGSFinderForm");
  Expect(PGS, "TPGS");
  Pgs_da_df_Form->SetGears(PGS->Design().Sun, PGS->Design().Planet, PGS->Design().Ring, PGS->Design().a);
  Expect(Pgs_da_df_Form, "TPgs_da_df_Form");
  Expect(PlanetsForm, "TPlanetsForm");
  Expect(OptiForm, "TOptiForm");
  EXPECT_TRUE(io.Errors().empty()) << io.Errors().front();
}

// The stepped finder with the list of a search and the design window of a stepped set, in each of
// their three languages.
TEST_F(WindowLayout, TheSteppedWindowsFitALaptopScreenInEveryLanguage) {
  tApplicationWindows program;
  SearchNineSteppedSets(*SPGSFinderForm);
  ASSERT_GT(SPGSFinderForm->MyListBox->count(), 0);
  tSpgsDesign design = ReferenceSpgsDesign();
  TSpgs stepped(&design);
  for (const char* language : {"English", "Deutsch", "Chinese"}) {
    SPGSFinderForm->SetLanguage(language);
    stepped.SetLanguage(language);
    Expect(SPGSFinderForm, std::string("TSPGSFinderForm ") + language);
    Expect(&stepped, std::string("TSpgs ") + language);
  }
}

// The check itself, on a window made with each fault: it names the widgets and what is wrong.
TEST(LayoutCheck, FindsOverlapsCutTextsAndWhatCannotBeScrolledTo) {
  struct tCase {
    const char* what;
    std::function<void(QMainWindow&)> build;
    const char* says;  // a piece of the one fault expected; nullptr: no fault
  };
  // A grid row of a label and an edit (or a choice list) holding `text`, the edit `width` px wide.
  const auto row = [](QMainWindow& w, QWidget* field, int width) {
    auto* c = new QWidget(&w);
    auto* g = new QGridLayout(c);
    auto* l = new QLabel("ratio:", c);
    l->setObjectName("Label_ratio");
    field->setParent(c);
    field->setFixedWidth(width);
    g->addWidget(l, 0, 0);
    g->addWidget(field, 0, 1);
    g->setColumnStretch(2, 1);
    w.setCentralWidget(c);
  };
  const auto edit = [](const char* text) {
    auto* e = new QLineEdit(text);
    e->setObjectName("Edit_ratio");
    return e;
  };
  const auto combo = [](const char* text) {
    auto* c = new QComboBox;
    c->setObjectName("ComboBox_rack");
    c->addItem(text);
    return c;
  };
  const auto list = [](QMainWindow& w, Qt::ScrollBarPolicy policy) {
    auto* l = new QListWidget(&w);
    l->setObjectName("ListBox_sets");
    l->setFixedWidth(120);
    l->setHorizontalScrollBarPolicy(policy);
    l->addItem("  25  46  23  -97  i = 8.7600  p = 3  (a list line wider than its view)");
    w.setCentralWidget(l);
  };
  const tCase cases[] = {
      {"a grid of label and edit",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* g = new QGridLayout(c);
         g->addWidget(new QLabel("profile shift factor x [ - ]:", c), 0, 0);
         g->addWidget(new QLineEdit(c), 0, 1);
         w.setCentralWidget(c);
       },
       nullptr},
      {"two labels in one cell",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* g = new QGridLayout(c);
         auto* a = new QLabel("x", c);
         a->setObjectName("Label_xZP");
         auto* b = new QLabel("x", c);
         b->setObjectName("Label_xPH");
         g->addWidget(a, 0, 0);
         g->addWidget(b, 0, 0);
         w.setCentralWidget(c);
       },
       "overlap: Label_xZP QLabel 'x' (9,9"},
      {"a label cut by its width",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* l = new QLabel("sun to carrier", c);
         l->setObjectName("Label_cut");
         l->setGeometry(0, 0, 30, 20);
         w.setCentralWidget(c);
       },
       "Label_cut QLabel 'sun to carrier' (0,0 30x20): its text needs"},
      {"a button's caption cut",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* b = new QPushButton("ref profile 1 - 1,4", c);
         b->setObjectName("Button_cut");
         b->setGeometry(0, 0, 40, 30);
         w.setCentralWidget(c);
       },
       "Button_cut QPushButton 'ref profile 1 - 1,4'"},
      {"a window taller than the screen",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         c->setMinimumSize(400, 900);
         w.setCentralWidget(c);
       },
       "is larger than the screen's usable 1350x688"},
      {"the same content in a scroll area",
       [](QMainWindow& w) {
         auto* area = new QScrollArea(&w);
         auto* c = new QWidget;
         c->setMinimumSize(400, 900);
         area->setWidget(c);
         area->setWidgetResizable(true);
         w.setCentralWidget(area);
       },
       nullptr},
      {"a scroll area whose scroll bar is off",
       [](QMainWindow& w) {
         auto* area = new QScrollArea(&w);
         area->setObjectName("Box");
         auto* c = new QWidget;
         c->setMinimumSize(400, 900);
         area->setWidget(c);
         area->setWidgetResizable(true);
         area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         w.setCentralWidget(area);
       },
       "Box QScrollArea: its content"},
      {"one caption twice, one under the other",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* v = new QVBoxLayout(c);
         for (const char* name : {"Label_xZP", "Label_xPH"}) {
           auto* l = new QLabel("profile shift factor [ - ]:", c);
           l->setObjectName(name);
           v->addWidget(l);
         }
         w.setCentralWidget(c);
       },
       "stacked: Label_xZP QLabel 'profile shift factor [ - ]:'"},
      {"a label away from the edit it names",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* g = new QGridLayout(c);
         auto* e = new QLineEdit(c);
         e->setObjectName("Edit_dBiKaH");
         auto* l = new QLabel("ring gear outer dia [mm]:", c);
         l->setObjectName("Label_dBiKaH");
         l->setBuddy(e);
         g->addWidget(e, 0, 1);
         g->addWidget(new QLineEdit(c), 1, 0);
         g->addWidget(l, 2, 2);
         w.setCentralWidget(c);
       },
       "Label_dBiKaH QLabel 'ring gear outer dia [mm]:' ("},
      {"an edit wide enough for its number",
       [&](QMainWindow& w) { row(w, edit("-8888.888888"), 140); },
       nullptr},
      {"an edit too narrow for its number",
       [&](QMainWindow& w) { row(w, edit("-8888.888888"), 40); },
       "Edit_ratio QLineEdit '-8888.888888'"},
      {"a choice list too narrow for its choice",
       [&](QMainWindow& w) { row(w, combo("ref profile 1.25 / 0.38 / 1.0"), 60); },
       "ComboBox_rack QComboBox 'ref profile 1.25 / 0.38 / 1.0'"},
      {"a label without a buddy pushed up from the edit after it in its grid row",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* g = new QGridLayout(c);
         auto* l = new QLabel("tip dia [mm]:", c);
         l->setObjectName("Label_da");
         auto* e = new QLineEdit(c);
         e->setObjectName("Edit_da");
         auto* tall = new QWidget(c);
         tall->setFixedSize(10, 120);
         g->addWidget(l, 0, 0, Qt::AlignTop);
         g->addWidget(e, 0, 1, Qt::AlignBottom);
         g->addWidget(tall, 0, 2);
         w.setCentralWidget(c);
       },
       "Label_da QLabel 'tip dia [mm]:'"},
      {"a list whose lines scroll sideways", [&](QMainWindow& w) { list(w, Qt::ScrollBarAsNeeded); }, nullptr},
      {"a list whose lines are cut", [&](QMainWindow& w) { list(w, Qt::ScrollBarAlwaysOff); },
       "ListBox_sets QListWidget"},
      {"a widget outside its parent",
       [](QMainWindow& w) {
         auto* c = new QWidget(&w);
         auto* e = new QLineEdit(c);
         e->setObjectName("Edit_far");
         e->setGeometry(2000, 10, 60, 20);
         w.setCentralWidget(c);
       },
       "Edit_far QLineEdit (2000,"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    QMainWindow w;
    w.resize(600, 400);
    c.build(w);
    const std::vector<std::string> faults = CheckWindowLayout(&w, "Test");
    if (!c.says) {
      EXPECT_TRUE(faults.empty()) << FaultLines(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << FaultLines(faults);
    EXPECT_NE(faults[0].find(c.says), std::string::npos) << FaultLines(faults);
  }
}

}  // namespace
