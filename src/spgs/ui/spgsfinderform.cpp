#include "spgs/ui/spgsfinderform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/textfile.h"
#include "app/ui/busyrun.h"
#include "app/ui/editbinding.h"
#include "app/ui/editevents.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/keyfilters.h"
#include "app/ui/linelistview.h"
#include "app/ui/numberwidth.h"
#include "app/ui/qtuserio.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgstexts.h"
#include "spgs/spgstrace.h"
#include "spgs/ui/spgsunit.h"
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

TSPGSFinderForm::TSPGSFinderForm(QWidget* parent) : QMainWindow(parent), edits_(this) {
  setObjectName("TSPGSFinderForm");
  PointSpgsTraceAtInfoForm();
  setWindowTitle("Spgs: Find your step planet gear set");
  BuildMenus();
  // Inputs, result list and preview side by side; the list takes the width the other two leave,
  // and the window scrolls where the screen is too small for all three.
  auto* body = new QWidget;
  body->setObjectName("ScrollBoxBody");
  auto* columns = new QHBoxLayout(body);
  setCentralWidget(MakePageScrollArea("ScrollBox", body));
  columns->addWidget(BuildInputs(body));
  columns->addWidget(BuildList(body), 1);
  columns->addWidget(BuildPreview(body));
  ConnectEvents();
  FitEditWidths();
  FormCreate();
  if (IsSpgsLanguage(Language)) SetLanguage(Language);
  // The list asks for the width of its widest line: three-digit numbers, a four-digit ring gear,
  // a ratio of four integer digits, two-digit planets; narrower, it scrolls its lines across.
  MyListBox->SetWidthFor(QString::fromStdString(SpgsListLine(999, 999, 999, 999, -9999, -8888.8888, 99)));
  OpenAtNeededSize(this);
}

void TSPGSFinderForm::BuildMenus() {
  MenuItemFile = AddMenu(this, "MenuItemFile", "File");
  Separator1 = AddSeparator(MenuItemFile, "Separator1");
  MenuItemQuit = AddItem(MenuItemFile, "MenuItemQuit", "Quit", [this] { MenuItemQuitClick(); });
  MenuItem3 = AddMenu(this, "MenuItem3", QString::fromUtf8("Language / 语言 / Sprache"));
  MenuItem4 = AddItem(MenuItem3, "MenuItem4", QString::fromUtf8("中国人 ( Chinese )"), [this] { SetLanguage("Chinese"); });
  MenuItem5 = AddItem(MenuItem3, "MenuItem5", QString::fromUtf8("English / 英语"), [this] { SetLanguage("English"); });
  MenuItem6 = AddItem(MenuItem3, "MenuItem6", QString::fromUtf8("Deutsch / 德语"), [this] { SetLanguage("Deutsch"); });
}

QLineEdit* TSPGSFinderForm::AddInput(QWidget* parent, QGridLayout* grid, const char* name, const char* label, int row,
                                     int column, bool isInt) {
  QLineEdit* e = MakeEdit(parent, name, tEditLook::Input, kSpgsEditWidth);
  if (isInt)
    IntInput(e);
  else
    FloatInput(e);
  if (label) grid->addWidget(MakeEditLabel(parent, e, Shown(label)), row, column, Qt::AlignRight);
  grid->addWidget(e, row, column + 1);
  return e;
}

QWidget* TSPGSFinderForm::BuildInputs(QWidget* body) {
  // The six ratio forms in a grid of their own, the other inputs below in label-edit pairs.
  auto* left = new QWidget(body);
  left->setObjectName("InputPanel");
  auto* inputs = new QVBoxLayout(left);
  inputs->setContentsMargins(0, 0, 0, 0);
  auto* rg = new QGridLayout;
  inputs->addLayout(rg);
  BuildRatioInputs(left, rg);
  auto* g = new QGridLayout;
  inputs->addLayout(g);
  int row = 0;
  BuildRangeInputs(left, g, row);
  g->addWidget(BuildInputInfo(left), row++, 0, 1, 5);
  BuildGearInputs(left, g, row);
  g->setColumnStretch(4, 1);
  // Tight rows, so that the inputs stand whole on a laptop screen in every language.
  for (QGridLayout* grid : {rg, g}) grid->setVerticalSpacing(3);
  inputs->setSpacing(3);
  inputs->addStretch(1);
  return left;
}

