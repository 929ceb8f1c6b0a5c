#include "pgs/ui/pgsfinderform.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

#include "app/appstate.h"
#include "app/collectuserio.h"
#include "app/numtext.h"
#include "app/ui/busyrun.h"
#include "app/ui/editbinding.h"
#include "app/ui/editevents.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/keyfilters.h"
#include "app/ui/kstarselectorform.h"
#include "app/ui/linelistview.h"
#include "app/ui/qtuserio.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"

namespace {

QLabel* MakeLabel(QWidget* parent, QGridLayout* grid, int row, int column, const char* name) {
  auto* label = new QLabel("----", parent);
  label->setObjectName(name);
  label->setFont(FixedPitchFont());
  grid->addWidget(label, row, column);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

using tEditMember = QLineEdit* TPGSFinderForm::*;

// One labelled edit of a page: its member, object name, caption, the text the layout gives it
// (none: the memo file's or the finder's), and whether it takes integers (else numbers).
struct tPageField {
  tEditMember edit;
  const char* name;
  const char* caption;
  const char* text;
  bool isInt;
};

// The six forms of the ratio, each with its limit labels.
struct tRatioRow {
  tEditMember edit;
  const char* name;
  const char* caption;
  QLabel* TPGSFinderForm::*lo;
  const char* loName;
  QLabel* TPGSFinderForm::*hi;
  const char* hiName;
};
using F = TPGSFinderForm;
const tRatioRow kRatioRows[] = {
    {&F::Edit_i_ZSsoll, "Edit_i_ZSsoll", "sun to carrier", &F::Label_iZSmin, "Label_iZSmin", &F::Label_iZSmax, "Label_iZSmax"},
    {&F::Edit_i_HSsoll, "Edit_i_HSsoll", "ring to carrier", &F::Label_iHSmin, "Label_iHSmin", &F::Label_iHSmax, "Label_iHSmax"},
    {&F::Edit_i_ZHsoll, "Edit_i_ZHsoll", "sun to ring", &F::Label_iZHmin, "Label_iZHmin", &F::Label_iZHmax, "Label_iZHmax"},
    {&F::Edit_i_SZsoll, "Edit_i_SZsoll", "carrier to sun", &F::Label_iSZmin, "Label_iSZmin", &F::Label_iSZmax, "Label_iSZmax"},
    {&F::Edit_i_HZsoll, "Edit_i_HZsoll", "ring to sun", &F::Label_iHZmin, "Label_iHZmin", &F::Label_iHZmax, "Label_iHZmax"},
    {&F::Edit_i_SHsoll, "Edit_i_SHsoll", "carrier to ring", &F::Label_iSHmin, "Label_iSHmin", &F::Label_iSHmax, "Label_iSHmax"},
};

// The ratio page below the ratios: the tolerance and the tooth numbers and planets, then (below
// the assembly condition) the helix angle, the load and the sizing.
const tPageField kRangeFields[] = {
    {&F::Edit_delta_iPGS, "Edit_delta_iPGS", "tolerance ±:", nullptr, false},
    {&F::Edit_z_ZminPGS, "Edit_z_ZminPGS", "teeth number sun min.:", nullptr, true},
    {&F::Edit_z_ZmaxPGS, "Edit_z_ZmaxPGS", "teeth number sun max.:", nullptr, true},
    {&F::Edit_zPmin, "Edit_zPmin", "teeth number planets min.:", nullptr, true},
    {&F::Edit_iPlanetsPGS, "Edit_iPlanetsPGS", "number of planets:", nullptr, true},
};
const tPageField kSizingFields[] = {
    {&F::Edit_beta, "Edit_beta", "helix angle [°]:", nullptr, false},
    {&F::Edit_TZPGS, "Edit_TZPGS", "torque of sun [Nm]:", nullptr, false},
    {&F::Edit_nZPGS, "Edit_nZPGS", "speed of sun [rpm]:", nullptr, false},
    {&F::Edit_bd1ZPPGS, "Edit_bd1ZPPGS", "b / d - factor:", nullptr, false},
    {&F::Edit_KStar, "Edit_KStar", "K* [N/mm²]:", nullptr, false},
    {&F::Edit_pre_a, "Edit_pre_a", "a [mm]:", nullptr, false},
};

// The ring-diameter page, with the layout's texts.
const tPageField kRingFields[] = {
    {&F::Edit2_dRingOut, "Edit2_dRingOut", "outer dia of ring gear:", "180", false},
    {&F::Edit2_mnmin, "Edit2_mnmin", "min normal module:", "1.3", false},
    {&F::Edit2_mnmax, "Edit2_mnmax", "max normal module:", "1.4", false},
    {&F::Edit2_mnStep, "Edit2_mnStep", "step width:", "0.01", false},
    {&F::Edit2_beta, "Edit2_beta", "helix angle:", "20", false},
    {&F::Edit2_alphan, "Edit2_alphan", "alpha_n:", "20", false},
    {&F::Edit2_i0ZH, "Edit2_i0ZH", "ratio sun to ring gear i_0ZH:", "-5.0", false},
    {&F::Edit2_p, "Edit2_p", "number of planets:", "3", true},
    {&F::Edit2_haPStar, "Edit2_haPStar", "h_aP*:", "1.0", false},
    {&F::Edit2_hfPStar, "Edit2_hfPStar", "h_fP*:", "1.4", false},
    {&F::Edit2_rhofPStar, "Edit2_rhofPStar", "rho_fP*:", "0.39", false},
    {&F::Edit2_sr, "Edit2_sr", "s_r*:", "3.95", false},
    {&F::Edit2_TZ, "Edit2_TZ", "torque of sun:", "225.0", false},
    {&F::Edit2_nZ, "Edit2_nZ", "speed of sun:", "17000.0", false},
};

// Makes the labelled edits of `fields` in the rows of `grid` from `row` on, each with its key filter.
void AddFields(TPGSFinderForm& form, QWidget* page, QGridLayout* grid, int& row, std::span<const tPageField> fields) {
  for (const tPageField& f : fields) {
    QLineEdit* e = MakeLabelledEdit(page, grid, row++, f.name, QString::fromUtf8(f.caption),
                                    f.text ? QString(f.text) : QString());
    if (f.isInt)
      IntInput(e);
    else
      FloatInput(e);
    form.*f.edit = e;
  }
}

}  // namespace

TPGSFinderForm::TPGSFinderForm(QWidget* parent) : QMainWindow(parent), edits_(this) {
  setObjectName("TPGSFinderForm");
  setWindowTitle("Searching planetary gearsets");

  auto* central = new QWidget(this);
  auto* v = new QVBoxLayout(central);
  Edit_zZ = new QTabWidget(central);
  Edit_zZ->setObjectName("Edit_zZ");
  v->addWidget(Edit_zZ);
  BuildRatioPage();
  BuildRingPage();
  v->addWidget(BuildList(central), 1);
  setCentralWidget(central);
  BuildMenus();
  ConnectEvents();

  Guarded([this] { FormCreate(); });
  // Sized once the ratio limits show their numbers.
  OpenAtNeededSize(this);
}

void TPGSFinderForm::BuildRatioPage() {
  TabSheet1 = new QWidget(Edit_zZ);
  TabSheet1->setObjectName("TabSheet1");
  auto* g1 = new QGridLayout(TabSheet1);
  auto* minHead = new QLabel("min. ratio:", TabSheet1);
  minHead->setObjectName("Label_MinRatio");
  auto* maxHead = new QLabel("max. ratio:", TabSheet1);
  maxHead->setObjectName("Label_MaxRatio");
  g1->addWidget(minHead, 0, 2);
  g1->addWidget(maxHead, 0, 3);
  int row = 1;
  for (const tRatioRow& r : kRatioRows) {
    QLineEdit* e = MakeLabelledEdit(TabSheet1, g1, row, r.name, r.caption);
    FloatInput(e);
    this->*r.edit = e;
    this->*r.lo = MakeLabel(TabSheet1, g1, row, 2, r.loName);
    this->*r.hi = MakeLabel(TabSheet1, g1, row, 3, r.hiName);
    ++row;
  }
  AddFields(*this, TabSheet1, g1, row, kRangeFields);
  if (auto* l = TabSheet1->findChild<QLabel*>("Edit_delta_iPGS_Label"))
    l->setToolTip("the tolerance as a factor (0.1 for 10 %)");
  CheckBox_AssemblyCondition = new QCheckBox("even distribution", TabSheet1);
  CheckBox_AssemblyCondition->setObjectName("CheckBox_AssemblyCondition");
  CheckBox_AssemblyCondition->setChecked(true);
  g1->addWidget(CheckBox_AssemblyCondition, row++, 1);
  AddFields(*this, TabSheet1, g1, row, kSizingFields);
  Edit_bd1ZPPGS->setToolTip("b/d1 <= 1.1 for case-hardened gears, b/d1 <= 0.8 for nitrided gears");
  // The examples beside K*.
  int kstarRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
  g1->getItemPosition(g1->indexOf(Edit_KStar), &kstarRow, &column, &rowSpan, &columnSpan);
  Button_KStarExamples = MakeButton(TabSheet1, "Button_KStarExamples", "K* examples");
  g1->addWidget(Button_KStarExamples, kstarRow, 2);
  Edit_pre_a->setEnabled(false);
  Button_suchenPGS = MakeButton(TabSheet1, "Button_suchenPGS", "search");
  g1->addWidget(Button_suchenPGS, row++, 1);
  g1->setRowStretch(row, 1);
  g1->setColumnStretch(4, 1);
  // Each page scrolls when the window is smaller than the page, so that the list keeps its room.
  Edit_zZ->addTab(MakePageScrollArea("TabSheet1_Scroll", TabSheet1), "   ratio, torque, K*, center distance   ");
}

void TPGSFinderForm::BuildRingPage() {
  TabSheet2 = new QWidget(Edit_zZ);
  TabSheet2->setObjectName("TabSheet2");
  auto* g2 = new QGridLayout(TabSheet2);
  int row = 0;
  AddFields(*this, TabSheet2, g2, row, kRingFields);
  Button2_calc = MakeButton(TabSheet2, "Button2_calc", "calc");
  g2->addWidget(Button2_calc, row++, 1);
  g2->setRowStretch(row, 1);
  g2->setColumnStretch(2, 1);
  Edit_zZ->addTab(MakePageScrollArea("TabSheet2_Scroll", TabSheet2), "outer dia of ring gear");
}

QWidget* TPGSFinderForm::BuildList(QWidget* central) {
  MyListBox = new tLineListView(central);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setToolTip("Select with double click");
  MyListBox->setFont(FixedPitchFont());
  // The list shows at least ten lines whatever the size of the window.
  // (A line is drawn with a small margin above and below its text.)
  MyListBox->setMinimumHeight(10 * (QFontMetrics(MyListBox->font()).height() + 4) + 2 * MyListBox->frameWidth());
  // The window opens wide enough for a whole line of the list, where the screen has room.
  MyListBox->SetWidthFor(
      "  10  |  z_Z:  24  |  z_P:  48  |  z_H: -120  |  p: 3  |  i_ZS: 6.0000  |  i_HS: 1.2000  |  i_0: -5.0000  "
      "|   2  3  4  5  6  7  8 ");
  return MyListBox;
}

void TPGSFinderForm::BuildMenus() {
  MenuItem_File = AddMenu(this, "MenuItem_File", "File");
  N1 = AddSeparator(MenuItem_File, "N1");
  MenuItem3 = AddItem(MenuItem_File, "MenuItem3", "close", [this] { MenuItem3Click(); });
  MenuItem_Methods = AddMenu(this, "MenuItem_Methods", "Methods");
  MenuItem7 = AddItem(MenuItem_Methods, "MenuItem7", "torque with K*", [this] { MenuItem7Click(); });
  MenuItem9 = AddItem(MenuItem_Methods, "MenuItem9", "center distance", [this] { MenuItem9Click(); });
  MenuItem_Results = AddMenu(this, "MenuItem_Results", "Results");
  MenuItem_ShowRatiosInListbox = AddItem(MenuItem_Results, "MenuItem_ShowRatiosInListbox", "with ratios",
                                         [this] { MenuItem_ShowRatiosInListboxClick(); });
  MenuItem_ShowPlanetNumInListBox = AddItem(MenuItem_Results, "MenuItem_ShowPlanetNumInListBox",
                                            "with possible planet numbers",
                                            [this] { MenuItem_ShowPlanetNumInListBoxClick(); });
  MenuItem_Extras = AddMenu(this, "MenuItem_Extras", "Extras");
  MenuItemShowInfoForm =
      AddItem(MenuItem_Extras, "MenuItemShowInfoForm", "Infofenster zeigen", [this] { MenuItemShowInfoFormClick(); });
  MenuItem8 = AddItem(MenuItem_Extras, "MenuItem8", "STplus", [this] { MenuItem8Click(); });
}

void TPGSFinderForm::ConnectEvents() {
  // A ratio is entered when its edit is left with a new text; leaving one unchanged keeps the
  // ratio as it is, not as its six decimals give it.
  const std::array<QLineEdit*, 6> ratios = RatioEdits();
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    const auto form = static_cast<tPgsRatioForm>(k);
    edits_.OnChangedEditingDone(ratios[k], [this, form] { RatioEditingDone(form); });
  }
  // The band of the ratios follows the tolerance as it is typed; leaving the edit enters it: a text
  // that is no number, or a number no double holds, is refused there and put back.
  connect(Edit_delta_iPGS, &QLineEdit::textChanged, this, Handler([this](auto&&...) { Edit_delta_iPGSChange(); }));
  edits_.OnChangedEditingDone(Edit_delta_iPGS, [this] { ToleranceEditingDone(); });
  connect(Button_KStarExamples, &QPushButton::clicked, this,
          Handler([this](auto&&...) { Button_KStarExamplesClick(); }));
  connect(Button_suchenPGS, &QPushButton::clicked, this, Handler([this](auto&&...) { Button_suchenPGSClick(); }));
  connect(Button2_calc, &QPushButton::clicked, this, Handler([this](auto&&...) { Button2_calcClick(); }));
  EditEvents::OnEnterKey(this, MyListBox, [this] { MyListBoxDblClick(); });
  connect(MyListBox, &tLineListView::rowDoubleClicked, this, Handler([this](auto&&...) { MyListBoxDblClick(); }));
}

