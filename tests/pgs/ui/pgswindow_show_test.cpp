// What the planetary design window shows: the labels of the result edits, the page captions as
// drawn, and every edit wide enough for the text it holds.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <numbers>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "pgs/pgscalc.h"
#include "pgs/pgsstereader.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/captions.h"

namespace {

// ---- edit widths ----

// QLineEdit's own style option (its frame, read-only state), read through a derived class.
struct tLineEditAccess : QLineEdit {
  static void Init(const QLineEdit* e, QStyleOptionFrame* o) { (e->*(&tLineEditAccess::initStyleOption))(o); }
};

// The room an edit gives its text: the contents rectangle its style lays out, less its text
// margins and the 2 px that QLineEdit keeps free on either side of the text.
int TextRoom(const QLineEdit* e) {
  QStyleOptionFrame opt;
  tLineEditAccess::Init(e, &opt);
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  return r.width() - 2 * 2;
}

// The text and the cursor behind it (1 px) fit into the edit's room: nothing is scrolled away.
void ExpectEveryEditShowsItsTextWhole(TPGS& w, const std::string& when) {
  QTabWidget* pages = w.MyPageControl;
  int checked = 0;
  for (int p = 0; p < pages->count(); ++p) {
    pages->setCurrentIndex(p);  // a page is laid out when it is shown
    QCoreApplication::processEvents();
    for (QLineEdit* e : pages->widget(p)->findChildren<QLineEdit*>()) {
      const int need = QFontMetrics(e->font()).horizontalAdvance(e->text()) + 1;
      EXPECT_LE(need, TextRoom(e)) << when << ": " << e->objectName().toStdString() << " shows \""
                                   << e->text().toStdString() << "\"";
      ++checked;
    }
  }
  // Every edit of the window lies on one of the pages.
  EXPECT_EQ(checked, static_cast<int>(w.findChildren<QLineEdit*>().size())) << when;
  pages->setCurrentIndex(0);
}

std::string Trimmed(const TPGS& w, const char* edit) { return w.Edit(edit)->text().trimmed().toStdString(); }

constexpr double kLarge = -8765.4321987654;  // four integer digits, a sign, more decimals than any format shows
constexpr double kLargeAngle = kLarge * std::numbers::pi / 180;  // shown in degrees as kLarge

// A stage whose every shown value has a sign and four integer digits: each edit then shows the
// widest text its format gives (the values need not make a gear set; they are only shown).
tPgsDesign LargeStage() {
  tPgsDesign s = Stage2448();
  for (double* v : {&s.a,         &s.a_dZP,      &s.a_dPH,      &s.bd1,        &s.KStar,      &s.b_mvZP,
                    &s.b_mvPH,    &s.d_NaZ,      &s.d_NaPZ,     &s.d_NaPH,     &s.d_NaH,      &s.d_NfZ,
                    &s.d_NfPZ,    &s.d_NfPH,     &s.d_NfH,      &s.c_FZ,       &s.c_FPZ,      &s.c_FPH,
                    &s.c_FH,      &s.cStarZ,     &s.cStarPZ,    &s.cStarPH,    &s.cStarH,     &s.g_alphaZP,
                    &s.g_alphaPH, &s.eps_alphaZP, &s.eps_alphaPH, &s.eps_betaZP, &s.eps_betaPH, &s.eps_gammaZP,
                    &s.eps_gammaPH, &s.T_Z,      &s.T_Zmesh,    &s.T_H,        &s.T_S,        &s.T_statZ,
                    &s.n_Z,       &s.n_S,        &s.n_H,        &s.L_h,        &s.Oeltemperatur, &s.K_A,
                    &s.K_vZP,     &s.K_vPH,      &s.K_HbetaZP,  &s.K_HbetaPH,  &s.K_HalphaZP, &s.K_HalphaPH,
                    &s.K_FbetaZP, &s.K_FbetaPH,  &s.K_FalphaZP, &s.K_FalphaPH, &s.K_gammaZP,  &s.K_gammaPH,
                    &s.S_FminZP,  &s.S_FminPH,   &s.S_HminZP,   &s.S_HminPH,   &s.Y_AZ,       &s.Y_AP,
                    &s.Y_AH,      &s.Y_XZ,       &s.Y_XP,       &s.Y_XH,       &s.Z_XZ,       &s.Z_XP,
                    &s.Z_XH,      &s.K_A13989ZP, &s.K_A13989PH, &s.F_a13989ZP, &s.F_a13989PH, &s.phi13989ZP,
                    &s.phi13989PH, &s.K_BalphaZP, &s.K_BalphaPH, &s.K_BbetaZP,  &s.K_BbetaPH})
    *v = kLarge;
  for (tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    for (double* v : {&g->m_n,        &g->b,          &g->d_a,        &g->d,          &g->d_b,
                      &g->d_f,        &g->d_Fa,       &g->d_Ff,       &g->s_t,        &g->s_a,
                      &g->s_an,       &g->h_aPStar,   &g->h_fPStar,   &g->rho_fPStar, &g->x,
                      &g->s_anStar,   &g->h_K,        &g->b_K,        &g->R_zH,       &g->R_zF,
                      &g->R_aH,       &g->R_aF,       &g->s_rStar,    &g->h_aP0Star,  &g->h_aP1Star,
                      &g->h_fP0Star,  &g->h_fP1Star,  &g->h_FfP0Star, &g->h_FfP1Star, &g->rho_aP0Star,
                      &g->rho_aP1Star, &g->q,         &g->d_BiKa,     &g->SRx0,       &g->SRx1})
      *v = kLarge;
    g->alpha_n = g->beta = g->alpha_tprP0 = kLargeAngle;
    // Shown times the face width or the module.
    g->b_sbStar = g->pr_tP0Star = g->h_prP0Star = 1;
    g->z = g->DIN_Q = g->ISO_Q = g->SRz0 = g->SRz1 = -8765;
  }
  s.p = -8765;
  return s;
}

}  // namespace

