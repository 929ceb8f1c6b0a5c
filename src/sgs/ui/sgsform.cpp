#include "sgs/ui/sgsform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/steswitch.h"
#include "app/stplusrunner.h"
#include "app/stevalues.h"
#include "app/ui/editevents.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/numberwidth.h"
#include "app/ui/widgets.h"
#include "app/ui/stplusform.h"
#include "app/textfile.h"
#include "app/ui/qtuserio.h"
#include "app/ui/resultform.h"
#include "app/ui/uiutil.h"
#include "gearmodel/toothformdrawing.h"
#include "gearmodel/ui/toothformwindow.h"
#include "gearmodel/ui/meshwindow.h"
#include "sgs/sgsmesh.h"
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsinput.h"
#include "sgs/sgstoothform.h"
#include "app/ui/runstyle.h"
#include "sgs/ui/sgsseriesui.h"

TSgs* Sgs = nullptr;

namespace {

struct tCheckDef {
  const char* name;
  const char* caption;
  bool tSgsChecks::*member;
};

// Every check box of the window with the design's member that holds its state.
const std::vector<tCheckDef>& CheckDefs() {
  static const std::vector<tCheckDef> defs = {
      {"CheckBox_x1", "", &tSgsChecks::x1},
      {"CheckBox_x2", "", &tSgsChecks::x2},
      {"CheckBox_UnlegOel", "Unlegiertes Öl", &tSgsChecks::UnlegOel},
      {"CheckBoxFlankenGeschnitten", "Flanken geschnitten", &tSgsChecks::FlankenGeschnitten},
      {"CheckBox_Gruebchen_zulaessig_1", "Rad 1: Grübchen zulässig", &tSgsChecks::Gruebchen_zulaessig_1},
      {"CheckBox_Gruebchen_zulaessig_2", "Rad 2: Grübchen zulässig", &tSgsChecks::Gruebchen_zulaessig_2},
      {"CheckBox_BreitenKorrigiert", "Breiten korrigiert", &tSgsChecks::BreitenKorrigiert},
      {"CheckBox_DIN3990", "DIN 3990 - 1987", &tSgsChecks::DIN3990},
      {"CheckBox_ISO6336", "ISO 6336 - 2006", &tSgsChecks::ISO6336},
      {"CheckBox_Gear1Drives", "gear 1 drives", &tSgsChecks::Gear1Drives},
      {"CheckBox_Ausdruck_FVA166", "Ausdruck FVA 166", &tSgsChecks::Ausdruck_FVA166},
      {"CheckBox_FVA54", "FVA 54 (Graufleckigkeit)", &tSgsChecks::FVA54},
      {"CheckBox_Einlauf", "Einlauf abgeschlossen, verkupfert", &tSgsChecks::Einlauf},
      {"CheckBox_Kv", "Dynamikfaktor:", &tSgsChecks::Kv},
      {"CheckBox_KHbeta", "Breitenlastfaktor Flanke:", &tSgsChecks::KHbeta},
      {"CheckBox_KHalpha", "Stirnfaktor Flanke:", &tSgsChecks::KHalpha},
      {"CheckBox_KFbeta", "Breitenlastfaktor Fuß:", &tSgsChecks::KFbeta},
      {"CheckBox_KFalpha", "Stirnfaktor Fuß:", &tSgsChecks::KFalpha},
      {"CheckBox_YX", "size factor root:", &tSgsChecks::YX},
      {"CheckBox_ZX", "size factor flank:", &tSgsChecks::ZX},
      {"CheckBox_AusdruckDeckblatt", "Ausdruck Deckblatt", &tSgsChecks::AusdruckDeckblatt},
      {"CheckBox_EchodruckEingabedatei", "Echodruck Eingabedaten", &tSgsChecks::EchodruckEingabedatei},
      {"CheckBox_AusdruckinEnglisch", "Ausdruck in englisch", &tSgsChecks::AusdruckinEnglisch},
      {"CheckBox_LangausdruckTragfaehigkeit", "Langausdruck Tragfähigkeit", &tSgsChecks::LangausdruckTragfaehigkeit},
      {"CheckBox_DruckerGrafik", "Druckergrafik", &tSgsChecks::DruckerGrafik},
  };
  return defs;
}

QString Caption(const char* text) { return QString::fromUtf8(text).replace("\r\n", "\n"); }

QLabel* Label(QWidget* parent, const char* text) { return new QLabel(Caption(text), parent); }


// The widest text an edit's number format can produce (FloatToStrW width:decimals with a sign and
// four integer digits); empty for the edits of names and texts.
QString WidestShownNumber(const QString& name) {
  for (const char* text : {"Edit_ATR_", "Benutzertext", "Ident_Nr", "Zeichnungs_Nr", "Rechen_Nr", "Bez_"})
    if (name.contains(text)) return {};
  for (const char* tool : {"Edit_h_aP0Star", "Edit_h_fP0Star", "Edit_rho_aP0Star", "Edit_h_aP1Star", "Edit_h_fP1Star",
                           "Edit_rho_aP1Star", "Edit_q0_"})
    if (name.startsWith(tool)) return WidestNumberText(15, 10);
  for (const char* wide : {"Edit_T1", "Edit_T_stat", "Edit_x1", "Edit_x2"})
    if (name == wide) return WidestNumberText(15, 6);
  for (const char* wide : {"Edit_Kv", "Edit_Lh", "Edit_SFmin", "Edit_SHmin", "Edit_X_S", "Edit_n1"})
    if (name == wide) return WidestNumberText(15, 4);
  return WidestNumberText(8, 6);
}

}  // namespace