TPGSFinderForm::~TPGSFinderForm() { Guarded([this] { FormDestroy(); }); }

std::array<QLineEdit*, 6> TPGSFinderForm::RatioEdits() const {
  return {Edit_i_ZSsoll, Edit_i_HSsoll, Edit_i_ZHsoll, Edit_i_SZsoll, Edit_i_HZsoll, Edit_i_SHsoll};
}

void TPGSFinderForm::FormCreate() {
  // The trace window is on screen from the start.
  if (MyInfoForm) ShowWindow(MyInfoForm);
  finder_.trace = [](const std::string& line) {
    if (MyInfoForm) MyInfoForm->AddLine(line);
  };
  finder_.Load(ProgramDir);
  ShowTexts();
  ShowModes();
  ShowRatios();
  ShowRatioLimits();
}

void TPGSFinderForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  TakeTexts();
  FreeDesigns();
  finder_.trace = nullptr;
  finder_.Save(ProgramDir);
}

void TPGSFinderForm::TakeTexts() {
  tPgsFinderTexts& t = finder_.texts;
  t.i_ZSsoll = S(Edit_i_ZSsoll->text());
  t.delta_iPGS = S(Edit_delta_iPGS->text());
  t.z_ZminPGS = S(Edit_z_ZminPGS->text());
  t.z_ZmaxPGS = S(Edit_z_ZmaxPGS->text());
  t.zPmin = S(Edit_zPmin->text());
  t.iPlanetsPGS = S(Edit_iPlanetsPGS->text());
  t.beta = S(Edit_beta->text());
  t.TZPGS = S(Edit_TZPGS->text());
  t.nZPGS = S(Edit_nZPGS->text());
  t.KStar = S(Edit_KStar->text());
  t.bd1ZPPGS = S(Edit_bd1ZPPGS->text());
  t.pre_a = S(Edit_pre_a->text());
  finder_.AssemblyCondition = CheckBox_AssemblyCondition->isChecked();
  tPgsRingTexts& r = finder_.ring;
  r.dRingOut = S(Edit2_dRingOut->text());
  r.mnmin = S(Edit2_mnmin->text());
  r.mnmax = S(Edit2_mnmax->text());
  r.mnStep = S(Edit2_mnStep->text());
  r.beta = S(Edit2_beta->text());
  r.alphan = S(Edit2_alphan->text());
  r.i0ZH = S(Edit2_i0ZH->text());
  r.p = S(Edit2_p->text());
  r.haPStar = S(Edit2_haPStar->text());
  r.hfPStar = S(Edit2_hfPStar->text());
  r.rhofPStar = S(Edit2_rhofPStar->text());
  r.sr = S(Edit2_sr->text());
  r.TZ = S(Edit2_TZ->text());
  r.nZ = S(Edit2_nZ->text());
}