// ---- the results page ----

TEST(PgsWindowTexts, EachResultEditIsLabelledWithWhatItShows) {
  tPgsUiEnv env;
  TPGS w;
  const std::pair<const char*, const char*> labels[] = {
      {"PgsEdit_SFZ", "S_F sun (tooth root)"},
      {"PgsEdit_SFPZ", "S_F planet at the sun (tooth root)"},
      {"PgsEdit_SFPH", "S_F planet at the ring gear (tooth root)"},
      {"PgsEdit_SFH", "S_F ring gear (tooth root)"},
      {"PgsEdit_SHZ", "S_H sun (flank)"},
      {"PgsEdit_SHPZ", "S_H planet at the sun (flank)"},
      {"PgsEdit_SHPH", "S_H planet at the ring gear (flank)"},
      {"PgsEdit_SHH", "S_H ring gear (flank)"},
      {"PgsEdit_SBZP", "S_B sun - planet (scuffing)"},
      {"PgsEdit_SBPH", "S_B planet - ring gear (scuffing)"},
      {"PgsEdit_SSLZP", "S_SL sun - planet (scuffing, integral temperature)"},
      {"PgsEdit_SSLPH", "S_SL planet - ring gear (scuffing, integral temperature)"},
      {"PGSEdit_S_F2737", "S_F ring gear (VDI 2737, fatigue fracture)"},
      {"PgsEdit_S_FstA", "S_FstA ring gear (VDI 2737, crack initiation)"},
      {"PgsEdit_S_FstVb", "S_FstVb ring gear (VDI 2737, permanent deformation, tooth-root bending)"},
      {"PgsEdit_S_FstViE", "S_FstViE ring gear (VDI 2737, permanent deformation, rim bending in the mesh)"},
      {"PgsEdit_S_FstVaE", "S_FstVaE ring gear (VDI 2737, permanent deformation, rim bending outside the mesh)"},
      {"PgsEdit_S_FstV", "S_FstV ring gear (VDI 2737, permanent deformation)"},
      {"PgsEdit_aZP", "a (centre distance) [mm]"},
      {"PgsEdit_alpha_n", "alpha_n (normal pressure angle) [°]"},
      {"PgsEdit_mn", "m_n (normal module) [mm]"},
      {"PgsEdit_betaZ", "beta sun (helix angle) [°]"},
      {"PgsEdit_betaP", "beta planet (helix angle) [°]"},
      {"PgsEdit_betaH", "beta ring gear (helix angle) [°]"},
      {"PgsEdit_zZ", "z sun (number of teeth)"},
      {"PgsEdit_zH", "z ring gear (number of teeth)"},
      {"PgsEdit_xP", "x planet (profile shift factor)"},
      {"EditSTp_daZ", "d_a sun (tip diameter) [mm]"},
      {"EditSTp_daH", "d_a ring gear (tip diameter) [mm]"},
      {"EditSTp_dfP", "d_f planet (root diameter) [mm]"},
      {"EditSTp_bH", "b ring gear (face width) [mm]"},
      {"PgsEdit_MaterialZ", "material sun"},
      {"PgsEdit_MaterialH", "material ring gear"},
  };
  for (const auto& [edit, text] : labels) {
    SCOPED_TRACE(edit);
    auto* label = w.TabSheetSTplusResults->findChild<QLabel*>(QString(edit) + "_Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), text);
    // The label stands for its edit, which keeps its name.
    EXPECT_EQ(label->buddy(), w.Edit(edit));
    ASSERT_NE(w.Edit(edit), nullptr);
    // On the results page (which scrolls its content where the window is small).
    EXPECT_TRUE(w.TabSheetSTplusResults->isAncestorOf(w.Edit(edit)));
  }
  // Every result edit has its label, and no label on the page shows an edit's name.
  for (const std::string& edit : PgsResultEdits())
    EXPECT_NE(w.TabSheetSTplusResults->findChild<QLabel*>(QString::fromStdString(edit) + "_Label"), nullptr) << edit;
  // Besides them only the labels of the rating's warnings and of the safeties below their
  // minimums, empty and hidden without a rating.
  const QList<QLabel*> shown = w.TabSheetSTplusResults->findChildren<QLabel*>();
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(PgsResultEdits().size()) + 2);
  auto* shortfall = w.TabSheetSTplusResults->findChild<QLabel*>("Label_SafetyShortfall");
  ASSERT_NE(shortfall, nullptr);
  EXPECT_TRUE(shortfall->isHidden());
  auto* warnings = w.TabSheetSTplusResults->findChild<QLabel*>("Label_STplusWarnings");
  ASSERT_NE(warnings, nullptr);
  EXPECT_TRUE(warnings->text().isEmpty());
  EXPECT_TRUE(warnings->isHidden());
  for (QLabel* l : shown)
    EXPECT_FALSE(l->text().contains("Edit", Qt::CaseInsensitive)) << l->text().toStdString();
}

