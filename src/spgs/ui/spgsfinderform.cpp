#include "spgs/ui/spgsfinderform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/busyrun.h"
#include "app/ui/keyfilters.h"
#include "app/ui/linelistview.h"
#include "app/ui/numberwidth.h"
#include "app/ui/qtuserio.h"
#include "app/ui/uiutil.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgstexts.h"
#include "spgs/spgstrace.h"
#include "spgs/ui/spgsunit.h"
#include "app/ui/editevents.h"
#include "app/ui/widgets.h"
#include "spgs/ui/spgswidgets.h"

TSPGSFinderForm* SPGSFinderForm = nullptr;

namespace {
std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
void Set(QLineEdit* e, const std::string& s) { e->setText(QString::fromStdString(s)); }
}  // namespace

void PointSpgsTraceAtInfoForm() {
  SetSpgsTraceSink([](const std::string& line) {
    if (MyInfoForm) MyInfoForm->AddLine(line);
  });
}

TSPGSFinderForm::TSPGSFinderForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TSPGSFinderForm");
  PointSpgsTraceAtInfoForm();
  setWindowTitle("Spgs: Find your step planet gear set");

  MenuItemFile = AddMenu(this, "MenuItemFile", "File");
  Separator1 = AddSeparator(MenuItemFile, "Separator1");
  MenuItemQuit = AddItem(MenuItemFile, "MenuItemQuit", "Quit", [this] { MenuItemQuitClick(); });
  MenuItem3 = AddMenu(this, "MenuItem3", QString::fromUtf8("Language / 语言 / Sprache"));
  MenuItem4 = AddItem(MenuItem3, "MenuItem4", QString::fromUtf8("中国人 ( Chinese )"), [this] { SetLanguage("Chinese"); });
  MenuItem5 = AddItem(MenuItem3, "MenuItem5", QString::fromUtf8("English / 英语"), [this] { SetLanguage("English"); });
  MenuItem6 = AddItem(MenuItem3, "MenuItem6", QString::fromUtf8("Deutsch / 德语"), [this] { SetLanguage("Deutsch"); });

  // Inputs, result list and preview side by side; the list takes the width the other two leave,
  // and the window scrolls where the screen is too small for all three.
  auto* body = new QWidget;
  body->setObjectName("ScrollBoxBody");
  auto* columns = new QHBoxLayout(body);
  setCentralWidget(MakePageScrollArea("ScrollBox", body));

  // Inputs: the six ratio forms in a grid of their own, the other inputs below in label-edit pairs.
  auto* left = new QWidget(body);
  left->setObjectName("InputPanel");
  auto* inputs = new QVBoxLayout(left);
  inputs->setContentsMargins(0, 0, 0, 0);
  auto* rg = new QGridLayout;
  inputs->addLayout(rg);
  auto* g = new QGridLayout;
  inputs->addLayout(g);
  auto edit = [&](QGridLayout* grid, const char* name, const char* label, int r, int c, bool isInt) {
    QLineEdit* e = MakeEdit(left, name, tEditLook::Input, kSpgsEditWidth);
    if (isInt)
      IntInput(e);
    else
      FloatInput(e);
    if (label) grid->addWidget(MakeEditLabel(left, e, Shown(label)), r, c, Qt::AlignRight);
    grid->addWidget(e, r, c + 1);
    return e;
  };
  // Each ratio beside its inverse: the first column headed by Label19, the second by Label14.
  rg->addWidget(MakeLabel(left, "Label19", "ratios:"), 0, 1);
  rg->addWidget(MakeLabel(left, "Label14", "ratios:"), 0, 3);
  Edit_iZSsoll = edit(rg, "Edit_iZSsoll", "sun to carrier", 1, 0, false);
  Edit_iZHsoll = edit(rg, "Edit_iZHsoll", "sun to ring", 2, 0, false);
  Edit_iHSsoll = edit(rg, "Edit_iHSsoll", "ring to carrier", 3, 0, false);
  Edit_iSZsoll = edit(rg, "Edit_iSZsoll", "carrier to sun", 1, 2, false);
  Edit_iHZsoll = edit(rg, "Edit_iHZsoll", "ring to sun", 2, 2, false);
  Edit_iSHsoll = edit(rg, "Edit_iSHsoll", "carrier to ring", 3, 2, false);
  rg->setColumnStretch(4, 1);
  int row = 0;
  Edit_iZSTol = edit(g, "Edit_iZSTol", "ratio tolerance ±:", row++, 0, false);
  Edit_zZmin = edit(g, "Edit_zZmin", "teeth number of sun min.:", row, 0, true);
  Edit_zZmax = edit(g, "Edit_zZmax", "max.:", row++, 2, true);
  Edit_zPZmin = edit(g, "Edit_zPZmin", "teeth number of planet for sun min.:", row, 0, true);
  Edit_zPZmax = edit(g, "Edit_zPZmax", "max.:", row++, 2, true);
  Edit_zPHmin = edit(g, "Edit_zPHmin", "teeth number of planet for ring gear min.:", row, 0, true);
  Edit_zPHmax = edit(g, "Edit_zPHmax", "max.:", row++, 2, true);
  Edit_zHmin = edit(g, "Edit_zHmin", "teeth number of ring gear min.:", row, 0, true);
  Edit_zHmax = edit(g, "Edit_zHmax", "max.:", row++, 2, true);
  Edit_iPlanets = edit(g, "Edit_iPlanets", "number of planets:", row, 0, true);
  CheckBox_AssemblyCondition = new QCheckBox("evenly distribution", left);
  CheckBox_AssemblyCondition->setObjectName("CheckBox_AssemblyCondition");
  CheckBox_AssemblyCondition->setChecked(true);
  g->addWidget(CheckBox_AssemblyCondition, row++, 2, 1, 3);

  auto* Panel3 = new QWidget(left);
  Panel3->setObjectName("Panel3");
  Panel3->setAutoFillBackground(true);
  QPalette pal = Panel3->palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  Panel3->setPalette(pal);
  auto* p3 = new QGridLayout(Panel3);
  p3->addWidget(MakeLabel(Panel3, "Label7", "ratio from:"), 0, 0);
  p3->addWidget(Label_iZSminFromInput = MakeLabel(Panel3, "Label_iZSminFromInput", "992,123456"), 0, 1);
  p3->addWidget(MakeLabel(Panel3, "Label8", "upto:"), 0, 2);
  p3->addWidget(Label_iZSmaxFromInput = MakeLabel(Panel3, "Label_iZSmaxFromInput", "992,123456"), 0, 3);
  p3->addWidget(MakeLabel(Panel3, "Label6", "assembly condition:"), 1, 0);
  p3->addWidget(Label_EinbaubedingungMin = MakeLabel(Panel3, "Label_EinbaubedingungMin", "ok / not ok"), 1, 1);
  p3->addWidget(Label_EinbaubedingungMax = MakeLabel(Panel3, "Label_EinbaubedingungMax", "ok / not ok"), 1, 3);
  g->addWidget(Panel3, row++, 0, 1, 5);

  Edit_a = edit(g, "Edit_a", "center distance [ mm ]:", row, 0, false);
  CheckBox_DesignSpace = new QCheckBox("check the design space", left);
  CheckBox_DesignSpace->setObjectName("CheckBox_DesignSpace");
  CheckBox_DesignSpace->setChecked(true);
  g->addWidget(CheckBox_DesignSpace, row++, 2, 1, 3);
  // The angles of the sun and of the ring gear side by side, each column under its head.
  g->addWidget(MakeLabel(left, "Label1", "sun"), row, 1);
  g->addWidget(MakeLabel(left, "Label2", "ring gear"), row++, 2, 1, 2);
  // The ring gear's edit spans the narrow "max.:" column and the one after it.
  auto ringGearEdit = [&](const char* name, int r) {
    QLineEdit* e = MakeEdit(left, name, tEditLook::Input, kSpgsEditWidth);
    FloatInput(e);
    g->addWidget(e, r, 2, 1, 2, Qt::AlignLeft);
    return e;
  };
  Edit_alpha_nZ = edit(g, "Edit_alpha_nZ", "normal pressure angle [ ° ]:", row, 0, false);
  Edit_alpha_nH = ringGearEdit("Edit_alpha_nH", row++);
  Edit_betaZ = edit(g, "Edit_betaZ", "helix angle [ ° ]:", row, 0, false);
  Edit_betaH = ringGearEdit("Edit_betaH", row++);
  g->addWidget(MakeLabel(left, "Label5", "balance axial force:"), row, 0, Qt::AlignRight);
  CheckBox_betaZ = new QCheckBox(left);
  CheckBox_betaZ->setObjectName("CheckBox_betaZ");
  CheckBox_betaH = new QCheckBox(left);
  CheckBox_betaH->setObjectName("CheckBox_betaH");
  g->addWidget(CheckBox_betaZ, row, 1);
  g->addWidget(CheckBox_betaH, row++, 2, 1, 2);
  Edit_bd1Z = edit(g, "Edit_bd1Z", "b / d - factor:", row++, 0, false);
  Edit_bd1Z->setToolTip(Shown("case harding:  b / d1 <= 1,1\r\n\r\nnitrided:          b / d1 <= 0,8"));
  Edit_TZ = edit(g, "Edit_TZ", "torque of sun [Nm]:", row++, 0, false);
  Edit_nZ = edit(g, "Edit_nZ", "speed of sun [rpm]:", row++, 0, false);
  Edit_h_aPStar = edit(g, "Edit_h_aPStar", "h_aP* [ - ]:", row++, 0, false);
  Edit_rho_fPStar = edit(g, "Edit_rho_fPStar", "rho_fP* [ - ]:", row++, 0, false);
  Edit_h_fPStar = edit(g, "Edit_h_fPStar", "h_fP* [ - ]:", row++, 0, false);
  Button_suchen = new QPushButton("search", left);
  Button_suchen->setObjectName("Button_suchen");
  g->addWidget(Button_suchen, row++, 0, 1, 2);
  g->setColumnStretch(4, 1);
  // Tight rows, so that the inputs stand whole on a laptop screen in every language.
  for (QGridLayout* grid : {rg, g}) grid->setVerticalSpacing(3);
  inputs->setSpacing(3);
  inputs->addStretch(1);
  columns->addWidget(left);

  // Result list: as wide as the window allows; a line wider than the list scrolls sideways.
  MyListBox = new tLineListView(body);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setFont(FixedPitchFont());
  MyListBox->setMinimumWidth(240);
  MyListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  EditEvents::OnEnterKey(this, MyListBox, [this] { MyListBoxKeyPress(Qt::Key_Return); });
  columns->addWidget(MyListBox, 1);

  // Preview.
  auto* right = new QWidget(body);
  right->setObjectName("PreviewPanel");
  auto* r = new QGridLayout(right);
  r->setContentsMargins(0, 0, 0, 0);
  int rr = 0;
  auto ro = [&](const char* name, const char* label, int rw, int c) {
    QLineEdit* e = MakeEdit(right, name, tEditLook::Info, kSpgsEditWidth);
    if (label) r->addWidget(MakeEditLabel(right, e, Shown(label)), rw, c - 1, Qt::AlignRight);
    r->addWidget(e, rw, c);
    return e;
  };
  r->addWidget(MakeLabel(right, "Label11", "Stepped planet gear set pre view"), rr++, 0, 1, 5);
  r->addWidget(MakeLabel(right, "Label9", "sun - planet"), rr, 1, 1, 2);
  r->addWidget(MakeLabel(right, "Label12", "planet - ring gear"), rr++, 3, 1, 2);
  r->addWidget(MakeLabel(right, "Label15", "Teeth numbers"), rr, 0, Qt::AlignRight);
  Edit_zZ = ro("Edit_zZ", nullptr, rr, 1);
  Edit_zPZ = ro("Edit_zPZ", nullptr, rr, 2);
  Edit_zPH = ro("Edit_zPH", nullptr, rr, 3);
  Edit_zH = ro("Edit_zH", nullptr, rr++, 4);
  Edit_gcd = ro("Edit_gcd", "greatest com. div.:", rr, 1);
  // The number of planets beside the greatest common divisor, its two-line label before it.
  r->addWidget(MakeLabel(right, "Label13", Shown("number\r\nof planets")), rr, 2, 1, 2, Qt::AlignRight);
  Edit_pNum = ro("Edit_pNum", nullptr, rr++, 4);
  Edit_alphaZgs = ro("Edit_alphaZgs", "normal pressure angle [ ° ]:", rr, 1);
  Edit_alphaHgs = ro("Edit_alphaHgs", nullptr, rr++, 3);
  Edit_betaZgs = ro("Edit_betaZgs", "helix angle [ ° ]:", rr, 1);
  Edit_betaHgs = ro("Edit_betaHgs", nullptr, rr++, 3);
  Edit_mnZ = ro("Edit_mnZ", "normal modul [ mm ]:", rr, 1);
  Edit_mnH = ro("Edit_mnH", nullptr, rr++, 3);
  Edit_mtZ = ro("Edit_mtZ", "transverse modul [ mm ]:", rr, 1);
  Edit_mtH = ro("Edit_mtH", nullptr, rr++, 3);
  r->addWidget(MakeLabel(right, "Label10", "sun - planet"), rr, 1, 1, 2);
  r->addWidget(MakeLabel(right, "Label17", "planet - ring gear"), rr++, 3, 1, 2);
  r->addWidget(MakeLabel(right, "Label16", "tip dia:"), rr, 0, Qt::AlignRight);
  Edit_daZ = ro("Edit_daZ", nullptr, rr, 1);
  Edit_daPZ = ro("Edit_daPZ", nullptr, rr, 2);
  Edit_daPH = ro("Edit_daPH", nullptr, rr, 3);
  Edit_daH = ro("Edit_daH", nullptr, rr++, 4);
  r->addWidget(MakeLabel(right, "Label18", "root dia:"), rr, 0, Qt::AlignRight);
  Edit_dfZ = ro("Edit_dfZ", nullptr, rr, 1);
  Edit_dfPZ = ro("Edit_dfPZ", nullptr, rr, 2);
  Edit_dfPH = ro("Edit_dfPH", nullptr, rr, 3);
  Edit_dfH = ro("Edit_dfH", nullptr, rr++, 4);
  r->setRowStretch(rr, 1);
  columns->addWidget(right);

  // Events.
  const std::pair<QLineEdit*, tRatioForm> ratios[] = {
      {Edit_iZSsoll, tRatioForm::ZS}, {Edit_iZHsoll, tRatioForm::ZH}, {Edit_iHSsoll, tRatioForm::HS},
      {Edit_iSZsoll, tRatioForm::SZ}, {Edit_iHZsoll, tRatioForm::HZ}, {Edit_iSHsoll, tRatioForm::SH}};
  for (auto [e, form] : ratios) EditEvents::OnEditingDone(this, e, [this, form = form] { RatioEditingDone(form); });
  for (QLineEdit* e : {Edit_zZmin, Edit_zZmax, Edit_zPZmin, Edit_zPZmax, Edit_zPHmin, Edit_zPHmax, Edit_zHmin,
                       Edit_zHmax, Edit_iPlanets, Edit_h_aPStar, Edit_rho_fPStar, Edit_h_fPStar})
    EditEvents::OnEditingDone(this, e, [this] { InputChanged(); });
  connect(Button_suchen, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](bool) { Button_suchenClick(); }));
  connect(CheckBox_betaZ, &QCheckBox::clicked, this,
          EditEvents::Command(this, [this](bool) { CheckBox_betaZMouseUp(); }));
  connect(CheckBox_betaH, &QCheckBox::clicked, this,
          EditEvents::Command(this, [this](bool) { CheckBox_betaHMouseUp(); }));
  connect(MyListBox, &tLineListView::rowDoubleClicked, this, Handler([this](int) { MyListBoxDblClick(); }));
  connect(MyListBox, &tLineListView::currentRowChanged, this, Handler([this](int) { MyListBoxSelectionChange(); }));

  // Every edit is as wide as the widest number it shows: the ratios with six decimals, the
  // tooth numbers and planets as integers, the other values with four decimals.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    QString widest = WidestNumberText(6, 4);
    for (QLineEdit* ratio : {Edit_iZSsoll, Edit_iZHsoll, Edit_iHSsoll, Edit_iSZsoll, Edit_iHZsoll, Edit_iSHsoll})
      if (e == ratio) widest = WidestNumberText(8, 6);
    for (QLineEdit* count : {Edit_zZmin, Edit_zZmax, Edit_zPZmin, Edit_zPZmax, Edit_zPHmin, Edit_zPHmax, Edit_zHmin,
                             Edit_zHmax, Edit_iPlanets})
      if (e == count) widest = "-9999";
    const int w = std::max(kSpgsEditWidth, EditWidthFor(e, widest));
    e->setMinimumWidth(w);
    e->setMaximumWidth(w);
  }
  FormCreate();
  if (IsSpgsLanguage(Language)) SetLanguage(Language);
  // The list asks for the width of its widest line: three-digit numbers, a four-digit ring gear,
  // a ratio of four integer digits, two-digit planets; narrower, it scrolls its lines across.
  MyListBox->SetWidthFor(QString::fromStdString(SpgsListLine(999, 999, 999, 999, -9999, -8888.8888, 99)));
  OpenAtNeededSize(this);
}