void TPGSFinderForm::ShowTexts() {
  const tPgsFinderTexts& t = finder_.texts;
  edits_.Show(Edit_i_ZSsoll, t.i_ZSsoll);
  {
    // The tolerance's change handler would read the labels' ratio before it is shown.
    const QSignalBlocker block(Edit_delta_iPGS);
    edits_.Show(Edit_delta_iPGS, t.delta_iPGS);
  }
  Edit_z_ZminPGS->setText(Q(t.z_ZminPGS));
  Edit_z_ZmaxPGS->setText(Q(t.z_ZmaxPGS));
  Edit_zPmin->setText(Q(t.zPmin));
  Edit_iPlanetsPGS->setText(Q(t.iPlanetsPGS));
  Edit_beta->setText(Q(t.beta));
  Edit_TZPGS->setText(Q(t.TZPGS));
  Edit_nZPGS->setText(Q(t.nZPGS));
  Edit_KStar->setText(Q(t.KStar));
  Edit_bd1ZPPGS->setText(Q(t.bd1ZPPGS));
  Edit_pre_a->setText(Q(t.pre_a));
}

void TPGSFinderForm::ShowModes() {
  Edit_pre_a->setEnabled(finder_.Edit_pre_a_Enabled);
  Edit_KStar->setEnabled(finder_.Edit_KStar_Enabled);
}