// ---- captions ----

TEST(PgsWindowTexts, TabCaptionsAreDrawnAsWritten) {
  tPgsUiEnv env;
  TPGS w;
  const char* const captions[] = {" Geometry ",  " Material & Quality & Oil ", " Tooling ",
                                  " Load data ", "~ Load spectrum ~",          "ISO TR 13989",
                                  ": STplus results :", "STplus input file", "Info data / printer"};
  QTabBar* bar = w.MyPageControl->tabBar();
  ASSERT_EQ(bar->count(), 9);
  for (int i = 0; i < 9; ++i) {
    const QString raw = bar->tabText(i);
    EXPECT_EQ(ShownCaption(raw).toStdString(), captions[i]) << "tab " << i;
    EXPECT_FALSE(HasShortcutMark(raw)) << raw.toStdString();
    EXPECT_TRUE(QKeySequence::mnemonic(raw).isEmpty()) << raw.toStdString();
  }
  // The ampersands are escaped, so Qt underlines neither the Q nor the O.
  EXPECT_EQ(bar->tabText(1), " Material && Quality && Oil ");
}

// ---- edit widths ----

// Each edit holds the text the stage's display gives it and shows it whole: the stage as created
// with the rim factor 14.56266659 (format 9:8), and a stage whose every value has four integer
// digits and a sign.
TEST(PgsWindowWidths, EveryEditShowsTheStagesTextWhole) {
  tPgsUiEnv env;
  tPgsDesign created = Stage2448();
  for (tZahnrad* g : {&created.Sun, &created.Planet, &created.Ring}) g->s_rStar = 14.56266659;
  tPgsDesign large = LargeStage();
  struct tCase {
    const char* name;
    tPgsDesign* design;
    std::vector<std::pair<const char*, const char*>> shown;  // a few texts, to be sure what is shown
  } cases[] = {
      {"rim factor 14.56266659", &created, {{"Edit_srStarZ", "14.56266659"}, {"Edit_srStarH", "14.56266659"}}},
      {"four-digit values",
       &large,
       {{"Edit_srStarP", "-8765.43219877"},
        {"Edit_alpha_tprP0_Z", "-8765.432198765"},
        {"Edit_F_a13989PH", "-8765.43"},
        {"Edit_h_aP0StarH", "-8765.432199"},
        {"Edit_daH", "-8765.4322"},
        {"Edit_nZ", "-8765.4322"},
        {"Edit_mn", "-8765.432199"},
        {"Edit_zP", "-8765"}}},
  };
  for (tCase& c : cases) {
    TPGS w(c.design);
    w.show();
    for (const auto& [edit, text] : c.shown) EXPECT_EQ(Trimmed(w, edit), text) << c.name << ": " << edit;
    ExpectEveryEditShowsItsTextWhole(w, c.name);
  }
}