TSgs::TSgs(tSgsDesign* design, QWidget* parent) : TDesignWindow(design, parent, "TSgs", "Sgs") { Build(); }

TSgs::~TSgs() = default;

void TSgs::Build() {
  BuildGeometryPage();
  BuildMaterialPage();
  BuildToolingPage();
  BuildLoadPage();
  Memo_LoadSpectrum =
      AddMemoPage(MyPageControl, "TabSheet_LoadSpectrum", "Memo_LoadSpectrum", "load spectrum", TabSheet_LoadSpectrum);
  BuildGeneralPage();
  BuildMenu();
  EntryInfo = MakeEntryInfoLine(this);
  MyPageControl->setCurrentWidget(TabSheet_Geometry);
  // No digit of a computed value is ever scrolled out of sight.
  FitNumberEdits(this, WidestShownNumber);
  FormCreate();
  ConnectInput();
  // The window shows the design's values from the start, also a design that was never rated.
  SgsInput::ShowData(*design_);
  ShowDesign();
  // The design's refusals name each field as its label here reads.
  edits_.NameFields();
  // Every page whole where the screen has room for it; the pages scroll where it has not.
  OpenAtNeededSize(this);
}

void TSgs::FormCreate() {}

QLineEdit* TSgs::AddEdit(QWidget* parent, const std::string& name, tKind kind) {
  return edits_.Add(name, MakeEdit(parent, Q(name), kind, 70));
}

QCheckBox* TSgs::MakeCheck(QWidget* parent, const std::string& name) {
  for (const auto& d : CheckDefs()) {
    if (name != d.name) continue;
    auto* c = new QCheckBox(Caption(d.caption), parent);
    c->setObjectName(d.name);
    auto member = d.member;
    // The design takes the state at once; when that changes what a rating is given, the results
    // shown go with it (the boxes themselves are left to the click's own handler).
    connect(c, &QCheckBox::toggled, this, EditEvents::Handler(this, [this, member](bool on) {
      if (edits_.showing) return;
      SgsInput::CheckBoxToggled(*design_, member, on);
      edits_.showing = true;
      edits_.ShowTexts();
      ShowWarnings();
      edits_.showing = false;
    }));
    checks_[name] = c;
    return c;
  }
  return nullptr;
}

QComboBox* TSgs::MakeCombo(QWidget* parent, const std::string& name) {
  std::vector<std::string> items;
  for (const auto& f : SgsFixedCombos())
    if (name == f.name) items.assign(f.items.begin(), f.items.end());
  // A choice is the design's at once, so that showing the design again shows it.
  return AddCombo(parent, name, items, [this, name](int index) {
    SgsInput::PickChoice(*design_, name, index);
    ShowDesign();
  });
}