TSPGSFinderForm::~TSPGSFinderForm() {
  Guarded([this] { FormDestroy(); });
}

void TSPGSFinderForm::FormCreate() {
  ClearDesigns();
  SetSpgsFinderDefaults();
  if (std::filesystem::exists(SpgsFinderMemPath())) Guarded([this] { ReadSpgsFinderMem(); });
  Guarded([this] { UpdateInputInfo(); });
  Guarded([this] { ShowRatios(); });
}

void TSPGSFinderForm::FormDestroy() {
  // The designs go even when the file cannot be written.
  struct tFree {
    TSPGSFinderForm& form;
    ~tFree() { form.ClearDesigns(); }
  } free{*this};
  WriteSpgsFinderMem();
}

tSpgsFinderInputs TSPGSFinderForm::Inputs() const {
  tSpgsFinderInputs in;
  in.iZSsoll = Text(Edit_iZSsoll);
  in.iZSTol = Text(Edit_iZSTol);
  in.zZmin = Text(Edit_zZmin);
  in.zZmax = Text(Edit_zZmax);
  in.zPZmin = Text(Edit_zPZmin);
  in.zPZmax = Text(Edit_zPZmax);
  in.zPHmin = Text(Edit_zPHmin);
  in.zPHmax = Text(Edit_zPHmax);
  in.zHmin = Text(Edit_zHmin);
  in.zHmax = Text(Edit_zHmax);
  in.iPlanets = Text(Edit_iPlanets);
  in.TZ = Text(Edit_TZ);
  in.nZ = Text(Edit_nZ);
  in.a = Text(Edit_a);
  in.alpha_nZ = Text(Edit_alpha_nZ);
  in.alpha_nH = Text(Edit_alpha_nH);
  in.betaZ = Text(Edit_betaZ);
  in.betaH = Text(Edit_betaH);
  in.bd1Z = Text(Edit_bd1Z);
  in.AssemblyCondition = CheckBox_AssemblyCondition->isChecked();
  in.h_aPStar = Text(Edit_h_aPStar);
  in.rho_fPStar = Text(Edit_rho_fPStar);
  in.h_fPStar = Text(Edit_h_fPStar);
  in.DesignSpace = CheckBox_DesignSpace->isChecked();
  in.CheckBox_betaZ = CheckBox_betaZ->isChecked();
  in.CheckBox_betaH = CheckBox_betaH->isChecked();
  return in;
}

