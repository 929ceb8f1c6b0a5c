#include "spgs/ui/spgsunit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

#include "app/ui/editevents.h"
#include "app/ui/keyfilters.h"
#include "app/ui/numberwidth.h"
#include "app/ui/uiutil.h"
#include "gearmodel/toothformdrawing.h"
#include "gearmodel/ui/toothformwindow.h"
#include "gearmodel/ui/meshwindow.h"
#include "spgs/spgsmesh.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsinput.h"
#include "spgs/spgsste.h"
#include "spgs/spgstexts.h"
#include "spgs/spgstoothform.h"
#include "spgs/ui/spgswidgets.h"

namespace {
const char* const kGearSuffix[4] = {"Z", "PZ", "PH", "H"};
// The edits of one value per gear: "<stem><gear><tail>", sun, sun-side planet, ring-side planet,
// ring gear.
std::array<std::string, 4> GearNames(const char* stem, const char* tail = "") {
  std::array<std::string, 4> names;
  for (int g = 0; g < 4; ++g) names[g] = std::string(stem) + kGearSuffix[g] + tail;
  return names;
}
// The geometry grid's columns: row labels (0), sun and sun-side planet (1, 2), the labels of the
// planet-ring edits (3), ring-side planet and ring gear (4, 5). A mesh's values stand in the column
// of its first gear.
constexpr int kGearColumn[4] = {1, 2, 4, 5};
}  // namespace

TSpgs::TSpgs(tSpgsDesign* design, QWidget* parent)
    : TDesignWindow(design, parent, "TSpgs", "Stepped planetary gear set", tPages::One) {
  BuildMenus();
  // The window scrolls when the screen is too small for it (a laptop screen shows about half).
  auto* body = new QWidget;
  body->setObjectName("ScrollBoxBody");
  auto* page = new QVBoxLayout(body);
  setCentralWidget(MakePageScrollArea("ScrollBox", body));
  BuildTeethRatiosAndLoad(body, page);
  BuildGeometry(body, page);
  BuildSafetyFactors(body, page);
  page->addStretch(1);
  ConnectEntries();

  // Every edit fits the widest number of the window's formats (9:6), in every language.
  FitNumberEdits(this, [](const QString&) { return WidestNumberText(9, 6); });
  // The edits still hold the layout's texts: the design's values replace them all.
  SpgsInput::ShowData(*design_);
  ShowWidgets();
  if (!design_->language.empty()) SetLanguage(design_->language);
  // The design's refusals name each field as its label here reads.
  edits_.NameFields();
  // Opens at the size its content asks for, within the screen; the rest scrolls.
  OpenAtNeededSize(this);
}

TSpgs::~TSpgs() = default;

void TSpgs::BuildMenus() {
  MenuItemFile = AddMenu(this, "MenuItemFile", "File");
  MenuItemSteFile = AddItem(MenuItemFile, "MenuItemSteFile", "Create and save Ste-file", [this] { MenuItemSteFileClick(); });
  Separator1 = AddSeparator(MenuItemFile, "Separator1");
  MenuItemQuit = AddItem(MenuItemFile, "MenuItemQuit", "Quit", [this] { MenuItemQuitClick(); });
  MenuItemCalculation = AddMenu(this, "MenuItemCalculation", "Calculation");
  MenuItem4 = AddItem(MenuItemCalculation, "MenuItem4", "STplus", [this] { MenuItem4Click(); });
  MenuItem5 = AddMenu(this, "MenuItem5", QString::fromUtf8("Language / 语言 / Sprache"));
  MenuItem6 = AddItem(MenuItem5, "MenuItem6", QString::fromUtf8("中国人 ( Chinese )"), [this] { SetLanguage("Chinese"); });
  MenuItem7 = AddItem(MenuItem5, "MenuItem7", QString::fromUtf8("English / 英语"), [this] { SetLanguage("English"); });
  MenuItem8 = AddItem(MenuItem5, "MenuItem8", QString::fromUtf8("Deutsch / 德语"), [this] { SetLanguage("Deutsch"); });
  // The tooth form of each of the four gears as the design stands.
  std::vector<tToothFormGear> gears;
  for (auto [key, caption, gear] :
       {std::tuple{"Sun", "sun", kSun}, std::tuple{"PlanetZ", "planet, sun side", kPlanetZ},
        std::tuple{"PlanetH", "planet, ring side", kPlanetH}, std::tuple{"Ring", "ring gear", kRingGear}})
    gears.push_back({key, caption, [this, gear] { return ToothForm(SpgsGearCut(*design_, gear), kDrawingChordTolerance); }});
  AddToothFormMenu(this, DesignShownSignal(), gears);
  // The set in mesh as the design stands.
  AddMeshMenu(this, DesignShownSignal(), "stepped planetary set", [this] { return SpgsMeshPicture(*design_); });
}