void TSgs::BuildGeometryPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(MakePairValues(page));
  v->addWidget(MakeGearTable(page,
                             {{"number\r\nof teeth", "Edit_z"},
                              {"face width", "Edit_b"},
                              {"tip dia", "Edit_da"},
                              {"root dia", "Edit_df"},
                              {"addendum\r\nchamfer", "Edit_hK"},
                              {"tip\r\nform dia", "Edit_dFa"},
                              {"root\r\nform dia", "Edit_dFf"},
                              {"active\r\ntip dia", "Edit_dNa"},
                              {"active\r\nroot dia", "Edit_dNf"},
                              {"chamfer at\r\ntooth end", "Edit_bK"}},
                             tKind::Input, {"Edit_z", "Edit_da", "Edit_df"},
                             {"Edit_dFa", "Edit_dFf", "Edit_dNa", "Edit_dNf"}, "ComboBox_z"));
  v->addWidget(MakeGearTable(page,
                             {{"root free cut", "Edit_Fsn"},
                              {"measured at dia", "Edit_dFsn"},
                              {"reserve", "Edit_cn"},
                              {"tip clearence\r\nfactor", "Edit_cStar"},
                              {"tip clearence", "Edit_c"}},
                             tKind::Result, {}, {}, nullptr));
  v->addWidget(MakeThicknessTable(page));
  v->addWidget(MakeProfileShiftGroup(page));
  v->addWidget(MakeReferenceProfileGroup(page));
  v->addWidget(MakeGeometryResults(page));
  v->addStretch(1);
  TabSheet_Geometry = MakePageScrollArea("TabSheet_Geometry", page);
  MyPageControl->addTab(TabSheet_Geometry, "geometry");
}

// The values of the pair: pressure and helix angle, module, centre distances.
QWidget* TSgs::MakePairValues(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  int r = 0;
  auto row = [&](const char* caption, const char* edit, tKind kind, const char* combo) {
    g->addWidget(Label(box, caption), r, 0);
    g->addWidget(AddEdit(box, edit, kind), r, 1);
    if (combo) g->addWidget(MakeCombo(box, combo), r, 2);
    ++r;
  };
  row("normal press angle [°]:", "Edit_alpha_n", tKind::Input, nullptr);
  row("helix angle [°]:", "Edit_beta", tKind::ReadOnly, "ComboBox_beta");
  row("Normalmodul m_n [ mm ]:", "Edit_mn", tKind::Input, "ComboBox_mn");
  row("zero center dist. [mm]:", "Edit_ad", tKind::ReadOnly, nullptr);
  row("center distance[ mm ]:", "Edit_a", tKind::ReadOnly, "ComboBox_a");
  g->setColumnStretch(3, 1);
  return box;
}

// A gear table: one column per quantity (`cols`: caption and the edit's name without the gear's
// digit), one row per gear. Its edits are of `kind`, except those named in `readOnly` and
// `results`; `combo`, when given, stands beside the first gear's row.
QWidget* TSgs::MakeGearTable(QWidget* page, const std::vector<std::pair<const char*, std::string>>& cols, tKind kind,
                             const std::vector<std::string>& readOnly, const std::vector<std::string>& results,
                             const char* combo) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  g->addWidget(GearCaption(Label(box, "gear 1")), 1, 0);
  g->addWidget(GearCaption(Label(box, "gear 2")), 2, 0);
  int c = 1;
  for (const auto& [caption, base] : cols) {
    g->addWidget(Label(box, caption), 0, c);
    for (int i = 1; i <= 2; ++i) {
      // Names like "Edit_z" take the digit directly; "Edit_s_anStar" too.
      const std::string name = base + std::to_string(i);
      tKind k = kind;
      for (const auto& ro : readOnly)
        if (ro == base) k = tKind::ReadOnly;
      for (const auto& rs : results)
        if (rs == base) k = tKind::Result;
      g->addWidget(AddEdit(box, name, k), i, c);
    }
    ++c;
  }
  if (combo) g->addWidget(MakeCombo(box, combo), 1, c);
  g->setColumnStretch(c + 1, 1);
  return box;
}

// The tooth thicknesses and web widths of both gears; the minimum tip thickness factors among
// them are entries.
QWidget* TSgs::MakeThicknessTable(QWidget* page) {
  QWidget* box = MakeGearTable(page,
                               {{"root thickness\r\ntransvers\r\npitch", "Edit_st"},
                                {"root thickness\r\nnormal\r\npitch", "Edit_sn"},
                                {"tip thickness\r\nnormal", "Edit_san"},
                                {"tip thickness\r\nchamfer normal", "Edit_saKn"},
                                {"Minzahnkopfdickenfaktor[ - ]:", "Edit_s_anStar"},
                                {"Stegbreite", "Edit_bsb"},
                                {"bezogene\r\nStegbreite", "Edit_bsbStar"}},
                               tKind::Result, {}, {}, nullptr);
  for (const char* name : {"Edit_s_anStar1", "Edit_s_anStar2"}) {
    Edit(name)->setStyleSheet("");
    SetReadOnlyLook(Edit(name), false);
  }
  return box;
}