void TSPGSFinderForm::SetInputs(const tSpgsFinderInputs& in) {
  Set(Edit_iZSsoll, in.iZSsoll);
  Set(Edit_iZSTol, in.iZSTol);
  Set(Edit_zZmin, in.zZmin);
  Set(Edit_zZmax, in.zZmax);
  Set(Edit_zPZmin, in.zPZmin);
  Set(Edit_zPZmax, in.zPZmax);
  Set(Edit_zPHmin, in.zPHmin);
  Set(Edit_zPHmax, in.zPHmax);
  Set(Edit_zHmin, in.zHmin);
  Set(Edit_zHmax, in.zHmax);
  Set(Edit_iPlanets, in.iPlanets);
  Set(Edit_TZ, in.TZ);
  Set(Edit_nZ, in.nZ);
  Set(Edit_a, in.a);
  Set(Edit_alpha_nZ, in.alpha_nZ);
  Set(Edit_alpha_nH, in.alpha_nH);
  Set(Edit_betaZ, in.betaZ);
  Set(Edit_betaH, in.betaH);
  Set(Edit_bd1Z, in.bd1Z);
  CheckBox_AssemblyCondition->setChecked(in.AssemblyCondition);
  Set(Edit_h_aPStar, in.h_aPStar);
  Set(Edit_rho_fPStar, in.rho_fPStar);
  Set(Edit_h_fPStar, in.h_fPStar);
  CheckBox_DesignSpace->setChecked(in.DesignSpace);
  CheckBox_betaZ->setChecked(in.CheckBox_betaZ);
  CheckBox_betaH->setChecked(in.CheckBox_betaH);
}