// The entries and the file reader write wider formats than the display: the rim diameter (rim
// factor 15:8), the size factor boxes (15:6), the reader's module and profile shifts (15:6).
TEST(PgsWindowWidths, EveryEditShowsWhatTheEntriesAndTheReaderWriteWhole) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  // The rim diameter for the ring gear's rim factor 14.56266659 at m_n = 2 mm:
  // s_r* = (d_f + d_BiKa) / (2 m_n), so d_BiKa = 4 * 14.56266659 - d_f.
  const double dBiKa = 4 * 14.56266659 - d.Ring.d_f;
  TypeInto(w, "Edit_d_BiKaH", FloatToStrW(dBiKa, 0, 8));
  EXPECT_EQ(Text(w, "Edit_srStarH"), "    14.56266659");
  w.Check("CheckBox_YX")->click();
  w.Check("CheckBox_ZX")->click();
  EXPECT_EQ(w.Edit("Edit_YXZ")->text().size(), 15);
  EXPECT_EQ(w.Edit("Edit_ZXH")->text().size(), 15);
  EXPECT_TRUE(env.io.Errors().empty()) << (env.io.Errors().empty() ? "" : env.io.Errors()[0]);
  ExpectEveryEditShowsItsTextWhole(w, "after the entries");

  ReadPgsSteFile(d, std::string(TEST_DATA_DIR) + "/Planetenstufe.ste");
  w.ShowWidgets();
  EXPECT_EQ(w.Edit("Edit_mn")->text().size(), 15);
  EXPECT_EQ(w.Edit("Edit_xP")->text().size(), 15);
  ExpectEveryEditShowsItsTextWhole(w, "after reading a file");
}

// The results page after a read-back of four-digit values and a long material name.
TEST(PgsWindowWidths, EveryResultShowsWhole) {
  tPgsUiEnv env;
  tPgsDesign d = Stage2448();
  TPGS w(&d);
  w.show();
  const std::string v = "-8765.4321987654";
  const std::vector<std::string> part = {
      "ACHSABSTAND = " + v,
      "NORMALMODUL = " + v,
      "NORMALEINGRIFFSWINKEL = " + v,
      "SCHRAEGUNGSWINKEL_TEILK = " + v + " " + v,
      "ZAEHNEZAHL = -8765 -8765",
      "PROFILVERSCHIEBFAKTOR = " + v + " " + v,
      "KOPFKREISDURCHM = " + v + " " + v,
      "FUSSKREISDURCHM = " + v + " " + v,
      "WERKSTOFF = 18CrNiMo7-6-ME 18CrNiMo7-6-ME",
      "SICHERHEIT_S_F = " + v + " " + v,
      "SICHERHEIT_SH = " + v + " " + v,
      "SICHERHEIT_S_INTS = " + v,
      "SICHERHEIT_S_B = " + v,
      "END"};
  std::vector<std::string> summary = part;
  summary.push_back(kPgsSummaryMarker);
  summary.insert(summary.end(), part.begin(), part.end());
  const std::vector<std::string> sta = {"output", "Step 2:",
                                        "safety factor (dynamic) . . . . . .  S_F " + v,
                                        "safety factor (cracks)  . . . . . S_FstA " + v,
                                        "s.f.(pl. def.) toot root bend. loaded t. " + v,
                                        "s.f.(pl.def.) rim bend.load.t. driven s. " + v,
                                        "safety f. (pl.def.) rim bend. outs. mesh " + v,
                                        "safety factor (plastic deformat.) S_FstV " + v,
                                        "Internal gear load capacity acc. FVA 389"};
  ReadSTplusResults(d, summary, sta);
  w.ShowWidgets();
  EXPECT_EQ(Trimmed(w, "PgsEdit_SFZ"), "-8765.432");
  EXPECT_EQ(Trimmed(w, "PgsEdit_S_FstVaE"), "-8765.432199");
  EXPECT_EQ(Trimmed(w, "PgsEdit_xH"), "-8765.432199");
  EXPECT_EQ(Trimmed(w, "PgsEdit_MaterialH"), "18CrNiMo7-6-ME");
  ExpectEveryEditShowsItsTextWhole(w, "after the read-back");
}