void TPGSFinderForm::ShowRatios() {
  const std::array<std::string, 6> t = finder_.RatioTexts();
  const std::array<QLineEdit*, 6> edits = RatioEdits();
  for (std::size_t k = 0; k < edits.size(); ++k) edits_.Show(edits[k], t[k]);
  ShowRatioLimits();
}

void TPGSFinderForm::ShowRatioLimits() {
  // A tolerance text that is no number (yet) leaves the band as it was shown: it is never read
  // as 0; leaving the edit refuses it.
  double tolerance = 0.0;
  if (!TryValFloat(S(Edit_delta_iPGS->text()), tolerance)) return;
  finder_.texts.delta_iPGS = S(Edit_delta_iPGS->text());
  const auto t = finder_.RatioLimitTexts(tolerance);
  const std::array<std::array<QLabel*, 2>, 6> labels = {{{Label_iZSmin, Label_iZSmax},
                                                          {Label_iHSmin, Label_iHSmax},
                                                          {Label_iZHmin, Label_iZHmax},
                                                          {Label_iSZmin, Label_iSZmax},
                                                          {Label_iHZmin, Label_iHZmax},
                                                          {Label_iSHmin, Label_iSHmax}}};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    labels[k][0]->setText(Q(t[k][0]));
    labels[k][1]->setText(Q(t[k][1]));
  }
}