void TSPGSFinderForm::BuildRatioInputs(QWidget* left, QGridLayout* rg) {
  // Each ratio beside its inverse: the first column headed by Label19, the second by Label14.
  rg->addWidget(MakeLabel(left, "Label19", "ratios:"), 0, 1);
  rg->addWidget(MakeLabel(left, "Label14", "ratios:"), 0, 3);
  Edit_iZSsoll = AddInput(left, rg, "Edit_iZSsoll", "sun to carrier", 1, 0, false);
  Edit_iZHsoll = AddInput(left, rg, "Edit_iZHsoll", "sun to ring", 2, 0, false);
  Edit_iHSsoll = AddInput(left, rg, "Edit_iHSsoll", "ring to carrier", 3, 0, false);
  Edit_iSZsoll = AddInput(left, rg, "Edit_iSZsoll", "carrier to sun", 1, 2, false);
  Edit_iHZsoll = AddInput(left, rg, "Edit_iHZsoll", "ring to sun", 2, 2, false);
  Edit_iSHsoll = AddInput(left, rg, "Edit_iSHsoll", "carrier to ring", 3, 2, false);
  rg->setColumnStretch(4, 1);
}

void TSPGSFinderForm::BuildRangeInputs(QWidget* left, QGridLayout* g, int& row) {
  Edit_iZSTol = AddInput(left, g, "Edit_iZSTol", "ratio tolerance ±:", row++, 0, false);
  Edit_zZmin = AddInput(left, g, "Edit_zZmin", "teeth number of sun min.:", row, 0, true);
  Edit_zZmax = AddInput(left, g, "Edit_zZmax", "max.:", row++, 2, true);
  Edit_zPZmin = AddInput(left, g, "Edit_zPZmin", "teeth number of planet for sun min.:", row, 0, true);
  Edit_zPZmax = AddInput(left, g, "Edit_zPZmax", "max.:", row++, 2, true);
  Edit_zPHmin = AddInput(left, g, "Edit_zPHmin", "teeth number of planet for ring gear min.:", row, 0, true);
  Edit_zPHmax = AddInput(left, g, "Edit_zPHmax", "max.:", row++, 2, true);
  Edit_zHmin = AddInput(left, g, "Edit_zHmin", "teeth number of ring gear min.:", row, 0, true);
  Edit_zHmax = AddInput(left, g, "Edit_zHmax", "max.:", row++, 2, true);
  Edit_iPlanets = AddInput(left, g, "Edit_iPlanets", "number of planets:", row, 0, true);
  CheckBox_AssemblyCondition = new QCheckBox("evenly distribution", left);
  CheckBox_AssemblyCondition->setObjectName("CheckBox_AssemblyCondition");
  CheckBox_AssemblyCondition->setChecked(true);
  g->addWidget(CheckBox_AssemblyCondition, row++, 2, 1, 3);
}

QWidget* TSPGSFinderForm::BuildInputInfo(QWidget* left) {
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
  return Panel3;
}

void TSPGSFinderForm::BuildGearInputs(QWidget* left, QGridLayout* g, int& row) {
  Edit_a = AddInput(left, g, "Edit_a", "center distance [ mm ]:", row, 0, false);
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
  Edit_alpha_nZ = AddInput(left, g, "Edit_alpha_nZ", "normal pressure angle [ ° ]:", row, 0, false);
  Edit_alpha_nH = ringGearEdit("Edit_alpha_nH", row++);
  Edit_betaZ = AddInput(left, g, "Edit_betaZ", "helix angle [ ° ]:", row, 0, false);
  Edit_betaH = ringGearEdit("Edit_betaH", row++);
  g->addWidget(MakeLabel(left, "Label5", "balance axial force:"), row, 0, Qt::AlignRight);
  CheckBox_betaZ = new QCheckBox(left);
  CheckBox_betaZ->setObjectName("CheckBox_betaZ");
  CheckBox_betaH = new QCheckBox(left);
  CheckBox_betaH->setObjectName("CheckBox_betaH");
  g->addWidget(CheckBox_betaZ, row, 1);
  g->addWidget(CheckBox_betaH, row++, 2, 1, 2);
  Edit_bd1Z = AddInput(left, g, "Edit_bd1Z", "b / d - factor:", row++, 0, false);
  Edit_bd1Z->setToolTip(Shown("case harding:  b / d1 <= 1,1\r\n\r\nnitrided:          b / d1 <= 0,8"));
  Edit_TZ = AddInput(left, g, "Edit_TZ", "torque of sun [Nm]:", row++, 0, false);
  Edit_nZ = AddInput(left, g, "Edit_nZ", "speed of sun [rpm]:", row++, 0, false);
  Edit_h_aPStar = AddInput(left, g, "Edit_h_aPStar", "h_aP* [ - ]:", row++, 0, false);
  Edit_rho_fPStar = AddInput(left, g, "Edit_rho_fPStar", "rho_fP* [ - ]:", row++, 0, false);
  Edit_h_fPStar = AddInput(left, g, "Edit_h_fPStar", "h_fP* [ - ]:", row++, 0, false);
  Button_suchen = new QPushButton("search", left);
  Button_suchen->setObjectName("Button_suchen");
  g->addWidget(Button_suchen, row++, 0, 1, 2);
}

