#include "pgs/ui/pgsform.h"

#include <algorithm>
#include <string_view>
#include <tuple>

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

#include "app/appstate.h"
#include "app/stevalues.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/ui/editevents.h"
#include "app/ui/entrybinder.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/keyfilters.h"
#include "app/ui/numberwidth.h"
#include "app/ui/qtuserio.h"
#include "app/ui/resultform.h"
#include "app/ui/runstyle.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "app/userio.h"
#include "gearmodel/toothformdrawing.h"
#include "gearmodel/ui/toothformwindow.h"
#include "gearmodel/ui/meshwindow.h"
#include "pgs/pgsmesh.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsinput.h"
#include "pgs/pgsste.h"
#include "pgs/pgstoothform.h"
#include "pgs/ui/pgsdadfform.h"
#include "pgs/ui/pgsseriesui.h"
#include "pgs/ui/pgsforms.h"
#include "pgs/ui/planetsform.h"

namespace {

QString Caption(const char* text) { return QString::fromUtf8(text); }
QLabel* Label(QWidget* parent, const char* text) { return new QLabel(Caption(text), parent); }
QLabel* Heading(QWidget* parent, const char* text) { return MakeColumnHeading(parent, Caption(text)); }
// The caption of a tab, button or group box, drawn as written (an '&' marks no shortcut).
QString PlainCaption(const char* text) { return LiteralCaption(Caption(text)); }

// Edits that take integers; text edits take any text; every other editable edit a number.
const std::set<std::string> kIntEdits = {"Edit_zZ",     "Edit_zP",     "Edit_zH",     "Edit_SRz0",  "Edit_SRz1",
                                         "Edit_DIN_QZ", "Edit_DIN_QP", "Edit_DIN_QH", "Edit_ISO_QZ", "Edit_ISO_QP",
                                         "Edit_ISO_QH", "Edit_p"};
const std::set<std::string> kTextEdits = {
    "Edit_Benutzertext1", "Edit_Benutzertext2", "Edit_Rechen_Nr1",     "Edit_Rechen_Nr2",
    "Edit_Ident_Nr1",     "Edit_Ident_Nr2",     "Edit_Zeichnungs_Nr1", "Edit_Zeichnungs_Nr2",
    "Edit_Kundenzeichnungs_Nr1", "Edit_Kundenzeichnungs_Nr2", "Edit_Wkz0_Bez_Z", "Edit_Wkz0_Bez_P",
    "Edit_Wkz0_Bez_H",    "Edit_Wkz1_Bez_Z",    "Edit_Wkz1_Bez_P",     "Edit_Wkz1_Bez_H",
    "Edit_ATR_Z",         "Edit_ATR_P",         "Edit_ATR_H"};
// The widest text each edit is to show whole: for numbers the widest format (FloatToStrW
// width:decimals) that the display, the entries or the file reader write into it, with a sign and
// four integer digits; edits not named here take at most 6:4 ("-8888.8888"). A material name of
// the results page gets room for 16 characters; the other texts keep the layout's width.
QString WidestShownText(const QString& name) {
  const std::string n = name.toStdString();
  if (name.startsWith("PgsEdit_Material")) return QString(16, 'M');
  if (kTextEdits.count(n)) return {};
  struct tFormat {
    std::vector<const char*> edits;  // names, or the beginnings of names ending in '*'
    int width, decimals;
  };
  static const tFormat formats[] = {
      {{"Edit_alpha_tprP0_Z", "Edit_alpha_tprP0_P", "Edit_h_prP0Star_H"}, 15, 9},
      {{"Edit_d_BiKa*", "Edit_srStar*"}, 15, 8},
      {{"Edit_mn", "Edit_xZ", "Edit_xP", "Edit_xH", "Edit_YX*", "Edit_ZX*"}, 15, 6},
      {{"Edit_betaZ", "Edit_nZ", "Edit_nS", "Edit_bd1"}, 15, 4},
      {{"Edit_F_a13989*"}, 15, 2},
      {{"Edit_h_aP0Star*", "Edit_rho_aP0Star*", "Edit_h_fP0Star*", "Edit_h_FfP0Star*", "Edit_h_aP1Star*",
        "Edit_rho_aP1Star*", "Edit_h_fP1Star*", "Edit_h_FfP1Star*", "Edit_pr_tP0_*", "Edit_phi13989*"},
       9, 6},
      {{"PGSEdit_S_F2737", "PgsEdit_S_Fst*", "PgsEdit_mn", "PgsEdit_x*"}, 8, 6},
  };
  for (const tFormat& f : formats)
    for (std::string_view e : f.edits) {
      const bool prefix = e.back() == '*';
      if (prefix ? std::string_view(n).substr(0, e.size() - 1) == e.substr(0, e.size() - 1) : n == e)
        return WidestNumberText(f.width, f.decimals);
    }
  return WidestNumberText(6, 4);
}

// A mouse release over these opens the tip and root diameter dialog.
const char* const kDiameterEdits[] = {"Edit_daZ", "Edit_daP", "Edit_daH", "Edit_dfZ", "Edit_dfP", "Edit_dfH"};

}  // namespace

TPGS::TPGS(tPgsDesign* design, QWidget* parent) : TDesignWindow(design, parent, "TPGS", "PGS") { Build(); }

TPGS::~TPGS() = default;