// A ratio typed into one of its six forms: a text that is no number, or one that gives a ratio
// with a form that is not finite, is refused where it was typed (the binding puts the edits back
// and the boundary shows the refusal).
void TPGSFinderForm::RatioEditingDone(tPgsRatioForm form) {
  finder_.EnterRatio(form, EditNumber(RatioEdits()[static_cast<std::size_t>(form)]));
  ShowRatios();
}

void TPGSFinderForm::ToleranceEditingDone() {
  EditNumber(Edit_delta_iPGS);
  ShowRatioLimits();
}

void TPGSFinderForm::Edit_delta_iPGSChange() { ShowRatioLimits(); }

void TPGSFinderForm::SetModeKStar() {
  finder_.SetModeKStar();
  ShowModes();
}

void TPGSFinderForm::SetModeCenterDistance() {
  finder_.SetModeCenterDistance();
  ShowModes();
}

void TPGSFinderForm::MenuItem7Click() { SetModeKStar(); }

void TPGSFinderForm::MenuItem9Click() { SetModeCenterDistance(); }

void TPGSFinderForm::MenuItem3Click() { close(); }

void TPGSFinderForm::MenuItemShowInfoFormClick() { ShowWindow(MyInfoForm); }

void TPGSFinderForm::MenuItem8Click() { ShowWindow(STplusForm); }