// The profile shifts of both gears, whether each is fixed, how the sum is split, and the button
// to the profile-shift dialog.
QWidget* TSgs::MakeProfileShiftGroup(QWidget* page) {
  auto* box = new QGroupBox(page);
  auto* g = new QGridLayout(box);
  g->addWidget(Label(box, "pv shift factor 1"), 0, 0);
  g->addWidget(AddEdit(box, "Edit_x1", tKind::Input), 0, 1);
  g->addWidget(MakeCheck(box, "CheckBox_x1"), 0, 2);
  g->addWidget(Label(box, "pv shift factor 2"), 1, 0);
  g->addWidget(AddEdit(box, "Edit_x2", tKind::Input), 1, 1);
  g->addWidget(MakeCheck(box, "CheckBox_x2"), 1, 2);
  checks_["CheckBox_x1"]->setToolTip("if this checked, the profile shift factor for sun is fix");
  checks_["CheckBox_x2"]->setToolTip("if this checked, the profile shift factor for planet is fix");
  SplitButtons = new QButtonGroup(box);
  const char* captions[8] = {"own input",           "acc. DIN 3992",       "same specific tip sliding",
                             "same specific root sliding", "same root stress", "same max. slide speed",
                             "same flank pressing", "x_1 = x_2"};
  for (int i = 0; i < 8; ++i) {
    auto* rb = new QRadioButton(captions[i], box);
    rb->setObjectName(QString("RadioButton%1").arg(i));
    SplitButtons->addButton(rb, i);
    g->addWidget(rb, 2 + i / 2, i % 2 * 2, 1, 2);
  }
  ButtonMoreWithX = new QPushButton("more with x", box);
  ButtonMoreWithX->setObjectName("ButtonMoreWithX");
  g->addWidget(ButtonMoreWithX, 6, 0);
  return box;
}

// The basic rack's tip height, root height and root radius factors of both gears.
QWidget* TSgs::MakeReferenceProfileGroup(QWidget* page) {
  auto* box = new QGroupBox("reference profile", page);
  auto* g = new QGridLayout(box);
  const char* rows[3][2] = {{"tip height factor:", "Edit_haPStar"},
                            {"root height factor:", "Edit_hfPStar"},
                            {"root radius factor:", "Edit_rhofPStar"}};
  for (int r = 0; r < 3; ++r) {
    g->addWidget(Label(box, rows[r][0]), r, 0);
    for (int i = 1; i <= 2; ++i)
      g->addWidget(AddEdit(box, std::string(rows[r][1]) + std::to_string(i), tKind::ReadOnly), r, i);
  }
  return box;
}

// The rating's results and the pair's computed values, under what STplus warned of.
QWidget* TSgs::MakeGeometryResults(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  int r = 0;
  auto row = [&](const char* caption, std::vector<const char*> names) {
    g->addWidget(Label(box, caption), r, 0);
    int c = 1;
    for (const char* n : names) g->addWidget(AddEdit(box, n, tKind::Result), r, c++);
    ++r;
  };
  // What STplus warned of when it rated the design: never hidden beside its safeties.
  Label_STplusWarnings = MakeWarningsLabel(box);
  g->addWidget(Label_STplusWarnings, r++, 0, 1, 5);
  // Which safeties fall short of their minimum (each shown red beside it).
  Label_SafetyShortfall = MakeShortfallLabel(box);
  g->addWidget(Label_SafetyShortfall, r++, 0, 1, 5);
  row("Root safety:", {"Edit_SF1", "Edit_SF2"});
  row("Flank safety:", {"Edit_SH1", "Edit_SH2"});
  row("Safety aginst scuffing flash temperature:", {"Edit_SB"});
  row("Safety aginst scuffing integr. temperature:", {"Edit_S_SL"});
  row("Contact ratios:", {"Edit_eps_a", "Edit_eps_b", "Edit_eps_g"});
  row("Specific sliding tip:", {"Edit_zeta_a1", "Edit_zeta_a2"});
  row("Specific sliding root:", {"Edit_zeta_f1", "Edit_zeta_f2"});
  row("toothing efficiency:", {"Edit_eta"});
  row("toothing power loss:", {"Edit_PVzP"});
  row("tooth width together [ mm ]:", {"Edit_bgem"});
  row("Breitenmittenversatz [ mm ]:", {"Edit_b_mv"});
  row("pitch dia:", {"Edit_d1", "Edit_d2"});
  row("operating pitch dia:", {"Edit_dw1", "Edit_dw2"});
  row("base dia:", {"Edit_db1", "Edit_db2"});
  row("Breiten-Durchmesser-Verhältnis bd1:", {"Edit_bd1"});
  g->setColumnStretch(4, 1);
  return box;
}