void TSPGSFinderForm::SetSpgsFinderDefaults() {
  SetInputs(SpgsFinderDefaults());
  // The helix angle the balance computes takes no typing: its edit is read-only and looks it.
  SetInfoColour(Edit_betaZ, CheckBox_betaZ->isChecked());
  SetInfoColour(Edit_betaH, CheckBox_betaH->isChecked());
}

void TSPGSFinderForm::ReadSpgsFinderMem() {
  auto lines = ReadLines(SpgsFinderMemPath());
  tSpgsFinderInputs in = Inputs();
  ApplySpgsFinderMemLines(lines, in);
  SetInputs(in);
  // Lines 25 and 26 also set whether the helix edits are computed by the search; a file
  // without them keeps the edits as they are.
  if (lines.size() > 24) SetInfoColour(Edit_betaZ, lines[24] == "true");
  if (lines.size() > 25) SetInfoColour(Edit_betaH, lines[25] == "true");
}

void TSPGSFinderForm::WriteSpgsFinderMem() { WriteLinesCRLF(SpgsFinderMemPath(), SpgsFinderMemLines(Inputs())); }

void TSPGSFinderForm::ReadInputs() { data.ReadInputs(Inputs()); }

void TSPGSFinderForm::UpdateInputInfo() {
  tSpgsInputInfo info = SpgsInputInfo(data, Inputs());
  Label_iZSminFromInput->setText(QString::fromStdString(info.iZSminFromInput));
  Label_iZSmaxFromInput->setText(QString::fromStdString(info.iZSmaxFromInput));
  Label_EinbaubedingungMin->setText(QString::fromStdString(info.EinbaubedingungMin));
  Label_EinbaubedingungMax->setText(QString::fromStdString(info.EinbaubedingungMax));
}