QWidget* TSPGSFinderForm::BuildList(QWidget* body) {
  // Result list: as wide as the window allows; a line wider than the list scrolls sideways.
  MyListBox = new tLineListView(body);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setFont(FixedPitchFont());
  MyListBox->setMinimumWidth(240);
  MyListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  EditEvents::OnEnterKey(this, MyListBox, [this] { MyListBoxKeyPress(Qt::Key_Return); });
  return MyListBox;
}

QLineEdit* TSPGSFinderForm::AddPreviewEdit(QWidget* right, QGridLayout* grid, const char* name, const char* label,
                                           int row, int column) {
  QLineEdit* e = MakeEdit(right, name, tEditLook::Info, kSpgsEditWidth);
  if (label) grid->addWidget(MakeEditLabel(right, e, Shown(label)), row, column - 1, Qt::AlignRight);
  grid->addWidget(e, row, column);
  return e;
}

QWidget* TSPGSFinderForm::BuildPreview(QWidget* body) {
  auto* right = new QWidget(body);
  right->setObjectName("PreviewPanel");
  auto* r = new QGridLayout(right);
  r->setContentsMargins(0, 0, 0, 0);
  int rr = 0;
  r->addWidget(MakeLabel(right, "Label11", "Stepped planet gear set pre view"), rr++, 0, 1, 5);
  r->addWidget(MakeLabel(right, "Label9", "sun - planet"), rr, 1, 1, 2);
  r->addWidget(MakeLabel(right, "Label12", "planet - ring gear"), rr++, 3, 1, 2);
  r->addWidget(MakeLabel(right, "Label15", "Teeth numbers"), rr, 0, Qt::AlignRight);
  Edit_zZ = AddPreviewEdit(right, r, "Edit_zZ", nullptr, rr, 1);
  Edit_zPZ = AddPreviewEdit(right, r, "Edit_zPZ", nullptr, rr, 2);
  Edit_zPH = AddPreviewEdit(right, r, "Edit_zPH", nullptr, rr, 3);
  Edit_zH = AddPreviewEdit(right, r, "Edit_zH", nullptr, rr++, 4);
  Edit_gcd = AddPreviewEdit(right, r, "Edit_gcd", "greatest com. div.:", rr, 1);
  // The number of planets beside the greatest common divisor, its two-line label before it.
  r->addWidget(MakeLabel(right, "Label13", Shown("number\r\nof planets")), rr, 2, 1, 2, Qt::AlignRight);
  Edit_pNum = AddPreviewEdit(right, r, "Edit_pNum", nullptr, rr++, 4);
  Edit_alphaZgs = AddPreviewEdit(right, r, "Edit_alphaZgs", "normal pressure angle [ ° ]:", rr, 1);
  Edit_alphaHgs = AddPreviewEdit(right, r, "Edit_alphaHgs", nullptr, rr++, 3);
  Edit_betaZgs = AddPreviewEdit(right, r, "Edit_betaZgs", "helix angle [ ° ]:", rr, 1);
  Edit_betaHgs = AddPreviewEdit(right, r, "Edit_betaHgs", nullptr, rr++, 3);
  Edit_mnZ = AddPreviewEdit(right, r, "Edit_mnZ", "normal modul [ mm ]:", rr, 1);
  Edit_mnH = AddPreviewEdit(right, r, "Edit_mnH", nullptr, rr++, 3);
  Edit_mtZ = AddPreviewEdit(right, r, "Edit_mtZ", "transverse modul [ mm ]:", rr, 1);
  Edit_mtH = AddPreviewEdit(right, r, "Edit_mtH", nullptr, rr++, 3);
  r->addWidget(MakeLabel(right, "Label10", "sun - planet"), rr, 1, 1, 2);
  r->addWidget(MakeLabel(right, "Label17", "planet - ring gear"), rr++, 3, 1, 2);
  r->addWidget(MakeLabel(right, "Label16", "tip dia:"), rr, 0, Qt::AlignRight);
  Edit_daZ = AddPreviewEdit(right, r, "Edit_daZ", nullptr, rr, 1);
  Edit_daPZ = AddPreviewEdit(right, r, "Edit_daPZ", nullptr, rr, 2);
  Edit_daPH = AddPreviewEdit(right, r, "Edit_daPH", nullptr, rr, 3);
  Edit_daH = AddPreviewEdit(right, r, "Edit_daH", nullptr, rr++, 4);
  r->addWidget(MakeLabel(right, "Label18", "root dia:"), rr, 0, Qt::AlignRight);
  Edit_dfZ = AddPreviewEdit(right, r, "Edit_dfZ", nullptr, rr, 1);
  Edit_dfPZ = AddPreviewEdit(right, r, "Edit_dfPZ", nullptr, rr, 2);
  Edit_dfPH = AddPreviewEdit(right, r, "Edit_dfPH", nullptr, rr, 3);
  Edit_dfH = AddPreviewEdit(right, r, "Edit_dfH", nullptr, rr++, 4);
  r->setRowStretch(rr, 1);
  return right;
}