void TSgs::BuildMaterialPage() {
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  auto* v = new QVBoxLayout(TabSheet4);
  auto* box = new QWidget(TabSheet4);
  auto* g = new QGridLayout(box);
  const char* pairs[7][2] = {{"Qualitaet DIN", "Edit_DIN_Q"},
                             {"Qualitaet ISO", "Edit_ISO_Q"},
                             {"Abmass-\r\ntoleranz-\r\nreihe", "Edit_ATR_"},
                             {"Rauhtiefe Flanke [µm]", "Edit_RzH"},
                             {"Rauhtiefe Fuß [µm]", "Edit_RzF"},
                             {"Mittenrauw. Flanke [µm]", "Edit_RaH"},
                             {"Mittenrauw.  Fuß [µm]", "Edit_RaF"}};
  g->addWidget(GearCaption(Label(box, "gear 1")), 1, 0);
  g->addWidget(GearCaption(Label(box, "gear 2")), 2, 0);
  for (int c = 0; c < 7; ++c) {
    g->addWidget(Label(box, pairs[c][0]), 0, c + 1);
    for (int i = 1; i <= 2; ++i)
      g->addWidget(AddEdit(box, std::string(pairs[c][1]) + std::to_string(i), tKind::Material), i, c + 1);
  }
  v->addWidget(box);
  auto* lower = new QWidget(TabSheet4);
  auto* f = new QGridLayout(lower);
  f->addWidget(Label(lower, "Material gear 1:"), 0, 0);
  f->addWidget(MakeCombo(lower, "ComboBox_WstRad1"), 0, 1);
  f->addWidget(Label(lower, "Material gear 2:"), 1, 0);
  f->addWidget(MakeCombo(lower, "ComboBox_WstRad2"), 1, 1);
  f->addWidget(Label(lower, "Schmierstoff:"), 2, 0);
  f->addWidget(MakeCombo(lower, "ComboBox_Oel"), 2, 1);
  f->addWidget(MakeCheck(lower, "CheckBox_UnlegOel"), 3, 1);
  f->addWidget(Label(lower, "Öltemperatur [ ° ]:"), 4, 0);
  f->addWidget(AddEdit(lower, "Edit_Oeltemperatur", tKind::Input), 4, 1);
  f->addWidget(Label(lower, "Schmierungsfaktor:"), 5, 0);
  f->addWidget(AddEdit(lower, "Edit_X_S", tKind::Input), 5, 1);
  f->setColumnStretch(2, 1);
  v->addWidget(lower);
  v->addStretch(1);
  MyPageControl->addTab(TabSheet4, "material; quality; oil");
}