void TPGSFinderForm::Button_KStarExamplesClick() {
  if (!KStarSelectorForm) return;
  if (KStarSelectorForm->exec() != QDialog::Accepted) return;
  finder_.texts.KStar = FloatToStrW(KStarSelectorForm->GetKStar(), 9, 2);
  Edit_KStar->setText(Q(finder_.texts.KStar));
  SetModeKStar();
}

void TPGSFinderForm::FreeDesigns() {
  MyListBox->clear();
  // The windows go before the stages they show; one on screen stays with its stage.
  windows_.KeepOpen([this](std::size_t i) { return finder_.TakeDesign(i); });
  finder_.Clear();
}

void TPGSFinderForm::ShowList(tPgsListForm form) {
  // The lines are made from the solutions when the list shows them.
  MyListBox->SetLines(static_cast<int>(finder_.Solutions().size()),
                      [this, form](int row) { return Q(finder_.Line(static_cast<std::size_t>(row), form)); });
}

void TPGSFinderForm::RunSearch(const tPgsFinder::tQuery& q) {
  // The search runs on a worker thread: what its stage constructions report is collected there
  // and shown here afterwards, as are its trace lines. This thread goes on showing and running
  // through its own interface meanwhile.
  tCollectingUserIO reported;
  tPgsFinder::tFound found;
  bool finished = false;
  try {
    finished = RunCancellable(this, "Searching planetary stages ...",
                              [&q, &found, &reported](const tCancelFlag* cancel) {
                                const tThreadUserIOScope collecting(&reported);
                                found = tPgsFinder::Find(q, cancel);
                              });
  } catch (...) {
    tPgsFinder::HandOn(reported);
    throw;
  }
  if (!finished) {
    tPgsFinder::HandOn(reported);
    return;
  }
  FreeDesigns();
  finder_.Apply(q, std::move(found), reported);
  ShowList(tPgsListForm::Full);
}

void TPGSFinderForm::ReadAndRunSearch(tReadSearch read) {
  // Inputs that cannot be read (the conversion error) or that a search cannot take (a message)
  // are refused before anything runs: the last search's list and designs stay on screen.
  tPgsFinder::tQuery q;
  const std::string why = (finder_.*read)(q);
  if (!why.empty()) {
    UserIO().ShowMessage(why);
    return;
  }
  RunSearch(q);
}

void TPGSFinderForm::Button_suchenPGSClick() {
  TakeTexts();
  ReadAndRunSearch(&tPgsFinder::ReadSearch);
}

void TPGSFinderForm::Button2_calcClick() {
  TakeTexts();
  ShowWindow(MyInfoForm);
  ReadAndRunSearch(&tPgsFinder::ReadRingSearch);
}

void TPGSFinderForm::MenuItem_ShowRatiosInListboxClick() {
  MyListBox->clear();
  if (finder_.Solutions().empty()) {
    UserIO().ShowMessage("Keine Lösung vorhanden!");
    return;
  }
  ShowList(tPgsListForm::Ratios);
}

void TPGSFinderForm::MenuItem_ShowPlanetNumInListBoxClick() {
  MyListBox->clear();
  if (finder_.Solutions().empty()) {
    UserIO().ShowMessage("Keine Lösung vorhanden!");
    return;
  }
  ShowList(tPgsListForm::PlanetNumbers);
}

void TPGSFinderForm::MyListBoxDblClick() {
  const int row = MyListBox->currentRow();
  if (row < 0 || !MyListBox->isRowSelected(row)) return;
  const auto i = static_cast<std::size_t>(row);
  tPgsDesign* d = finder_.Design(i);
  if (!d) return;
  d->CalcGearsetData();
  TPGS& w = windows_.Open(i, *d);
  // A window on screen shows the stage as now computed; a new one shows it when it appears.
  if (w.isVisible()) w.ShowData();
  ShowWindow(&w);
}