void TPGS::Build() {
  MyPageControl->setFont(FixedPitchFont());
  BuildGeometryPage();
  BuildMaterialPage();
  BuildToolingPage();
  BuildLoadPage();
  Memo_LoadSpectrum = AddMemoPage(MyPageControl, "TabSheet_LoadSpectrum", "Memo_LoadSpectrum",
                                  PlainCaption("~ Load spectrum ~"), TabSheet_LoadSpectrum);
  BuildIsoPage();
  // The page scrolls its content where the window is smaller than the content.
  auto* content = new QWidget;
  {
    // Above the results, what STplus warned of while rating them: a rating with warnings is no
    // clean one. Wrapped to the page's width, shown only when there are warnings.
    auto* grid = new QGridLayout(content);
    Label_STplusWarnings = MakeWarningsLabel(content);
    grid->addWidget(Label_STplusWarnings, 0, 0, 1, 5);
    // Which safeties fall short of their minimum (each shown red beside it).
    Label_SafetyShortfall = MakeShortfallLabel(content);
    grid->addWidget(Label_SafetyShortfall, 1, 0, 1, 5);
    // The edits the read-back fills, read-only, in two columns of label and value: the safeties
    // and the stage's values, then the gears' values.
    const std::vector<tPgsResultEdit>& results = PgsResultEditTable();
    const int rows = static_cast<int>((results.size() + 1) / 2);
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
      QLineEdit* edit = MakeEdit(content, results[i].Edit, true);
      QLabel* label = Label(content, results[i].Label);
      label->setObjectName(QString::fromUtf8(results[i].Edit) + "_Label");
      label->setBuddy(edit);
      grid->addWidget(label, 2 + i % rows, 2 * (i / rows));
      grid->addWidget(edit, 2 + i % rows, 2 * (i / rows) + 1);
    }
    grid->setRowStretch(rows + 2, 1);
    grid->setColumnStretch(4, 1);
  }
  TabSheetSTplusResults = MakePageScrollArea("TabSheetSTplusResults", content);
  MyPageControl->addTab(TabSheetSTplusResults, PlainCaption(": STplus results :"));
  TabSheet_ste = new QWidget;
  TabSheet_ste->setObjectName("TabSheet_ste");
  SteMemo = MakeMemo(TabSheet_ste, "SteMemo", true);
  (new QVBoxLayout(TabSheet_ste))->addWidget(SteMemo);
  MyPageControl->addTab(TabSheet_ste, PlainCaption("STplus input file"));
  BuildGeneralPage();
  BuildMenu();
  EntryInfo = MakeEntryInfoLine(this);
  MyPageControl->setCurrentWidget(TabSheet_Geometry);
  // No digit of a value is ever scrolled out of sight.
  FitNumberEdits(this, WidestShownText);
  // The choices from the shared list filler, then the stage's own choices.
  PgsInput::FillMaterialAndOilLists(*design_);
  PgsInput::SelectChoices(*design_);
  ConnectInput();
  ShowWidgets();
  // The design's refusals name each field as its label here reads.
  edits_.NameFields();
  // Every page whole where the screen has room for it; the pages scroll where it has not.
  OpenAtNeededSize(this);
}

QLineEdit* TPGS::MakeEdit(QWidget* parent, const std::string& name, bool readOnly) {
  QLineEdit* e = ::MakeEdit(parent, QString::fromStdString(name), readOnly ? tEditLook::Shaded : tEditLook::Input, 64);
  e->setAlignment(Qt::AlignRight);
  return edits_.Add(name, e);
}

QCheckBox* TPGS::MakeCheck(QWidget* parent, const std::string& name, const char* caption) {
  auto* c = new QCheckBox(Caption(caption), parent);
  c->setObjectName(QString::fromStdString(name));
  connect(c, &QCheckBox::toggled, this, EditEvents::Handler(this, [this, name](bool on) {
            if (edits_.showing) return;
            PgsInput::ClickBox(*design_, name, on);
            ShowRating();
          }));
  checks_[name] = c;
  return c;
}

QRadioButton* TPGS::MakeRadio(QWidget* parent, const std::string& name, const char* caption) {
  auto* r = new QRadioButton(Caption(caption), parent);
  r->setObjectName(QString::fromStdString(name));
  connect(r, &QRadioButton::toggled, this, EditEvents::Handler(this, [this, name](bool on) {
            if (edits_.showing) return;
            PgsInput::ClickBox(*design_, name, on);
            ShowRating();
          }));
  radios_[name] = r;
  return r;
}

QComboBox* TPGS::MakeCombo(QWidget* parent, const std::string& name) {
  return AddCombo(parent, name, PgsInput::ComboItems(name), [this, name](int index) {
    TakeEditTexts();
    PgsInput::PickChoice(*design_, name, index);
    // A material brings its size factors.
    edits_.showing = true;
    edits_.ShowTexts();
    edits_.showing = false;
    ShowRating();
  });
}

void TPGS::BuildGeometryPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(MakeStageValues(page));
  v->addWidget(MakeDiameterTable(page));
  v->addWidget(MakeToothTable(page));
  v->addWidget(MakeMeshTable(page));
  v->addStretch(1);
  TabSheet_Geometry = MakePageScrollArea("TabSheet_Geometry", page);
  MyPageControl->addTab(TabSheet_Geometry, PlainCaption(" Geometry "));
}

// The stage's values: pressure and helix angle, module, planets, centre distances, offsets.
QWidget* TPGS::MakeStageValues(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  g->addWidget(Label(box, "normal press angle [°]"), 0, 0);
  g->addWidget(MakeEdit(box, "Edit_alpha_n"), 0, 1);
  g->addWidget(Label(box, "normal module [mm]"), 1, 0);
  g->addWidget(MakeEdit(box, "Edit_mn"), 1, 1);
  g->addWidget(MakeCombo(box, "ComboBox_mn"), 1, 2);
  g->addWidget(Label(box, "helix angle sun [°]"), 2, 0);
  g->addWidget(MakeEdit(box, "Edit_betaZ"), 2, 1);
  g->addWidget(MakeCombo(box, "ComboBox_beta"), 2, 2);
  g->addWidget(Label(box, "no of planets"), 3, 0);
  g->addWidget(MakeEdit(box, "Edit_p", true), 3, 1);
  g->addWidget(MakeCheck(box, "CheckBoxEvenDistribution", "even distribution"), 3, 2);
  g->addWidget(Label(box, "zcd sun-planet [mm]"), 0, 3);
  g->addWidget(MakeEdit(box, "Edit_adZP", true), 0, 4);
  g->addWidget(Label(box, "zcd sun-ring gear [mm]"), 1, 3);
  g->addWidget(MakeEdit(box, "Edit_adPH", true), 1, 4);
  g->addWidget(Label(box, "center distance [mm]"), 2, 3);
  g->addWidget(MakeEdit(box, "Edit_a", true), 2, 4);
  g->addWidget(Label(box, "Breitenmittenversatz [ mm ]:"), 3, 3);
  g->addWidget(MakeEdit(box, "Edit_b_mvZP"), 3, 4);
  g->addWidget(MakeEdit(box, "Edit_b_mvPH"), 3, 5);
  g->setColumnStretch(6, 1);
  return box;
}

// Columns of a gear table from column `first` on: a heading, then one edit per gear; the column
// after the last stretches.
void TPGS::AddGearColumns(QWidget* box, QGridLayout* g, int first, const std::vector<tGearColumn>& cols) {
  int c = first;
  for (const tGearColumn& col : cols) {
    g->addWidget(Heading(box, col.caption), 0, c);
    for (std::size_t r = 0; r < col.names.size(); ++r) g->addWidget(MakeEdit(box, col.names[r], col.readOnly), int(r) + 1, c);
    ++c;
  }
  g->setColumnStretch(c, 1);
}