QLineEdit* TSpgs::AddEdit(QWidget* parent, const std::string& name, bool readOnly) {
  QLineEdit* e = MakeEdit(parent, QString::fromStdString(name), readOnly ? tEditLook::Info : tEditLook::Input,
                          kSpgsEditWidth);
  return edits_.Add(name, e);
}

QLineEdit* TSpgs::AddLabelledEdit(QWidget* parent, QGridLayout* grid, const char* name, const QString& label,
                                  bool readOnly, int row, int column) {
  QLineEdit* e = AddEdit(parent, name, readOnly);
  grid->addWidget(MakeEditLabel(parent, e, label), row, column, Qt::AlignRight);
  grid->addWidget(e, row, column + 1);
  return e;
}

void TSpgs::BuildTeethRatiosAndLoad(QWidget* body, QVBoxLayout* page) {
  // The tooth numbers and planets in a column headed by Label_z; beside them the ratios and the load.
  auto* top = new QHBoxLayout;
  page->addLayout(top);
  auto* teeth = new QGridLayout;
  top->addLayout(teeth);
  teeth->addWidget(MakeLabel(body, "Label_z", Shown("number\r\nof teeth\r\n[-]")), 0, 1, Qt::AlignBottom);
  Edit_z_Z = AddLabelledEdit(body, teeth, "Edit_z_Z", Shown("sun [-]:"), true, 1, 0);
  Edit_z_PZ = AddLabelledEdit(body, teeth, "Edit_z_PZ", Shown("sun-planet [-]:"), true, 2, 0);
  Edit_z_PH = AddLabelledEdit(body, teeth, "Edit_z_PH", Shown("ring-planet [-]:"), true, 3, 0);
  Edit_z_H = AddLabelledEdit(body, teeth, "Edit_z_H", Shown("ring gear [-]:"), true, 4, 0);
  Edit_p = AddLabelledEdit(body, teeth, "Edit_p", Shown("number of planets [-]:"), true, 5, 0);
  Edit_z_Z->setText("23");
  Edit_z_PZ->setText("62");
  Edit_z_PH->setText("20");
  Edit_z_H->setText("-97");
  Edit_p->setText("3");
  top->addSpacing(24);
  auto* right = new QVBoxLayout;
  top->addLayout(right);
  top->addStretch(1);

  auto* Panel1 = new QWidget(body);
  Panel1->setObjectName("Panel1");
  auto* ratios = new QGridLayout(Panel1);
  ratios->setContentsMargins(0, 0, 0, 0);
  QLabel* ratiosOut = MakeLabel(Panel1, "Label32", "ratios:");
  QLabel* ratiosBack = MakeLabel(Panel1, "Label33", "ratios:");
  ratios->addWidget(ratiosOut, 0, 0);
  ratios->addWidget(ratiosBack, 1, 0);
  auto ratio = [&](const char* name, const char* label, int r, int c) {
    QLineEdit* e = AddLabelledEdit(Panel1, ratios, name, label, true, r, c);
    FloatInput(e);
    return e;
  };
  Edit_iZS = ratio("Edit_iZS", "sun to carrier", 0, 1);
  Edit_iZH = ratio("Edit_iZH", "sun to ring", 0, 3);
  Edit_iHS = ratio("Edit_iHS", "ring to carrier", 0, 5);
  Edit_iSZ = ratio("Edit_iSZ", "carrier to sun", 1, 1);
  Edit_iHZ = ratio("Edit_iHZ", "ring to sun", 1, 3);
  Edit_iSH = ratio("Edit_iSH", "carrier to ring", 1, 5);
  // Each "ratios:" heads its own row: the ratios from the sun and ring gear, then their inverses.
  ratiosOut->setBuddy(Edit_iZS);
  ratiosBack->setBuddy(Edit_iSZ);
  right->addWidget(Panel1);
  right->addSpacing(12);

  auto* loads = new QGridLayout;
  right->addLayout(loads);
  right->addStretch(1);
  auto load = [&](const char* name, const char* label, int r) {
    QLineEdit* e = AddLabelledEdit(body, loads, name, Shown(label), false, r, 0);
    FloatInput(e);
    return e;
  };
  Edit_nZ = load("Edit_nZ", "speed of sun [ 1 / min ]:", 0);
  Edit_TZ = load("Edit_TZ", "torque of sun [ Nm ]:", 1);
  Edit_TZstat = load("Edit_TZstat", "stat. torque of sun [ Nm ]:", 2);
  loads->setColumnStretch(2, 1);
  // Tight rows, so that more of the window stands on a laptop screen.
  for (QGridLayout* g : {teeth, ratios, loads}) g->setVerticalSpacing(3);
}