void TSPGSFinderForm::ConnectEvents() {
  const std::pair<QLineEdit*, tRatioForm> ratios[] = {
      {Edit_iZSsoll, tRatioForm::ZS}, {Edit_iZHsoll, tRatioForm::ZH}, {Edit_iHSsoll, tRatioForm::HS},
      {Edit_iSZsoll, tRatioForm::SZ}, {Edit_iHZsoll, tRatioForm::HZ}, {Edit_iSHsoll, tRatioForm::SH}};
  // An entry runs when its edit is left with a new text; leaving an edit unchanged runs nothing,
  // so a ratio is never read back from its six decimals.
  for (auto [e, form] : ratios) edits_.OnChangedEditingDone(e, [this, form = form] { RatioEditingDone(form); });
  for (QLineEdit* e : {Edit_zZmin, Edit_zZmax, Edit_zPZmin, Edit_zPZmax, Edit_zPHmin, Edit_zPHmax, Edit_zHmin,
                       Edit_zHmax, Edit_iPlanets, Edit_h_aPStar, Edit_rho_fPStar, Edit_h_fPStar})
    edits_.OnChangedEditingDone(e, [this] { InputChanged(); });
  connect(Button_suchen, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](bool) { Button_suchenClick(); }));
  connect(CheckBox_betaZ, &QCheckBox::clicked, this,
          EditEvents::Command(this, [this](bool) { CheckBox_betaZMouseUp(); }));
  connect(CheckBox_betaH, &QCheckBox::clicked, this,
          EditEvents::Command(this, [this](bool) { CheckBox_betaHMouseUp(); }));
  connect(MyListBox, &tLineListView::rowDoubleClicked, this, Handler([this](int) { MyListBoxDblClick(); }));
  connect(MyListBox, &tLineListView::currentRowChanged, this, Handler([this](int) { MyListBoxSelectionChange(); }));
}