// The gears' teeth, widths and diameters: one row per gear, one column per quantity; a column with
// values of both planet meshes has a fourth row.
QWidget* TPGS::MakeDiameterTable(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  const char* rows[4] = {"sun:", "planet:", "ring gear:", "planet (ring gear):"};
  for (int r = 0; r < 4; ++r) g->addWidget(GearCaption(Label(box, rows[r])), r + 1, 0);
  AddGearColumns(box, g, 1,
                 {{"teeth", {"Edit_zZ", "Edit_zP", "Edit_zH"}, false},
                  {"face width", {"Edit_bZ", "Edit_bP", "Edit_bH"}, false},
                  {"tip dia", {"Edit_daZ", "Edit_daP", "Edit_daH"}, true},
                  {"root dia", {"Edit_dfZ", "Edit_dfP", "Edit_dfH"}, true},
                  {"pitch dia:", {"Edit_dZ", "Edit_dP", "Edit_dH"}, true},
                  {"base dia:", {"Edit_dbZ", "Edit_dbP", "Edit_dbH"}, true},
                  {"tip form dia", {"Edit_dFaZ", "Edit_dFaP", "Edit_dFaH"}, true},
                  {"root form dia", {"Edit_dFfZ", "Edit_dFfP", "Edit_dFfH"}, true},
                  {"active tip dia", {"Edit_dNaZ", "Edit_dNaPZ", "Edit_dNaH", "Edit_dNaPH"}, true},
                  {"active root dia", {"Edit_dNfZ", "Edit_dNfPZ", "Edit_dNfH", "Edit_dNfPH"}, true},
                  {"reserve", {"Edit_cFZ", "Edit_cFPZ", "Edit_cFH", "Edit_cFPH"}, true},
                  {"tip clearance factor", {"Edit_cStarZ", "Edit_cStarPZ", "Edit_cStarH", "Edit_cStarPH"}, true}});
  SetReadOnlyLook(Edit("Edit_zZ"), true);
  SetReadOnlyLook(Edit("Edit_zH"), true);
  return box;
}

// The gears' profile shifts (each with whether it is fixed), thicknesses, tip data, basic rack
// and rims, and the button that sets the reference profile.
QWidget* TPGS::MakeToothTable(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  const char* rows[3] = {"sun:", "planet:", "ring gear:"};
  for (int r = 0; r < 3; ++r) g->addWidget(GearCaption(Label(box, rows[r])), r + 1, 0);
  const char* shiftCaptions[3] = {"pv shift factor sun", "pv shift factor planet", "pv shift factor ring gear"};
  const char* fixNames[3] = {"CheckBox_xZfix", "CheckBox_xPfix", "CheckBox_xHfix"};
  const char* shiftNames[3] = {"Edit_xZ", "Edit_xP", "Edit_xH"};
  g->addWidget(Label(box, "profile shift"), 0, 1);
  for (int r = 0; r < 3; ++r) {
    g->addWidget(MakeEdit(box, shiftNames[r]), r + 1, 1);
    QCheckBox* fix = MakeCheck(box, fixNames[r], "fix");
    fix->setToolTip(Caption(shiftCaptions[r]));
    g->addWidget(fix, r + 1, 2);
  }
  AddGearColumns(
      box, g, 3,
      {{"transverse tooth tip thickness:", {"Edit_saZ", "Edit_saP", "Edit_saH"}, true},
       {"normal tooth tip thickness:", {"Edit_sanZ", "Edit_sanP", "Edit_sanH"}, true},
       {"tooth thickness s_t:", {"Edit_stZ", "Edit_stP", "Edit_stH"}, true},
       {"min. tip thickness factor", {"Edit_s_anStarZ", "Edit_s_anStarP", "Edit_s_anStarH"}, false},
       {"tip edge break", {"Edit_hkZ", "Edit_hKP", "Edit_hKH"}, false},
       {"chamfer", {"Edit_bkZ", "Edit_bKP", "Edit_bKH"}, false},
       {"h_aP*", {"Edit_haPZ", "Edit_haPP", "Edit_haPH"}, true},
       {"h_fP*", {"Edit_hfPZ", "Edit_hfPP", "Edit_hfPH"}, true},
       {"rho_fP*", {"Edit_rhofPZ", "Edit_rhofPP", "Edit_rhofPH"}, true},
       {"Bohrungsdurchmesser [ mm ]:\nKranzaußendurchmesser [ mm ]:", {"Edit_d_BiKaZ", "Edit_d_BiKaP", "Edit_d_BiKaH"}, false},
       {"s_r*", {"Edit_srStarZ", "Edit_srStarP", "Edit_srStarH"}, false},
       {"web width", {"Edit_bsbZ", "Edit_bsbP", "Edit_bsbH"}, false}});
  ButtonrefProf4 = new QPushButton(PlainCaption("ref profile 1 - 1,4"), box);
  ButtonrefProf4->setObjectName("ButtonrefProf4");
  g->addWidget(ButtonrefProf4, 4, 1, 1, 2);
  return box;
}