// The geometry grid as the steps of BuildGeometry fill it, row by row.
struct TSpgs::tGeometryRows {
  TSpgs& w;
  QWidget* body;
  QGridLayout* grid;
  int row = 0;

  // The captions of both meshes over their columns.
  void MeshHeads(const char* zName, const char* zText, const char* hName, const char* hText) {
    grid->addWidget(GearCaption(MakeLabel(body, zName, zText)), row, kGearColumn[0], 1, 2);
    grid->addWidget(GearCaption(MakeLabel(body, hName, hText)), row, kGearColumn[2], 1, 2);
    ++row;
  }
  // One value per mesh: the row's label names the sun-planet edit.
  std::pair<QLineEdit*, QLineEdit*> MeshRow(const char* zName, const char* hName, const char* label, bool readOnly) {
    QLineEdit* z = w.AddEdit(body, zName, readOnly);
    QLineEdit* h = w.AddEdit(body, hName, readOnly);
    if (!readOnly) {
      FloatInput(z);
      FloatInput(h);
    }
    grid->addWidget(MakeEditLabel(body, z, Shown(label)), row, 0, Qt::AlignRight);
    grid->addWidget(z, row, kGearColumn[0]);
    grid->addWidget(h, row, kGearColumn[2]);
    ++row;
    return {z, h};
  }
  // One value per gear, with its row label (none: the row has its labels already).
  void GearRow(std::array<QLineEdit*, 4>& edits, const std::array<std::string, 4>& names, QLabel* label,
               bool readOnly) {
    if (label) grid->addWidget(label, row, 0, Qt::AlignRight);
    for (int g = 0; g < 4; ++g) {
      edits[g] = w.AddEdit(body, names[g], readOnly);
      if (!readOnly) FloatInput(edits[g]);
      grid->addWidget(edits[g], row, kGearColumn[g]);
    }
    ++row;
  }
  // A heading over the first three columns, on a row of its own.
  void Heading(const char* name, const char* text) { grid->addWidget(MakeLabel(body, name, text), row++, 0, 1, 3); }
};

void TSpgs::BuildGeometry(QWidget* body, QVBoxLayout* page) {
  auto* grid = new QGridLayout;
  page->addSpacing(8);
  page->addLayout(grid);
  tGeometryRows rows{*this, body, grid};
  BuildMeshRows(rows);
  BuildBasicRacks(rows);
  BuildGearRows(rows);
  BuildShiftsAndRims(rows);
  BuildReferenceProfiles(rows);
  grid->setColumnStretch(6, 1);
  grid->setVerticalSpacing(3);
}

void TSpgs::BuildMeshRows(tGeometryRows& rows) {
  QWidget* body = rows.body;
  QGridLayout* grid = rows.grid;
  rows.MeshHeads("Label2", "sun - planet", "Label3", "planet - ring gear");
  std::tie(Edit_alphanZ, Edit_alphanH) = rows.MeshRow("Edit_alphanZ", "Edit_alphanH", "normal pressure angle [°]:", false);
  std::tie(Edit_betaZ, Edit_betaH) = rows.MeshRow("Edit_betaZ", "Edit_betaH", "helix angle [°]:", false);
  // The balance of the axial forces stands at the end of the helix angles' row.
  CheckBox_BalanceFa = new QCheckBox("balance", body);
  CheckBox_BalanceFa->setObjectName("CheckBox_BalanceFa");
  CheckBox_BalanceFa->setChecked(design_->BalanceFa);
  CheckBox_BalanceFa->setToolTip(Shown("平衡来自齿啮合的轴向力\r\n\r\nBalancing the axial force from the tooth meshes\r\n\r\n"
                                       "Ausgleichen der Axialkraft aus den Zahneingriffen"));
  checks_["CheckBox_BalanceFa"] = CheckBox_BalanceFa;
  grid->addWidget(CheckBox_BalanceFa, rows.row - 1, kGearColumn[3]);
  std::tie(Edit_mnZ, Edit_mnH) = rows.MeshRow("Edit_mnZ", "Edit_mnH", "normal module [mm]:", true);
  std::tie(Edit_adZ, Edit_adH) = rows.MeshRow("Edit_adZ", "Edit_adH", "zero center distance [mm]:", true);
  // One centre distance for both meshes.
  Edit_a = AddEdit(body, "Edit_a", true);
  grid->addWidget(MakeEditLabel(body, Edit_a, "center distance [mm]:"), rows.row, 0, Qt::AlignRight);
  grid->addWidget(Edit_a, rows.row, kGearColumn[0]);
  ++rows.row;
  std::tie(Edit_bmvZP, Edit_bmvPH) = rows.MeshRow("Edit_bmvZP", "Edit_bmvPH", "width center offset [mm]:", false);
}