void TSgs::BuildToolingPage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  auto* v = new QVBoxLayout(TabSheet2);
  struct tRow {
    const char* caption;
    const char* base;  // the gear's number follows
  };
  auto tool = [&](const char* title, const std::vector<tRow>& rows) {
    auto* box = new QGroupBox(title, TabSheet2);
    auto* g = new QGridLayout(box);
    g->addWidget(GearCaption(Label(box, "gear 1")), 0, 1);
    g->addWidget(GearCaption(Label(box, "gear 2")), 0, 2);
    int r = 1;
    for (const auto& row : rows) {
      g->addWidget(Label(box, row.caption), r, 0);
      for (int i = 1; i <= 2; ++i)
        g->addWidget(AddEdit(box, std::string(row.base) + std::to_string(i), tKind::Input), r, i);
      ++r;
    }
    g->setColumnStretch(3, 1);
    v->addWidget(box);
  };
  tool("Pre toothing tool", {{"Wkz.-Bezeichnung:", "Edit_Wkz0_Bez_"},
                             {"Wkz.-Kophöhenfaktor:", "Edit_h_aP0Star"},
                             {"Wkz.-Kopfradiusfaktor:", "Edit_rho_aP0Star"},
                             {"Wkz.-Fußhöhenfaktor:", "Edit_h_fP0Star"},
                             {"Wkz.-Fußformhöhenfaktor:", "Edit_h_FfP0Star"},
                             {"Protuberanzbetrag:", "Edit_pr_tP0_"},
                             {"Protuberanzwinkel:", "Edit_alpha_tprP0_"},
                             {"Bearbeitungszugabe:", "Edit_q0_"}});
  tool("Final toothing tool", {{"Wkz.-Bezeichnung:", "Edit_Wkz1_Bez_"},
                               {"Wkz.-Kophöhenfaktor:", "Edit_h_aP1Star"},
                               {"Wkz.-Kopfradiusfaktor:", "Edit_rho_aP1Star"},
                               {"Wkz.-Fußhöhenfaktor:", "Edit_h_fP1Star"},
                               {"Wkz.-Fußformhöhenfaktor:", "Edit_h_FfP1Star"}});
  v->addStretch(1);
  MyPageControl->addTab(TabSheet2, "tooling data");
}

void TSgs::BuildLoadPage() {
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName("TabSheet5");
  auto* h = new QHBoxLayout(TabSheet5);
  auto* left = new QWidget(TabSheet5);
  auto* lv = new QVBoxLayout(left);
  for (const char* n : {"CheckBoxFlankenGeschnitten", "CheckBox_Gruebchen_zulaessig_1", "CheckBox_Gruebchen_zulaessig_2",
                        "CheckBox_BreitenKorrigiert", "CheckBox_DIN3990", "CheckBox_ISO6336", "CheckBox_Gear1Drives",
                        "CheckBox_Ausdruck_FVA166", "CheckBox_FVA54", "CheckBox_Einlauf"})
    lv->addWidget(MakeCheck(left, n));
  auto* edits = new QWidget(left);
  auto* eg = new QGridLayout(edits);
  int r = 0;
  auto erow = [&](const char* caption, const char* name, tKind kind) {
    eg->addWidget(Label(edits, caption), r, 0);
    eg->addWidget(AddEdit(edits, name, kind), r, 1);
    ++r;
  };
  erow("torque gear 1 [ Nm ]:", "Edit_T1", tKind::Input);
  erow("torque stat gear 1 [ Nm ]:", "Edit_T_stat", tKind::Input);
  erow("speed gear 1 [ 1/min ]:", "Edit_n1", tKind::Input);
  erow("K* [ N/mm² ]", "Edit_KStar", tKind::Input);
  erow("b / d [ - ]", "Edit_bd1_info", tKind::Result);
  erow("Anwendungsfaktor:", "Edit_KA", tKind::Input);
  erow("life time [ h ]:", "Edit_Lh", tKind::Input);
  lv->addWidget(edits);
  lv->addStretch(1);
  h->addWidget(left);

  auto* right = new QWidget(TabSheet5);
  auto* rv = new QVBoxLayout(right);
  auto* factors = new QGroupBox(right);
  auto* fg = new QGridLayout(factors);
  const std::pair<const char*, std::vector<const char*>> frows[] = {
      {"CheckBox_Kv", {"Edit_Kv"}},         {"CheckBox_KHbeta", {"Edit_KHbeta"}},
      {"CheckBox_KHalpha", {"Edit_KHalpha"}}, {"CheckBox_KFbeta", {"Edit_KFbeta"}},
      {"CheckBox_KFalpha", {"Edit_KFalpha"}}, {"CheckBox_YX", {"Edit_YX1", "Edit_YX2"}},
      {"CheckBox_ZX", {"Edit_ZX1", "Edit_ZX2"}}};
  int fr = 0;
  for (const auto& [check, names] : frows) {
    fg->addWidget(MakeCheck(factors, check), fr, 0);
    int c = 1;
    for (const char* n : names) fg->addWidget(AddEdit(factors, n, tKind::Input), fr, c++);
    ++fr;
  }
  rv->addWidget(factors);
  auto* safeties = new QGroupBox(right);
  auto* sg = new QGridLayout(safeties);
  sg->addWidget(Label(safeties, "Mindestsicherheit Flanke:"), 0, 0);
  sg->addWidget(AddEdit(safeties, "Edit_SHmin", tKind::Input), 0, 1);
  sg->addWidget(Label(safeties, "Mindestsicherheit Fuß:"), 1, 0);
  sg->addWidget(AddEdit(safeties, "Edit_SFmin", tKind::Input), 1, 1);
  rv->addWidget(safeties);
  auto* ya = new QWidget(right);
  auto* yg = new QGridLayout(ya);
  yg->addWidget(Label(ya, "Wechsellastfaktor Rad 1:"), 0, 0);
  yg->addWidget(AddEdit(ya, "Edit_YA1", tKind::Input), 0, 1);
  yg->addWidget(AddEdit(ya, "Edit_YA2", tKind::Input), 0, 2);
  rv->addWidget(ya);
  rv->addStretch(1);
  h->addWidget(right);
  MyPageControl->addTab(TabSheet5, "load data");
}

