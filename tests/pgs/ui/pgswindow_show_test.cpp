// What the planetary design window shows: the labels of the result edits and the page captions
// as drawn.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <string>

#include "pgs/pgscalc.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsuitest.h"
#include "support/captions.h"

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
    EXPECT_EQ(w.Edit(edit)->parentWidget(), w.TabSheetSTplusResults);
  }
  // Every result edit has its label, and no label on the page shows an edit's name.
  for (const std::string& edit : PgsResultEdits())
    EXPECT_NE(w.TabSheetSTplusResults->findChild<QLabel*>(QString::fromStdString(edit) + "_Label"), nullptr) << edit;
  const QList<QLabel*> shown = w.TabSheetSTplusResults->findChildren<QLabel*>();
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(PgsResultEdits().size()));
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