void TSPGSFinderForm::ShowRatios() {
  auto t = ::ShowRatios(data);
  Set(Edit_iZSsoll, t[0]);
  Set(Edit_iZHsoll, t[1]);
  Set(Edit_iHSsoll, t[2]);
  Set(Edit_iSZsoll, t[3]);
  Set(Edit_iHZsoll, t[4]);
  Set(Edit_iSHsoll, t[5]);
}

void TSPGSFinderForm::RatioEditingDone(tRatioForm form) {
  static const std::pair<tRatioForm, QLineEdit* TSPGSFinderForm::*> kEdits[] = {
      {tRatioForm::ZS, &TSPGSFinderForm::Edit_iZSsoll}, {tRatioForm::ZH, &TSPGSFinderForm::Edit_iZHsoll},
      {tRatioForm::HS, &TSPGSFinderForm::Edit_iHSsoll}, {tRatioForm::SZ, &TSPGSFinderForm::Edit_iSZsoll},
      {tRatioForm::HZ, &TSPGSFinderForm::Edit_iHZsoll}, {tRatioForm::SH, &TSPGSFinderForm::Edit_iSHsoll}};
  for (const auto& [f, member] : kEdits)
    if (f == form) SetTargetRatio(data, form, Str2Float(Text(this->*member)));
  ShowRatios();
}