void TSgs::BuildGeneralPage() {
  TabSheet_General = new QWidget;
  TabSheet_General->setObjectName("TabSheet_General");
  auto* v = new QVBoxLayout(TabSheet_General);
  QGroupBox* general = MakeUserTextsGroup(
      TabSheet_General, [this](QWidget* parent, const std::string& name) { return AddEdit(parent, name, tKind::Input); });
  v->addWidget(general);
  auto* print = new QGroupBox("Druckersteuerung", TabSheet_General);
  auto* pv = new QVBoxLayout(print);
  for (const char* n : {"CheckBox_AusdruckDeckblatt", "CheckBox_EchodruckEingabedatei", "CheckBox_AusdruckinEnglisch",
                        "CheckBox_LangausdruckTragfaehigkeit", "CheckBox_DruckerGrafik"})
    pv->addWidget(MakeCheck(print, n));
  v->addWidget(print);
  v->addStretch(1);
  MyPageControl->addTab(TabSheet_General, "general data / print control");
}

void TSgs::BuildMenu() {
  QMenu* datei = AddMenu(this, "MenuItem_Datei", "Datei");
  MenuItem_ShowSTE = AddItem(datei, "MenuItem_ShowSTE", "STplus input file", [this] { MenuItem_ShowSTEClick(); });
  MenuItem_ShowSTA = AddItem(datei, "MenuItem_ShowSTA", "STplus output file", [this] { MenuItem_ShowSTAClick(); });
  MenuItem_STplusBerechnung = AddItem(datei, "MenuItem_STplusBerechnung", "STplus calculation",
                                      [this] { MenuItem_STplusBerechnungClick(); });
  AddSeparator(datei, "MenuItem_DateiSeparator");
  MenuItem_beenden = AddItem(datei, "MenuItem_beenden", QString::fromUtf8("Schließen"),
                             [this] { MenuItem_beendenClick(); });
  QMenu* extras = AddMenu(this, "MenuItem_Extras", "Extras");
  MenuItem_STplusBerechnung2 = AddItem(extras, "MenuItem_STplusBerechnung2", "STplus calculation",
                                       [this] { MenuItem_STplusBerechnungClick(); });
  AddSeparator(extras, "MenuItem_ExtrasSeparator");
  QMenu* opti = AddMenu(this, "MenuItem_Optimising", "Optimising");
  MenuItem_OptiWithConstDia = AddItem(opti, "MenuItem_OptiWithConstDia", "with def. max. diameters",
                                      [this] { MenuItem_OptiWithConstDiaClick(); });
  MenuItemOptiEtaZ = AddItem(opti, "MenuItemOptiEtaZ", "optimise efficiency", [this] { MenuItemOptiEtaZClick(); });
  AddSeparator(opti, "MenuItem_OptiSeparator");
  miShowResultWin = AddItem(opti, "miShowResultWin", "Show result window", [this] { miShowResultWinClick(); });
  // The tooth form of each gear as the design stands.
  std::vector<tToothFormGear> gears;
  for (int gear : {1, 2})
    gears.push_back({std::to_string(gear), "gear " + QString::number(gear),
                     [this, gear] { return ToothForm(SgsGearCut(*design_, gear), kDrawingChordTolerance); }});
  AddToothFormMenu(this, DesignShownSignal(), gears);
  // The pair in mesh as the design stands.
  AddMeshMenu(this, DesignShownSignal(), "gear pair", [this] { return SgsMeshPicture(*design_); });
}