void TSPGSFinderForm::FitEditWidths() {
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
  // What the window shows counts as the edits' own text: leaving one unchanged runs nothing.
  auto Show = [this](QLineEdit* e, const std::string& text) { edits_.Show(e, text); };
  Show(Edit_iZSsoll, in.iZSsoll);
  Show(Edit_iZSTol, in.iZSTol);
  Show(Edit_zZmin, in.zZmin);
  Show(Edit_zZmax, in.zZmax);
  Show(Edit_zPZmin, in.zPZmin);
  Show(Edit_zPZmax, in.zPZmax);
  Show(Edit_zPHmin, in.zPHmin);
  Show(Edit_zPHmax, in.zPHmax);
  Show(Edit_zHmin, in.zHmin);
  Show(Edit_zHmax, in.zHmax);
  Show(Edit_iPlanets, in.iPlanets);
  Show(Edit_TZ, in.TZ);
  Show(Edit_nZ, in.nZ);
  Show(Edit_a, in.a);
  Show(Edit_alpha_nZ, in.alpha_nZ);
  Show(Edit_alpha_nH, in.alpha_nH);
  Show(Edit_betaZ, in.betaZ);
  Show(Edit_betaH, in.betaH);
  Show(Edit_bd1Z, in.bd1Z);
  CheckBox_AssemblyCondition->setChecked(in.AssemblyCondition);
  Show(Edit_h_aPStar, in.h_aPStar);
  Show(Edit_rho_fPStar, in.rho_fPStar);
  Show(Edit_h_fPStar, in.h_fPStar);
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
  // Refused (a text that is no integer), the finder's values stay as they were.
  tSpgsFinderData f = data;
  const tSpgsInputInfo info = SpgsInputInfo(f, Inputs());
  data = std::move(f);
  Label_iZSminFromInput->setText(QString::fromStdString(info.iZSminFromInput));
  Label_iZSmaxFromInput->setText(QString::fromStdString(info.iZSmaxFromInput));
  Label_EinbaubedingungMin->setText(QString::fromStdString(info.EinbaubedingungMin));
  Label_EinbaubedingungMax->setText(QString::fromStdString(info.EinbaubedingungMax));
}

void TSPGSFinderForm::ShowRatios() {
  auto t = ::ShowRatios(data);
  edits_.Show(Edit_iZSsoll, t[0]);
  edits_.Show(Edit_iZHsoll, t[1]);
  edits_.Show(Edit_iHSsoll, t[2]);
  edits_.Show(Edit_iSZsoll, t[3]);
  edits_.Show(Edit_iHZsoll, t[4]);
  edits_.Show(Edit_iSHsoll, t[5]);
}

void TSPGSFinderForm::RatioEditingDone(tRatioForm form) {
  static const std::pair<tRatioForm, QLineEdit* TSPGSFinderForm::*> kEdits[] = {
      {tRatioForm::ZS, &TSPGSFinderForm::Edit_iZSsoll}, {tRatioForm::ZH, &TSPGSFinderForm::Edit_iZHsoll},
      {tRatioForm::HS, &TSPGSFinderForm::Edit_iHSsoll}, {tRatioForm::SZ, &TSPGSFinderForm::Edit_iSZsoll},
      {tRatioForm::HZ, &TSPGSFinderForm::Edit_iHZsoll}, {tRatioForm::SH, &TSPGSFinderForm::Edit_iSHsoll}};
  for (const auto& [f, member] : kEdits)
    if (f == form) SetTargetRatio(data, form, EditNumber(this->*member));
  ShowRatios();
}

void TSPGSFinderForm::InputChanged() { UpdateInputInfo(); }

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

void TSPGSFinderForm::ClearPreview() {
  for (QLineEdit* e : {Edit_zZ, Edit_zPZ, Edit_zPH, Edit_zH, Edit_pNum, Edit_gcd, Edit_alphaZgs, Edit_alphaHgs,
                       Edit_betaZgs, Edit_betaHgs, Edit_mnZ, Edit_mnH, Edit_mtZ, Edit_mtH, Edit_daZ, Edit_daPZ,
                       Edit_daPH, Edit_daH, Edit_dfZ, Edit_dfPZ, Edit_dfPH, Edit_dfH})
    e->clear();
}

void TSPGSFinderForm::ShowSelectedSet() {
  int i = MyListBox->currentRow();
  if (i < 0) return;
  // Nothing of the line selected before stays on show as if it were this one's, also when this
  // one's design cannot be built (the handler's boundary says why).
  ClearPreview();
  const tSpgsDesign& d = *SpgsList.Design(static_cast<std::size_t>(i));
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
  tSpgsDesign* d = SpgsList.Design(i);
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
  // The finder takes the size its inputs, list and preview need in the language.
  if (ApplyLanguageTexts(this, "SPGSFinderForm", kSpgsFinderTexts, name)) OpenAtNeededSize(this);
  // The designs built so far and their windows take it; those built later take it when built.
  if (IsSpgsLanguage(name)) listLanguage_ = name;
  SpgsList.ForEachBuilt([&](std::size_t i, tSpgsDesign& d) {
    if (TSpgs* w = windows_.Find(i))
      w->SetLanguage(name);
    else
      d.SetLanguage(name);
  });
}