void TSPGSFinderForm::InputChanged() {
  try {
    UpdateInputInfo();
    lastRefusal_.clear();
  } catch (const EConvertError& e) {
    if (e.what() == lastRefusal_) return;
    lastRefusal_ = e.what();
    throw;
  }
}

void TSPGSFinderForm::CheckBox_betaHMouseUp() {
  SetInfoColour(Edit_betaZ, false);
  SetInfoColour(Edit_betaH, true);
  CheckBox_betaZ->setChecked(false);
  CheckBox_betaH->setChecked(true);
}

void TSPGSFinderForm::CheckBox_betaZMouseUp() {
  SetInfoColour(Edit_betaZ, true);
  SetInfoColour(Edit_betaH, false);
  CheckBox_betaZ->setChecked(true);
  CheckBox_betaH->setChecked(false);
}

void TSPGSFinderForm::ClearDesigns() {
  // The list's lines go first: they are made from the solutions. The windows go before the
  // designs they show; one on screen stays with its design.
  if (MyListBox) MyListBox->clear();
  windows_.KeepOpen([this](std::size_t i) { return SpgsList.Take(i); });
  SpgsList.Clear();
}

void TSPGSFinderForm::Button_suchenClick() {
  // The inputs are read and checked first: refused (with a message), the last list, its designs
  // and the finder's data stay as they were, so that the user can mend the entry.
  tSpgsFinderData f = data;
  const std::optional<tSpgsSearchParams> sp = SpgsSearchInputs(f, Inputs());
  if (!sp) return;
  data = f;
  // Only the search runs on the worker thread; cancelled, the last list, its designs and windows
  // stay as they were.
  tSpgsSearchResult r;
  if (!RunCancellable(this, "Searching the tooth numbers ...",
                      [&](const tCancelFlag* cancel) { r = SearchSpgsOnThreads(*sp, 200000, 0, cancel); }))
    return;
  ClearDesigns();
  listLanguage_ = Language;
  if (!ListSpgsSolutions(data, std::move(r), SpgsList, [this] { return listLanguage_; })) return;
  MyListBox->SetLines(static_cast<int>(SpgsList.size()), [this, p = data.p](int row) {
    return QString::fromStdString(SpgsSolutionLine(row, SpgsList.Solution(static_cast<std::size_t>(row)), p));
  });
  MyListBox->setCurrentRow(0);  // previews the first set
  MyListBox->setFocus();
}