void TSpgs::BuildBasicRacks(tGeometryRows& rows) {
  // The basic racks of both meshes; a pick is an entry.
  QWidget* body = rows.body;
  QGridLayout* grid = rows.grid;
  grid->addWidget(MakeLabel(body, "Label29", "Gear reference profile sun - planet"), rows.row, 0, 1, 3);
  grid->addWidget(MakeLabel(body, "Label30", "Gear reference profile planet - ring gear"), rows.row, 3, 1, 3);
  ++rows.row;
  const std::vector<std::string> racks(kProfileRowsLayout.begin(), kProfileRowsLayout.end());
  ComboBoxProfilesZ = AddCombo(body, "ComboBoxProfilesZ", racks, [this](int) { ComboBoxProfilesEditingDone(0); });
  ComboBoxProfilesH = AddCombo(body, "ComboBoxProfilesH", racks, [this](int) { ComboBoxProfilesEditingDone(1); });
  grid->addWidget(ComboBoxProfilesZ, rows.row, 0, 1, 3);
  grid->addWidget(ComboBoxProfilesH, rows.row, 3, 1, 3);
  ++rows.row;
  grid->setRowMinimumHeight(rows.row++, 8);
}

void TSpgs::BuildGearRows(tGeometryRows& rows) {
  QWidget* body = rows.body;
  rows.GearRow(Edit_b, GearNames("Edit_b"), MakeLabel(body, "Label_b", Shown("face width\r\n[mm]")), false);
  rows.GearRow(Edit_da, GearNames("Edit_da"), MakeLabel(body, "Label_da", Shown("tip dia\r\n[mm]")), true);
  rows.GearRow(Edit_df, GearNames("Edit_df"), MakeLabel(body, "Label_df", Shown("root dia \n[mm]")), true);
  // "tip clearance" and "factor [-]" together name the clearance factors.
  auto* clearance = new QWidget(body);
  auto* cl = new QHBoxLayout(clearance);
  cl->setContentsMargins(0, 0, 0, 0);
  cl->addWidget(MakeLabel(clearance, "Label_c", "tip clearance"));
  cl->addWidget(MakeLabel(clearance, "Label_cStar", Shown("factor \n[-]")));
  rows.grid->addWidget(clearance, rows.row, 0, Qt::AlignRight);
  rows.GearRow(Edit_cStar, GearNames("Edit_c", "star"), nullptr, true);
  rows.GearRow(Edit_c, GearNames("Edit_c"), MakeLabel(body, "Label8", "[mm]"), true);
  std::array<std::string, 4> chamfers = GearNames("Edit_hK");
  chamfers[2] = "Edit_hkPH";
  chamfers[3] = "Edit_hkH";
  rows.GearRow(Edit_hK, chamfers, MakeLabel(body, "Label_hk", Shown("addendum chamfer\r\n[mm]")), false);
  rows.GearRow(Edit_bk, GearNames("Edit_bk"), MakeLabel(body, "Label_bk", Shown("chamfer at tooth end\r\n[mm]")),
               false);
}