// The two meshes' lengths of contact and contact ratios.
QWidget* TPGS::MakeMeshTable(QWidget* page) {
  auto* box = new QWidget(page);
  auto* g = new QGridLayout(box);
  g->addWidget(GearCaption(Label(box, "sun-planet")), 1, 0);
  g->addWidget(GearCaption(Label(box, "planet-ring gear")), 2, 0);
  g->addWidget(Heading(box, "length of contact path:"), 0, 1);
  g->addWidget(Heading(box, "contact ratio profile"), 0, 2);
  g->addWidget(Heading(box, "width"), 0, 3);
  g->addWidget(Heading(box, "total"), 0, 4);
  const char* names[2][4] = {{"Edit_g_aZP", "Edit_EpsAZP", "Edit_EpsBZP", "Edit_EpsGZP"},
                             {"Edit_g_aPH", "Edit_EpsAPH", "Edit_EpsBPH", "Edit_EpsGPH"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) g->addWidget(MakeEdit(box, names[r][c], true), r + 1, c + 1);
  g->setColumnStretch(5, 1);
  return box;
}

void TPGS::BuildMaterialPage() {
  // The page scrolls its content where the window is smaller than the content.
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  auto* top = new QWidget(content);
  auto* f = new QGridLayout(top);
  f->addWidget(Label(top, "Werkstoff Sonne:"), 0, 0);
  f->addWidget(MakeCombo(top, "ComboBox_WstZ"), 0, 1);
  f->addWidget(Label(top, "Werkstoff Planeten:"), 1, 0);
  f->addWidget(MakeCombo(top, "ComboBox_WstP"), 1, 1);
  f->addWidget(Label(top, "Werkstoff Hohlrad:"), 2, 0);
  f->addWidget(MakeCombo(top, "ComboBox_WstH"), 2, 1);
  f->addWidget(Label(top, "Schmierstoff:"), 3, 0);
  f->addWidget(MakeCombo(top, "ComboBox_Oel"), 3, 1);
  f->addWidget(Label(top, "Öltemperatur [ ° ]:"), 4, 0);
  f->addWidget(MakeEdit(top, "Edit_Oeltemperatur"), 4, 1);
  f->addWidget(MakeCheck(top, "CheckBox_UnlegOel", "Unlegiertes Öl"), 5, 1);
  f->addWidget(Label(top, "Schmierungsfaktor:"), 6, 0);
  f->addWidget(MakeEdit(top, "Edit_X_SZP"), 6, 1);
  f->addWidget(MakeEdit(top, "Edit_X_SPH"), 6, 2);
  f->setColumnStretch(3, 1);
  v->addWidget(top);
  auto* box = new QWidget(content);
  auto* g = new QGridLayout(box);
  g->addWidget(GearCaption(Label(box, "Sun")), 0, 1);
  g->addWidget(GearCaption(Label(box, "Planets")), 0, 2);
  g->addWidget(GearCaption(Label(box, "Ring gear")), 0, 3);
  const std::pair<const char*, const char*> rows[] = {
      {"Qualitaet DIN", "Edit_DIN_Q"},          {"Qualitaet ISO", "Edit_ISO_Q"},
      {"Abmaßtoleranzreihe", "Edit_ATR_"},      {"Rauhtiefe Flanke [µm]", "Edit_RzH"},
      {"Rauhtiefe Fuß [µm]", "Edit_RzF"},       {"Mittenrauw. Flanke [µm]", "Edit_RaH"},
      {"Mittenrauw.  Fuß [µm]", "Edit_RaF"}};
  int r = 1;
  for (const auto& [caption, base] : rows) {
    g->addWidget(Label(box, caption), r, 0);
    const std::string b = base;
    const bool readOnly = b == "Edit_DIN_Q" || b == "Edit_ISO_Q" || b == "Edit_ATR_";
    int c = 1;
    for (const char* sfx : {"Z", "P", "H"}) g->addWidget(MakeEdit(box, b + sfx, readOnly), r, c++);
    ++r;
  }
  g->setColumnStretch(4, 1);
  v->addWidget(box);
  v->addStretch(1);
  TabSheet_WstQ = MakePageScrollArea("TabSheet_WstQ", content);
  MyPageControl->addTab(TabSheet_WstQ, PlainCaption(" Material & Quality & Oil "));
}

void TPGS::BuildToolingPage() {
  // The page scrolls its content where the window is smaller than the content.
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  auto tool = [&](const char* title, const std::vector<std::pair<const char*, std::vector<const char*>>>& rows) {
    auto* box = new QGroupBox(PlainCaption(title), content);
    auto* g = new QGridLayout(box);
    g->addWidget(GearCaption(Label(box, "Sun")), 0, 1);
    g->addWidget(GearCaption(Label(box, "Planets")), 0, 2);
    g->addWidget(GearCaption(Label(box, "Ring gear")), 0, 3);
    int r = 1;
    for (const auto& [caption, names] : rows) {
      g->addWidget(Label(box, caption), r, 0);
      int c = 1;
      for (const char* n : names) {
        if (*n) g->addWidget(MakeEdit(box, n), r, c);
        ++c;
      }
      ++r;
    }
    g->setColumnStretch(4, 1);
    v->addWidget(box);
  };
  tool("Pre toothing tool",
       {{"Wkz.-Bezeichnung:", {"Edit_Wkz0_Bez_Z", "Edit_Wkz0_Bez_P", "Edit_Wkz0_Bez_H"}},
        {"Wkz.-Kopfhöhenfaktor:", {"Edit_h_aP0StarZ", "Edit_h_aP0StarP", "Edit_h_aP0StarH"}},
        {"Wkz.-Kopfradiusfaktor:", {"Edit_rho_aP0StarZ", "Edit_rho_aP0StarP", "Edit_rho_aP0StarH"}},
        {"Wkz.-Fußhöhenfaktor:", {"Edit_h_fP0StarZ", "Edit_h_fP0StarP", "Edit_h_fP0StarH"}},
        {"Wkz.-Fußformhöhenfaktor:", {"Edit_h_FfP0StarZ", "Edit_h_FfP0StarP", "Edit_h_FfP0StarH"}},
        {"Bearbeitungszugabe:", {"Edit_qZ", "Edit_qP", "Edit_qH"}},
        {"Protuberanzbetrag [ mm ]:", {"Edit_pr_tP0_Z", "Edit_pr_tP0_P", "Edit_pr_tP0_H"}},
        {"Protuberanzwinkel [ ° ]:", {"Edit_alpha_tprP0_Z", "Edit_alpha_tprP0_P", ""}},
        {"Protuberanzhöhe [ mm ]:", {"", "", "Edit_h_prP0Star_H"}},
        {"Schneidrad Zähnezahl:", {"", "", "Edit_SRz0"}},
        {"Schneidrad Profilverschiebung:", {"", "", "Edit_SRx0"}}});
  tool("Final toothing tool",
       {{"Wkz.-Bezeichnung:", {"Edit_Wkz1_Bez_Z", "Edit_Wkz1_Bez_P", "Edit_Wkz1_Bez_H"}},
        {"Wkz.-Kopfhöhenfaktor:", {"Edit_h_aP1StarZ", "Edit_h_aP1StarP", "Edit_h_aP1StarH"}},
        {"Wkz.-Kopfradiusfaktor:", {"Edit_rho_aP1StarZ", "Edit_rho_aP1StarP", "Edit_rho_aP1StarH"}},
        {"Wkz.-Fußhöhenfaktor:", {"Edit_h_fP1StarZ", "Edit_h_fP1StarP", "Edit_h_fP1StarH"}},
        {"Wkz.-Fußformhöhenfaktor:", {"Edit_h_FfP1StarZ", "Edit_h_FfP1StarP", "Edit_h_FfP1StarH"}},
        {"Schneidrad Zähnezahl:", {"", "", "Edit_SRz1"}},
        {"Schneidrad Profilverschiebung:", {"", "", "Edit_SRx1"}}});
  v->addStretch(1);
  TabSheet_Werkzeug = MakePageScrollArea("TabSheet_Werkzeug", content);
  MyPageControl->addTab(TabSheet_Werkzeug, PlainCaption(" Tooling "));
}

void TPGS::BuildLoadPage() {
  TabSheet_Lastdaten = MakePageScrollArea("TabSheet_Lastdaten");
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  h->addWidget(LoadColumn(page));
  h->addWidget(RatingChoiceColumn(page));
  h->addWidget(FactorColumn(page));
  TabSheet_Lastdaten->setWidget(page);
  MyPageControl->addTab(TabSheet_Lastdaten, PlainCaption(" Load data "));
}

// The load page's left column: the torques, speeds, life and sizing values, the notes memo and
// the driving member.
QWidget* TPGS::LoadColumn(QWidget* page) {
  auto* left = new QWidget(page);
  auto* lv = new QVBoxLayout(left);
  auto* loads = new QWidget(left);
  auto* lg = new QGridLayout(loads);
  struct tRow {
    const char* caption;
    const char* edit;
    const char* check;
    bool readOnly;
  };
  const tRow rows[] = {
      {"Sonne [ Nm ]:", "Edit_TZ", "CheckBox_TZ", false},
      {"je Zahneingriff[ Nm ]:", "Edit_TZmesh", nullptr, true},
      {"Hohlrad [ Nm ]:", "Edit_TH", "CheckBox_TH", true},
      {"Steg [ Nm ]:", "Edit_TS", "CheckBox_TS", false},
      {"Sonne statisch [ Nm ]:", "Edit_TstatZ", "CheckBox_TstatZ", false},
      {"Steg statisch [ Nm ]:", "Edit_TstatS", "CheckBox_TstatS", false},
      {"Drehzahl Sonne [ 1/min ]:", "Edit_nZ", "CheckBox_nZ", false},
      {"Drehzahl Steg [ 1/min ]:", "Edit_nS", nullptr, false},
      {"Drehzahl Hohlrad [ 1/min ]:", "Edit_nH", "CheckBox_nH", true},
      {"Lebensdauer [ h ]:", "Edit_Lh", nullptr, false},
      {"b / d_1 [ - ]", "Edit_bd1", nullptr, true},
      {"K* Sonne [ N/mm² ]", "Edit_KStar", nullptr, true},
  };
  int r = 0;
  for (const tRow& row : rows) {
    if (row.check) lg->addWidget(MakeCheck(loads, row.check, ""), r, 0);
    lg->addWidget(Label(loads, row.caption), r, 1);
    lg->addWidget(MakeEdit(loads, row.edit, row.readOnly), r, 2);
    ++r;
  }
  lv->addWidget(loads);
  Memo1 = new QPlainTextEdit(left);
  Memo1->setObjectName("Memo1");
  SetReadOnlyLook(Memo1);
  Memo1->setMaximumHeight(80);
  lv->addWidget(Memo1);
  auto* driven = new QGroupBox(PlainCaption("Antrieb über"), left);
  auto* dv = new QHBoxLayout(driven);
  DrivenButtons = new QButtonGroup(driven);
  for (const auto& [name, caption] : {std::pair{"RadioButton_DrivenSun", "Sonne"},
                                      std::pair{"RadioButton_DrivenRingGear", "Hohlrad"}}) {
    QRadioButton* b = MakeRadio(driven, name, caption);
    DrivenButtons->addButton(b);
    dv->addWidget(b);
  }
  lv->addWidget(driven);
  lv->addStretch(1);
  return left;
}

// The load page's middle column: the rating methods and the per-mesh rating options.
QWidget* TPGS::RatingChoiceColumn(QWidget* page) {
  auto* mid = new QWidget(page);
  auto* mv = new QVBoxLayout(mid);
  const std::pair<const char*, const char*> ratings[] = {
      {"CheckBox_ISO6336ZP", "ISO 6336 sun - planet"},
      {"CheckBox_ISO6336PH", "ISO 6336 planet - ring gear"},
      {"CheckBox_FVA54ZP", "FVA 54 sun - planet"},
      {"CheckBox_FVA54PH", "FVA 54 planet - ring gear"},
      {"CheckBox_VDI2737", "VDI 2737"},
      {"CheckBox_FVA_389", "FVA 389"},
      {"CheckBox_Ausdruck_FVA45", "Ausdruck FVA 45"},
      {"CheckBox_Ausdruck_FVA166_ZP", "Ausdruck FVA 166 sun - planet"},
      {"CheckBox_Ausdruck_FVA166_PH", "Ausdruck FVA 166 planet - ring gear"},
  };
  for (const auto& [name, caption] : ratings) mv->addWidget(MakeCheck(mid, name, caption));
  mv->addWidget(Label(mid, "Einlauf abgeschlossen\noder verkupfert:"));
  mv->addWidget(MakeCheck(mid, "CheckBox_EinlaufZP", "sun - planet"));
  mv->addWidget(MakeCheck(mid, "CheckBox_EinlaufPH", "planet - ring gear"));
  mv->addWidget(MakeCheck(mid, "CheckBox_Gruebchen_zulaessig_Z", "Grübchen zulässig Sonne"));
  mv->addWidget(MakeCheck(mid, "CheckBox_Gruebchen_zulaessig_P", "Grübchen zulässig Planet"));
  mv->addWidget(MakeCheck(mid, "CheckBox_Gruebchen_zulaessig_H", "Grübchen zulässig Hohlrad"));
  mv->addWidget(MakeCheck(mid, "CheckBoxFlankenGeschnittenZP", "Flanken geschnitten sun - planet"));
  mv->addWidget(MakeCheck(mid, "CheckBoxFlankenGeschnittenPH", "Flanken geschnitten planet - ring gear"));
  mv->addWidget(MakeCheck(mid, "CheckBox_BreitenKorrigiertZP", "Breiten korrigiert sun - planet"));
  mv->addWidget(MakeCheck(mid, "CheckBox_BreitenKorrigiertPH", "Breiten korrigiert planet - ring gear"));
  mv->addStretch(1);
  return mid;
}

// The load page's right column: the load factors, each row with its check box where the factor
// may be given or computed.
QWidget* TPGS::FactorColumn(QWidget* page) {
  auto* right = new QWidget(page);
  auto* rg = new QGridLayout(right);
  int rr = 0;
  auto row = [&](QWidget* head, std::vector<const char*> names) {
    rg->addWidget(head, rr, 0);
    int c = 1;
    for (const char* n : names) rg->addWidget(MakeEdit(right, n), rr, c++);
    ++rr;
  };
  row(Label(right, "Anwendungsfaktor:"), {"Edit_KA"});
  row(Label(right, "Kraftaufteilungsfaktor:"), {"Edit_KgammaZP", "Edit_kgammaPH"});
  row(Label(right, "Wechsellastfaktor:"), {"Edit_YAZ", "Edit_YAP", "Edit_YAH"});
  row(Label(right, "Mindestsicherheit Flanke:"), {"Edit_SHZPmin", "Edit_SHPHmin"});
  row(Label(right, "Mindestsicherheit Fuß:"), {"Edit_SFZPmin", "Edit_SFPHmin"});
  row(MakeCheck(right, "CheckBox_Kv", "Dynamikfaktor:"), {"Edit_KvZP", "Edit_KvPH"});
  row(MakeCheck(right, "CheckBox_KHbeta", "Breitenlastfaktor Flanke:"), {"Edit_KHbetaZP", "Edit_KHbetaPH"});
  row(MakeCheck(right, "CheckBox_KHalpha", "Stirnfaktor Flanke:"), {"Edit_KHalphaZP", "Edit_KHalphaPH"});
  row(MakeCheck(right, "CheckBox_KFbeta", "Breitenlastfaktor Fuß:"), {"Edit_KFbetaZP", "Edit_KFbetaPH"});
  row(MakeCheck(right, "CheckBox_KFalpha", "Stirnfaktor Fuß:"), {"Edit_KFalphaZP", "Edit_KFalphaPH"});
  row(MakeCheck(right, "CheckBox_YX", "Größenfaktor Fuß:"), {"Edit_YXZ", "Edit_YXP", "Edit_YXH"});
  row(MakeCheck(right, "CheckBox_ZX", "Größenfaktor Flanke:"), {"Edit_ZXZ", "Edit_ZXP", "Edit_ZXH"});
  rg->setRowStretch(rr, 1);
  return right;
}

void TPGS::BuildIsoPage() {
  // The page scrolls its content where the window is smaller than the content.
  auto* content = new QWidget;
  auto* g = new QGridLayout(content);
  g->addWidget(GearCaption(Label(content, "sun - planet")), 0, 1);
  g->addWidget(GearCaption(Label(content, "planet - ring gear")), 0, 2);
  const std::pair<const char*, std::pair<const char*, const char*>> rows[] = {
      {"Anwendungsfaktor:", {"Edit_KA13989_ZP", "Edit_KA13989_PH"}},
      {"Externe Axialkraft:", {"Edit_F_a13989ZP", "Edit_F_a13989PH"}},
      {"Verdrehwinkel:", {"Edit_phi13989ZP", "Edit_phi13989PH"}},
      {"K_Balpha:", {"Edit_KBalphaZP", "Edit_KBalphaPH"}},
      {"K_Bbeta:", {"Edit_KBbetaZP", "Edit_KBbetaPH"}}};
  int r = 1;
  for (const auto& [caption, names] : rows) {
    g->addWidget(Label(content, caption), r, 0);
    g->addWidget(MakeEdit(content, names.first), r, 1);
    g->addWidget(MakeEdit(content, names.second), r, 2);
    ++r;
  }
  const std::pair<const char*, std::pair<const char*, const char*>> checks[] = {
      {"ISO TR 13989", {"CheckBox_ISO13989ZP", "CheckBox_ISO13989PH"}},
      {"K-Faktoren aus ISO", {"CheckBox_K_Faktoren_aus_ISO_ZP", "CheckBox_K_Faktoren_aus_ISO_PH"}},
      {"Profilkorrektur über u. dim.", {"CheckBox_ZP_Profilkorr_UE_U_DIM", "CheckBox_PH_Profilkorr_UE_U_DIM"}}};
  for (const auto& [caption, names] : checks) {
    g->addWidget(Label(content, caption), r, 0);
    g->addWidget(MakeCheck(content, names.first, ""), r, 1);
    g->addWidget(MakeCheck(content, names.second, ""), r, 2);
    ++r;
  }
  g->setRowStretch(r, 1);
  g->setColumnStretch(3, 1);
  TabSheet6 = MakePageScrollArea("TabSheet6", content);
  MyPageControl->addTab(TabSheet6, PlainCaption("ISO TR 13989"));
}

void TPGS::BuildGeneralPage() {
  // The page scrolls its content where the window is smaller than the content.
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  QGroupBox* general = MakeUserTextsGroup(content, [this](QWidget* parent, const std::string& name) {
    QLineEdit* e = MakeEdit(parent, name);
    e->setAlignment(Qt::AlignLeft);
    return e;
  });
  Edit("Edit_Benutzertext1")->setText("KVT - Varlum");
  v->addWidget(general);
  auto* print = new QGroupBox(PlainCaption("Druckersteuerung"), content);
  auto* pv = new QVBoxLayout(print);
  const std::pair<const char*, const char*> boxes[] = {
      {"CheckBox_AusdruckDeckblatt", "Ausdruck Deckblatt"},
      {"CheckBox_EchodruckEingabedatei", "Echodruck Eingabedatei"},
      {"CheckBox_AusdruckinEnglisch", "Ausdruck in Englisch"},
      {"CheckBox_LangausdruckTragfaehigkeit", "Langausdruck Tragfähigkeit"},
      {"CheckBox_DruckerGrafikZP", "Druckergrafik sun - planet"},
      {"CheckBox_DruckerGrafikPH", "Druckergrafik planet - ring gear"}};
  for (const auto& [name, caption] : boxes) pv->addWidget(MakeCheck(print, name, caption));
  v->addWidget(print);
  v->addStretch(1);
  TabSheet_Allgemeines = MakePageScrollArea("TabSheet_Allgemeines", content);
  MyPageControl->addTab(TabSheet_Allgemeines, PlainCaption("Info data / printer"));
}

void TPGS::BuildMenu() {
  QMenu* pgs = AddMenu(this, "MenuItem_PGS", "PGS");
  MenuItemSTplusCalculation = AddItem(pgs, "MenuItemSTplusCalculation", "STplus calculation",
                                      [this] { MenuItemSTplusCalculationClick(); });
  MenuItemCreateSteFile =
      AddItem(pgs, "MenuItemCreateSteFile", "Create ste", [this] { MenuItemCreateSteFileClick(); });
  MenuItem_SaveSte = AddItem(pgs, "MenuItem_SaveSte", "Save ste", [this] { MenuItem_SaveSteClick(); });
  MenuItem_SaveSteAs = AddItem(pgs, "MenuItem_SaveSteAs", "Save ste as ...", [this] { MenuItem_SaveSteAsClick(); });
  MenuItem2 = AddItem(pgs, "MenuItem2", "Close", [this] { MenuItem2Click(); });
  QMenu* view = AddMenu(this, "MenuItem_View", "View");
  MenuItem_ShowInfoForm = AddItem(view, "MenuItem_ShowInfoForm", "show info form", [this] { MenuItem_ShowInfoFormClick(); });
  MenuItem_ShowResultForm =
      AddItem(view, "MenuItem_ShowResultForm", "show result form", [this] { MenuItem_ShowResultFormClick(); });
  MenuItemOutpuPgsData =
      AddItem(view, "MenuItemOutpuPgsData", "output of gear set data", [this] { MenuItemOutpuPgsDataClick(); });
  QMenu* opti = AddMenu(this, "MenuItem_Optimising", "Optimising");
  MenuItemMultiOpti = AddItem(opti, "MenuItemMultiOpti", "optimising", [this] { PgsMultiOpti(*this); });
  MenuItem_Optimise_zP = AddItem(opti, "MenuItem_Optimise_zP", "teeth number planet", [this] { PgsOptimiseZP(*this); });
  // The tooth form of each gear of the stage as it stands.
  std::vector<tToothFormGear> gears;
  for (auto [key, caption, gear] : {std::tuple{"Sun", "sun", tPgsGear::Sun}, std::tuple{"Planet", "planet", tPgsGear::Planet},
                                    std::tuple{"Ring", "ring gear", tPgsGear::Ring}})
    gears.push_back({key, caption, [this, gear] { return ToothForm(PgsGearCut(*design_, gear), kDrawingChordTolerance); }});
  AddToothFormMenu(this, DesignShownSignal(), gears);
  // The stage in mesh as it stands.
  AddMeshMenu(this, DesignShownSignal(), "planetary stage", [this] { return PgsMeshPicture(*design_); });
}

void TPGS::ConnectInput() {
  using namespace EditEvents;
  // The integer edits insert a sign where it is typed, as digits are.
  edits_.FilterKeys(kIntEdits, kTextEdits, SimpleIntInput);
  edits_.OnEditingDone(PgsInput::EditingDoneEdits(), [this](const std::string& name) {
    Entry([this, name] { return PgsInput::EditingDone(*design_, name); }, name);
  });
  // Leaving an edit that only the read-back reads with a new text: the stage on screen is no
  // longer the one rated.
  std::vector<std::string> readOnlyBack;
  for (const std::string& name : PgsInput::ReadBackEdits())
    if (std::find(PgsInput::EditingDoneEdits().begin(), PgsInput::EditingDoneEdits().end(), name) ==
        PgsInput::EditingDoneEdits().end())
      readOnlyBack.push_back(name);
  edits_.OnEditingDone(readOnlyBack, [this](const std::string& name) {
    if (!design_->EditTexts.Changed(name)) return;
    PgsInput::EditLeft(*design_, name);
    ShowRating();
  });
  // The planet number and the diameters are read by their dialogs.
  std::set<std::string> dialogs(std::begin(kDiameterEdits), std::end(kDiameterEdits));
  dialogs.insert("Edit_p");
  edits_.ReadOnlyUnlessRead(PgsInput::EditingDoneEdits(), PgsInput::ReadBackEdits(), dialogs);
  for (const char* name : kDiameterEdits) OnMouseUp(this, Edit(name), [this] { Start_change_d(); });
  OnMouseUp(this, Edit("Edit_p"), [this] { SelectNumberOfPlanets(); });
  OnKeyPress(this, Edit("Edit_p"), [this] { SelectNumberOfPlanets(); });
  // A key opens the planet count's dialog, so the tab key reaches it, unlike the other read-only edits.
  Edit("Edit_p")->setFocusPolicy(Qt::StrongFocus);
  connect(Check("CheckBoxEvenDistribution"), &QCheckBox::clicked, this, EditEvents::Handler(this, [this](bool) { SelectNumberOfPlanets(); }));
  const char* fix[3] = {"CheckBox_xZfix", "CheckBox_xPfix", "CheckBox_xHfix"};
  for (int i = 0; i < 3; ++i)
    connect(Check(fix[i]), &QCheckBox::clicked, this,
            EditEvents::Handler(this, [this, i](bool) { Entry([this, i] { return PgsInput::CheckBox_xfixMouseUp(*design_, i); }); }));
  connect(Check("CheckBox_YX"), &QCheckBox::clicked, this,
          EditEvents::Handler(this, [this](bool) { Entry([this] { return PgsInput::CheckBox_YXMouseUp(*design_); }); }));
  connect(Check("CheckBox_ZX"), &QCheckBox::clicked, this,
          EditEvents::Handler(this, [this](bool) { Entry([this] { return PgsInput::CheckBox_ZXMouseUp(*design_); }); }));
  connect(ButtonrefProf4, &QPushButton::clicked, this,
          EditEvents::Handler(this, [this](bool) { Entry([this] { return PgsInput::ButtonrefProf4Click(*design_); }); }));
}

void TPGS::InputDone(const tEntryResult& r) {
  ShowWidgets();
  ReportEntry(r);
  // A material that is not among the choices is reported once for this window.
  bool report = false;
  for (const auto& name : PgsInput::MissingMaterials(*design_)) report = reportedMissing_.insert(name).second || report;
  if (report) UserIO().ShowMessage("Material not found!");
}

tWatchedValues TPGS::Watched() const { return PgsInput::WatchedValues(*design_); }

void TPGS::ShowData() {
  tPgsDesign next = *design_;
  tEntryResult r = PgsInput::ShowData(next);
  *design_ = std::move(next);
  InputDone(r);
}

void TPGS::GetFormDataGeometry() {
  TakeEditTexts();
  PgsInput::GetFormDataGeometry(*design_);
}

void TPGS::GetFormDataOther() {
  TakeEditTexts();
  PgsInput::GetFormDataOther(*design_);
}

void TPGS::GetFormData() {
  TakeEditTexts();
  PgsInput::GetFormData(*design_);
}

void TPGS::TakeShownStage() { GetFormDataOther(); }

void TPGS::ShowWidgets() {
  edits_.showing = true;
  tPgsDesign& d = *design_;
  edits_.ShowTexts();
  for (auto& [name, c] : checks_) c->setChecked(PgsInput::Checked(d, name));
  for (auto& [name, r] : radios_) r->setChecked(PgsInput::Checked(d, name));
  ShowChoices(combos_["ComboBox_WstZ"], d.WstItems, d.WstZIndex);
  ShowChoices(combos_["ComboBox_WstP"], d.WstItems, d.WstPIndex);
  ShowChoices(combos_["ComboBox_WstH"], d.WstItems, d.WstHIndex);
  ShowChoices(combos_["ComboBox_Oel"], d.OelItems, d.OelIndex);
  for (const char* name : {"ComboBox_mn", "ComboBox_beta"}) {
    auto it = d.ComboIndex.find(name);
    combos_[name]->setCurrentIndex(it == d.ComboIndex.end() ? 0 : it->second);
  }
  std::vector<std::string> spectrum;
  for (const auto& step : d.LoadSpectrum) spectrum.push_back(LoadCaseMemoLine(step));
  if (MemoLines(Memo_LoadSpectrum) != spectrum) SetMemoLines(Memo_LoadSpectrum, spectrum);
  edits_.showing = false;
  ShowRating();
  DesignShown();
}

void TPGS::ShowRating() {
  // The results page shows the stage's rating (empty when it has none); the other edits keep
  // what they hold.
  for (const std::string& name : PgsResultEdits()) {
    QLineEdit* e = Edit(name);
    const QString t = QString::fromStdString(design_->Text(name));
    if (e && e->text() != t) e->setText(t);
  }
  ::ShowWarnings(Label_STplusWarnings, design_->STplusWarnings);
  ShowSafeties(Label_SafetyShortfall, [this](const std::string& e) { return Edit(e); }, PgsInput::Safeties(*design_));
}

void TPGS::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Showing the stage keeps every text the user typed and nothing has taken yet (service life,
  // static torques, factors, ...): it waits in its edit until the stage reads it back.
  EditEvents::Run(this, [this] { ShowData(); });
}

QRadioButton* TPGS::Radio(const std::string& name) const { return ByName(radios_, name); }

// The planet count dialog offers the numbers the stage allows; its choice sets the planet
// number, the torque per mesh and the load-sharing factors.
void TPGS::SelectNumberOfPlanets() {
  TakeEditTexts();
  std::unique_ptr<TPlanetsForm> local;
  TPlanetsForm& dialog = Dialog(PlanetsForm, local);
  // The dialog starts from the stage's own planet number and load-sharing factors.
  dialog.Preset(design_->p, Q(design_->Text("Edit_KgammaZP")), Q(design_->Text("Edit_kgammaPH")));
  if (dialog.Execute(PgsInput::PlanetNumbersEnabled(*design_)) != QDialog::Accepted) return;
  Entry([&] {
    return PgsInput::SetNumberOfPlanets(*design_, dialog.NumOfPlanets, S(dialog.Edit_KgammaZP->text()),
                                        S(dialog.Edit_KgammaPH->text()));
  });
}

namespace {

// The STplus window shows the file just written.
void ShowSteText(const std::vector<std::string>& lines) {
  if (!STplusForm) return;
  ShowWindow(STplusForm);
  SetMemoLines(STplusForm->STplusMemo, lines);
}

}  // namespace

// The tip and root diameter dialog works on the stage's gears; the stage is computed and shown
// afterwards whatever the dialog ends with. When that calculation fails, the handler's error
// boundary gives the stage back as it was before the dialog.
void TPGS::Start_change_d() {
  TakeShownStage();
  // The stage as it stands goes to the working input file before the dialog opens.
  ShowSteText(WriteSteFile(*design_, STplusSettingPath("STplusSteFile")));
  const tPgsDesign before = *design_;
  std::unique_ptr<TPgs_da_df_Form> local;
  TPgs_da_df_Form& dialog = Dialog(Pgs_da_df_Form, local);
  const int result = dialog.Execute(design_->Sun, design_->Planet, design_->Ring, design_->a);
  Entry([&] { return PgsInput::AfterTipRootDialog(*design_, result == QDialog::Accepted, before); });
}

// ---- STplus calculation and the ".ste" commands --------------------------------------------------


void TPGS::STplusCalculation() {
  // The entries without a handler of their own reach the stage first, so that the calculation
  // writes what "Save ste" writes; a failed run leaves the stage's data as they were, and a
  // calculation that failed or was refused (its read-back included) none of an earlier one's
  // results on show.
  tPgsCalcOutput out;
  FailingStep(
      [&] {
        TakeShownStage();
        if (STplusForm) {
          ShowWindow(STplusForm);
          STplusForm->STplusMemo->clear();
        }
        tRunStyle onTop(this, Qt::WindowStaysOnTopHint);
        out = ::STplusCalculation(*design_);
      },
      ClearPgsResults);
  ShowSteText(out.SteLines);
  ShowWidgets();
  ShowWindow(ResultForm);
  if (ResultForm) ResultForm->AddLines(out.ResultLines, PgsInput::Safeties(*design_));
  ShowWindow(this);
}

void TPGS::MenuItemSTplusCalculationClick() { STplusCalculation(); }

void TPGS::MenuItemCreateSteFileClick() {
  GetFormData();
  ShowSteText(WriteSteFile(*design_, STplusSettingPath("STplusSteFile")));
}

void TPGS::MenuItem_SaveSteClick() {
  if (design_->SteFileName.empty())
    throw EPgsError("The stage has no STplus input file of its own; choose one with \"Save ste as ...\".");
  GetFormData();
  ShowSteText(WriteSteFile(*design_, design_->SteFileName));
}

void TPGS::MenuItem_SaveSteAsClick() {
  const auto file = ChooseSaveFile(MySaveDialogFilter, "", design_->SteFileName);
  if (!file) return;
  GetFormData();
  ShowSteText(WriteSteFile(*design_, *file));
}

void TPGS::MenuItem2Click() { close(); }
void TPGS::MenuItem_ShowInfoFormClick() { ShowWindow(MyInfoForm); }
void TPGS::MenuItem_ShowResultFormClick() { ShowWindow(ResultForm); }