tSpgsDesign* TSPGSFinderForm::DesignOrSay(std::size_t i) {
  try {
    return SpgsList.Design(i);
  } catch (const std::exception& e) {
    UserIO().ShowMessage(std::string("This set cannot be computed: ") + e.what());
    return nullptr;
  }
}

void TSPGSFinderForm::ClearPreview() {
  for (QLineEdit* e : {Edit_zZ, Edit_zPZ, Edit_zPH, Edit_zH, Edit_pNum, Edit_gcd, Edit_alphaZgs, Edit_alphaHgs,
                       Edit_betaZgs, Edit_betaHgs, Edit_mnZ, Edit_mnH, Edit_mtZ, Edit_mtH, Edit_daZ, Edit_daPZ,
                       Edit_daPH, Edit_daH, Edit_dfZ, Edit_dfPZ, Edit_dfPH, Edit_dfH})
    e->clear();
}

void TSPGSFinderForm::ShowSelectedSet() {
  int i = MyListBox->currentRow();
  if (i < 0) return;
  const tSpgsDesign* set = DesignOrSay(static_cast<std::size_t>(i));
  if (!set) {
    // Nothing of the line selected before stays on show as if it were this one's.
    ClearPreview();
    return;
  }
  const tSpgsDesign& d = *set;
  auto f = [](double v) { return FloatToStrW(v, 6, 4); };
  Set(Edit_zZ, IntToStrW(d.Sun.z, 3));
  Set(Edit_zPZ, IntToStrW(d.PlanetZ.z, 3));
  Set(Edit_zPH, IntToStrW(d.PlanetH.z, 3));
  Set(Edit_zH, IntToStrW(d.RingGear.z, 3));
  Set(Edit_pNum, IntToStrW(d.p, 1));
  Set(Edit_gcd, IntToStrW(Gcd(d.PlanetZ.z, d.PlanetH.z), 3));
  Set(Edit_alphaZgs, f(Deg(d.Sun.alpha_n)));
  Set(Edit_alphaHgs, f(Deg(d.RingGear.alpha_n)));
  Set(Edit_betaZgs, f(Deg(d.Sun.beta)));
  Set(Edit_betaHgs, f(Deg(d.RingGear.beta)));
  Set(Edit_mnZ, f(d.Sun.m_n));
  Set(Edit_mnH, f(d.RingGear.m_n));
  Set(Edit_mtZ, f(d.Sun.m_t));
  Set(Edit_mtH, f(d.RingGear.m_t));
  Set(Edit_daZ, f(d.Sun.d_a));
  Set(Edit_daPZ, f(d.PlanetZ.d_a));
  Set(Edit_daPH, f(d.PlanetH.d_a));
  Set(Edit_daH, f(d.RingGear.d_a));
  Set(Edit_dfZ, f(d.Sun.d_f));
  Set(Edit_dfPZ, f(d.PlanetZ.d_f));
  Set(Edit_dfPH, f(d.PlanetH.d_f));
  Set(Edit_dfH, f(d.RingGear.d_f));
}