void TSpgs::BuildShiftsAndRims(tGeometryRows& rows) {
  QWidget* body = rows.body;
  QGridLayout* grid = rows.grid;
  // Profile shifts: each mesh's label stands before its two edits.
  rows.MeshHeads("Label20", "sun - planet", "Label23", "planet - ring gear");
  grid->addWidget(MakeLabel(body, "Label_xZP", "profile shift factor [ - ]:"), rows.row, 0, Qt::AlignRight);
  grid->addWidget(MakeLabel(body, "Label_xPH", "profile shift factor [ - ]:"), rows.row, 3, Qt::AlignRight);
  rows.GearRow(Edit_x, GearNames("Edit_x"), nullptr, false);
  // Rims: the bore of the sun and the planets; the ring gear's outer diameter in its own column,
  // on a row of its own so that its label stands right before it.
  rows.MeshHeads("Label12", "sun - planet", "Label13", "planet - ring gear");
  rows.GearRow(Edit_dBiKa, GearNames("Edit_dBiKa"), nullptr, false);
  grid->addWidget(MakeEditLabel(body, Edit_dBiKa[0], "bore dia [mm]:"), rows.row - 1, 0, Qt::AlignRight);
  MakeEditLabel(body, Edit_dBiKa[1], " ")->hide();
  MakeEditLabel(body, Edit_dBiKa[2], " ")->hide();
  grid->removeWidget(Edit_dBiKa[3]);
  grid->addWidget(MakeEditLabel(body, Edit_dBiKa[3], "ring gear outer dia [mm]:"), rows.row, 3, 1, 2, Qt::AlignRight);
  grid->addWidget(Edit_dBiKa[3], rows.row, kGearColumn[3]);
  ++rows.row;
}

void TSpgs::BuildReferenceProfiles(tGeometryRows& rows) {
  // The basic-rack and tool factors of each gear, read-only: "Edit_<name>" under its label "Label_<name>".
  struct tFactorRow {
    std::array<QLineEdit*, 4> TSpgs::*edits;
    const char* name;
    const char* label;
  };
  auto factorRows = [&](std::initializer_list<tFactorRow> table) {
    for (const tFactorRow& r : table) {
      const std::string name = r.name;
      rows.GearRow(this->*r.edits, GearNames(("Edit_" + name).c_str()),
                   MakeLabel(rows.body, ("Label_" + name).c_str(), r.label), true);
    }
  };
  rows.Heading("Label37", "reference profile of toothing");
  factorRows({{&TSpgs::Edit_haPStar, "haPStar", "tip height factor:"},
              {&TSpgs::Edit_hfPStar, "hfPStar", "root height factor:"},
              {&TSpgs::Edit_rhofPStar, "rhofPStar", "root radius factor:"}});
  rows.Heading("Label_ToolRefProfile", "reference profile of tooling");
  factorRows({{&TSpgs::Edit_haP0Star, "haP0Star", "tip height factor:"},
              {&TSpgs::Edit_hfP0Star, "hfP0Star", "root height factor:"},
              {&TSpgs::Edit_rhoaP0Star, "rhoaP0Star", "tip radius factor:"}});
}

void TSpgs::BuildSafetyFactors(QWidget* body, QVBoxLayout* page) {
  auto* Panel2 = new QWidget(body);
  Panel2->setObjectName("Panel2");
  auto* sg = new QGridLayout(Panel2);
  // In line with the geometry above it, and no taller than its rows.
  sg->setContentsMargins(0, 0, 0, 0);
  sg->addWidget(MakeLabel(Panel2, "Label_SZP", "sun gear - planet gear"), 0, 1, 1, 2);
  sg->addWidget(MakeLabel(Panel2, "Label_SPH", "planet - ring gear"), 0, 3, 1, 2);
  const char* rowLabels[4][2] = {{"Label_SF", "safety factor root [-]:"},
                                 {"Label_SH", "safety factor pitting [-]:"},
                                 {"Label_SL", "safety factor scuffing int. temp. [-]:"},
                                 {"Label_SB", "safety factor scuffing flash temp. [-]:"}};
  for (int r = 0; r < 4; ++r)
    sg->addWidget(MakeLabel(Panel2, rowLabels[r][0], rowLabels[r][1]), r + 1, 0, Qt::AlignRight);
  // Root and pitting per gear (four columns); scuffing per mesh (the first column of each).
  for (int i = 0; i < 12; ++i) {
    ResultEdits[i] = AddEdit(Panel2, kSpgsResultEdits[i], true);
    const int r = i < 8 ? i / 4 : 2 + (i - 8) / 2;
    const int c = i < 8 ? i % 4 : ((i - 8) % 2) * 2;
    sg->addWidget(ResultEdits[i], r + 1, c + 1);
  }
  sg->setColumnStretch(5, 1);
  sg->setVerticalSpacing(3);
  STplusStartButton = new QPushButton("STplus calculation", Panel2);
  STplusStartButton->setObjectName("STplusStartButton");
  connect(STplusStartButton, &QPushButton::clicked, this,
          EditEvents::Command(this, [this](bool) { STplusStartButtonClick(); }));
  sg->addWidget(STplusStartButton, 5, 0);
  page->addWidget(Panel2);
}