void TSgs::ShowDesign() {
  edits_.showing = true;
  tSgsDesign& d = *design_;
  edits_.ShowTexts();
  for (const auto& def : CheckDefs()) {
    auto it = checks_.find(def.name);
    if (it == checks_.end()) continue;
    // A rating-option box shows its word: any yes word of the design is shown checked.
    const std::string* word = SgsInput::OptionWord(d, def.name);
    it->second->setChecked(word && !word->empty() ? IsYesWord(*word) : d.Checks.*def.member);
  }
  ShowChoices(combos_["ComboBox_WstRad1"], d.WstItems, d.WstRad1Index);
  ShowChoices(combos_["ComboBox_WstRad2"], d.WstItems, d.WstRad2Index);
  ShowChoices(combos_["ComboBox_Oel"], d.OelItems, d.OelIndex);
  for (const auto& [name, index] : d.ComboIndex) {
    auto it = combos_.find(name);
    if (it != combos_.end()) it->second->setCurrentIndex(index);
  }
  if (QAbstractButton* b = SplitButtons->button(d.SplitMode)) b->setChecked(true);
  std::vector<std::string> spectrum;
  for (const auto& step : d.LoadSpectrum) spectrum.push_back(LoadCaseMemoLine(step));
  if (MemoLines(Memo_LoadSpectrum) != spectrum) SetMemoLines(Memo_LoadSpectrum, spectrum);
  ShowSplitMode();
  ShowWarnings();
  edits_.showing = false;
  DesignShown();
}

void TSgs::ShowWarnings() {
  ::ShowWarnings(Label_STplusWarnings, design_->STplusWarnings);
  ShowSafeties(Label_SafetyShortfall, [this](const std::string& e) { return Edit(e); }, SgsInput::Safeties(*design_));
}

void TSgs::RunCalculation(bool withWindows) {
  if (!ReadBack()) return;
  tSgsCalcOutput out;
  // The writer brings up the STplus window with an empty memo.
  if (STplusForm) {
    ShowWindow(STplusForm);
    STplusForm->STplusMemo->clear();
  }
  // A failed calculation takes the earlier results away: the edits show that too, and the design
  // stays so.
  FailingStep(
      [&] {
        // Frameless while STplus runs; the normal style comes back however the run ends.
        tRunStyle splash(this, Qt::FramelessWindowHint);
        out = ::STplusCalculation(*design_, withWindows);
      },
      [](tSgsDesign& d) { d.ClearRatingResults(); });
  // The report of this rating, kept for "STplus output file" (none when it cannot be read).
  try {
    lastReport_ = ReadFileBytes(SgsReportPath());
  } catch (const std::exception&) {
    lastReport_.clear();
  }
  if (MyInfoForm)
    for (const auto& line : out.Trace) MyInfoForm->AddLine(line);
  ShowDesign();
  if (withWindows) {
    ShowWindow(this);
    ShowWindow(ResultForm);
  }
  if (ResultForm) ResultForm->AddLines(out.ResultLines, SgsInput::Safeties(*design_));
}

void TSgs::STplusCalculation() { RunCalculation(true); }

void TSgs::MenuItem_STplusBerechnungClick() { RunCalculation(false); }

void TSgs::MenuItem_OptiWithConstDiaClick() {
  if (ReadBack()) SgsOptimiseWithConstDia(*this);
}

namespace {
// A file read into the design shows its values: what the reader and the rating set counts as
// shown by the design, not as typed, however the reading or rating ends.
struct tAfterRead {
  TSgs& w;
  ~tAfterRead() {
    w.Design().EditTexts.TakeAll();
    w.ShowDesign();
  }
};
}  // namespace

void TSgs::OpenSteFile() {
  tAfterRead after{*this};
  SgsOpenSteFile(*this);
}

void TSgs::GetSteData(const std::string& aFilename) {
  tAfterRead after{*this};
  SgsGetSteData(*this, aFilename);
}

void TSgs::MenuItemOptiEtaZClick() {
  if (ReadBack()) SgsOptimiseEtaZ(*this);
}

void TSgs::MenuItem_beendenClick() { close(); }

void TSgs::miShowResultWinClick() { ShowWindow(ResultForm); }