TSpgs* TSPGSFinderForm::DesignWindow(std::size_t i) {
  if (i >= SpgsList.size()) return nullptr;
  tSpgsDesign* d = DesignOrSay(i);
  if (!d) return nullptr;
  const bool opened = windows_.Find(i) != nullptr;
  TSpgs* w = &windows_.Open(i, *d);
  // The preview shows the design as its window changes it.
  if (!opened)
    connect(w, &TSpgs::DesignChanged, this, Handler([this, w] {
              const int row = MyListBox->currentRow();
              if (row >= 0 && OpenedWindow(static_cast<std::size_t>(row)) == w) ShowSelectedSet();
            }));
  return w;
}

void TSPGSFinderForm::MyListBoxDblClick() {
  int i = MyListBox->currentRow();
  if (i < 0 || !MyListBox->isRowSelected(i)) return;
  ShowWindow(DesignWindow(static_cast<std::size_t>(i)));
}

void TSPGSFinderForm::MyListBoxKeyPress(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) MyListBoxDblClick();
}

void TSPGSFinderForm::MyListBoxSelectionChange() { ShowSelectedSet(); }

void TSPGSFinderForm::MenuItemQuitClick() { close(); }

void TSPGSFinderForm::SetLanguage(const std::string& name) {
  ApplyLanguageTexts(this, "SPGSFinderForm", kSpgsFinderTexts, name);
  // The designs built so far and their windows take it; those built later take it when built.
  if (IsSpgsLanguage(name)) listLanguage_ = name;
  SpgsList.ForEachBuilt([&](std::size_t i, tSpgsDesign& d) {
    if (TSpgs* w = windows_.Find(i))
      w->SetLanguage(name);
    else
      d.SetLanguage(name);
  });
}