void TSpgs::ConnectEntries() {
  for (const char* name : SpgsInput::ToothCountEdits())
    EditEvents::OnEditingDone(this, Edit(name), [this] { UpdateToothCounts(); });
  for (int g = 0; g < 4; ++g) EditEvents::OnEnter(this, Edit_x[g], [this, g] { EditXEnter(g); });
  edits_.OnEditingDone(SpgsInput::EditingDoneEdits(), [this](const std::string& name) {
    Entry([this, name] { return SpgsInput::EditingDone(*design_, name); }, name);
  });
  connect(CheckBox_BalanceFa, &QCheckBox::toggled, this,
          EditEvents::Handler(this, [this](bool on) { design_->BalanceFa = on; }));
}

void TSpgs::TakeEditTexts() {
  TDesignWindow::TakeEditTexts();
  for (const char* name : SpgsInput::ToothCountEdits()) {
    const std::string text = Edit(name)->text().toStdString();
    if (design_->Text(name) != text) design_->SetText(name, text);
  }
}

void TSpgs::ShowWidgets() {
  edits_.showing = true;
  edits_.ShowTexts();
  QComboBox* boxes[2] = {ComboBoxProfilesZ, ComboBoxProfilesH};
  for (int mesh = 0; mesh < 2; ++mesh) {
    QComboBox* box = boxes[mesh];
    const int row = design_->BasicRackRow[mesh];
    box->setCurrentIndex(row < box->count() ? row : -1);
  }
  edits_.showing = false;
  DesignShown();
}

void TSpgs::ShowDesignWidgets() {
  SpgsInput::ShowData(*design_);
  ShowWidgets();
}

void TSpgs::InputDone(const tEntryResult& result) {
  ShowWidgets();
  ShowEntryTexts(this, result);
  ReportEntry(result);
  emit DesignChanged();
}

void TSpgs::FillProfilesZ(const std::string& language) {
  ComboBoxProfilesZ->clear();
  for (const char* r : ProfileRowsIn(language)) ComboBoxProfilesZ->addItem(QString::fromUtf8(r));
  const int row = design_->BasicRackRow[0];
  ComboBoxProfilesZ->setCurrentIndex(row < ComboBoxProfilesZ->count() ? row : -1);
}

void TSpgs::SetLanguage(const std::string& name) {
  if (!design_->SetLanguage(name)) return;
  ApplyLanguageTexts(this, "Spgs", kSpgsTexts, name);
  // The sun-planet rack list is refilled in the language; the row the design holds stays selected.
  FillProfilesZ(name);
  // The fields are named in the language from now on.
  edits_.ForgetFieldNames();
  edits_.NameFields();
  // The window takes the size its content needs in the language.
  OpenAtNeededSize(this);
}

void TSpgs::ShowData() {
  TakeEditTexts();
  ShowDesignWidgets();
}

void TSpgs::ClearResults() {
  for (QLineEdit* e : ResultEdits) e->clear();
}

void TSpgs::ToothCountEntry(const std::function<tEntryResult()>& entry) {
  const auto& names = SpgsInput::ToothCountEdits();
  Entry(entry, std::vector<std::string>(names.begin(), names.end()));
}

void TSpgs::UpdateToothCounts() {
  ToothCountEntry([this] { return SpgsInput::ToothCounts(*design_); });
}

void TSpgs::FormShow() {
  ToothCountEntry([this] { return SpgsInput::FormShow(*design_); });
}

void TSpgs::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) EditEvents::Run(this, [this] { FormShow(); });
}

void TSpgs::MenuItemSteFileClick() { WriteSteFiles(*design_); }
void TSpgs::MenuItemQuitClick() { hide(); }
void TSpgs::MenuItem4Click() {
  STplusStartButton->setFocus();
  STplusStartButtonClick();
}
// This kind has no STplus run of its own: the start does nothing.
void TSpgs::STplusStartButtonClick() {}

void TSpgs::EditXEnter(int gear) {
  TakeEditTexts();
  SpgsInput::ProfileShiftEdited(*design_, gear);
}

void TSpgs::ComboBoxProfilesEditingDone(int mesh) {
  QComboBox* box = mesh == 0 ? ComboBoxProfilesZ : ComboBoxProfilesH;
  const int row = box->currentIndex();
  Entry([&] { return SpgsInput::BasicRackChosen(*design_, mesh, row); });
}
