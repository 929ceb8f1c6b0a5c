#include "sgs/ui/sgsform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <map>

#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "sgs/sgsdesign.h"
#include "app/numtext.h"
#include "sgs/sgsresult.h"
#include "sgs/sgstestenv.h"
#include "support/tempdir.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

std::string T(const TSgs& w, const char* name) { return w.Edit(name)->text().toStdString(); }

// The result window for one test.
struct tResultWindow {
  TResultForm form;
  tResultWindow() { ResultForm = &form; }
  ~tResultWindow() { ResultForm = nullptr; }
};


}  // namespace

TEST(SgsWindow, Layout) {
  tSgsTestData data;
  TSgs w;
  EXPECT_EQ(w.objectName(), "TSgs");
  EXPECT_EQ(w.windowTitle(), "Sgs");
  auto* pages = w.findChild<QTabWidget*>("MyPageControl");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
  EXPECT_EQ(pages->count(), 6);
  EXPECT_EQ(pages->currentWidget(), w.findChild<QScrollArea*>("TabSheet_Geometry"));
  for (const char* page : {"TabSheet4", "TabSheet2", "TabSheet5", "TabSheet_LoadSpectrum", "TabSheet_General"})
    EXPECT_NE(w.findChild<QWidget*>(page), nullptr) << page;
  for (const char* e : {"Edit_alpha_n", "Edit_beta", "Edit_mn", "Edit_ad", "Edit_a", "Edit_z1", "Edit_bK2",
                        "Edit_dNf2", "Edit_Fsn1", "Edit_c2", "Edit_st1", "Edit_s_anStar2", "Edit_bsbStar2",
                        "Edit_x1", "Edit_rhofPStar2", "Edit_SF1", "Edit_S_SL", "Edit_eps_g", "Edit_zeta_f2",
                        "Edit_PVzP", "Edit_bgem", "Edit_b_mv", "Edit_db2", "Edit_bd1", "Edit_DIN_Q1",
                        "Edit_ATR_2", "Edit_RaF2", "Edit_Oeltemperatur", "Edit_X_S", "Edit_Wkz0_Bez_1",
                        "Edit_alpha_tprP0_2", "Edit_q0_2", "Edit_Wkz1_Bez_2", "Edit_h_FfP1Star2", "Edit_T_stat",
                        "Edit_bd1_info", "Edit_Lh", "Edit_KFalpha", "Edit_ZX2", "Edit_SFmin", "Edit_YA2",
                        "Edit_Kundenzeichnungs_Nr2"}) {
    auto* edit = w.findChild<QLineEdit*>(e);
    EXPECT_NE(edit, nullptr) << e;
  }
  EXPECT_TRUE(w.Edit("Edit_beta")->isReadOnly());
  EXPECT_TRUE(w.Edit("Edit_da1")->isReadOnly());
  EXPECT_FALSE(w.Edit("Edit_mn")->isReadOnly());
  EXPECT_EQ(T(w, "Edit_YA1"), "1.0");
  EXPECT_EQ(T(w, "Edit_Benutzertext2"), "In Entwicklung ...");
  EXPECT_EQ(T(w, "Edit_Zeichnungs_Nr2"), "6");
  // Check boxes as the layout starts them.
  for (const char* on : {"CheckBox_x1", "CheckBox_DIN3990", "CheckBox_ISO6336", "CheckBox_Gear1Drives", "CheckBox_FVA54",
                         "CheckBox_Kv", "CheckBox_KHbeta", "CheckBox_KHalpha", "CheckBox_KFbeta", "CheckBox_KFalpha",
                         "CheckBox_AusdruckDeckblatt", "CheckBox_EchodruckEingabedatei",
                         "CheckBox_AusdruckinEnglisch", "CheckBox_LangausdruckTragfaehigkeit"})
    EXPECT_TRUE(w.findChild<QCheckBox*>(on)->isChecked()) << on;
  for (const char* off : {"CheckBox_x2", "CheckBox_YX", "CheckBox_ZX", "CheckBox_Einlauf", "CheckBox_UnlegOel",
                          "CheckBoxFlankenGeschnitten", "CheckBox_BreitenKorrigiert", "CheckBox_DruckerGrafik"})
    EXPECT_FALSE(w.findChild<QCheckBox*>(off)->isChecked()) << off;
  EXPECT_EQ(w.Combo("ComboBox_mn")->currentText(), "profile shift factors");
  EXPECT_EQ(w.Combo("ComboBox_beta")->currentText(), "module");
  EXPECT_EQ(w.Combo("ComboBox_a")->currentText(), "module");
  EXPECT_EQ(w.Combo("ComboBox_z")->currentText(), "center distance");
  EXPECT_EQ(w.Combo("ComboBox_WstRad1")->count(), 3);
  EXPECT_EQ(w.Combo("ComboBox_Oel")->currentText(), "ISO-VG-100");
  EXPECT_TRUE(w.findChild<QRadioButton*>("RadioButton0")->isChecked());
  EXPECT_EQ(w.findChild<QRadioButton*>("RadioButton7")->text(), "x_1 = x_2");
  for (const char* item : {"MenuItem_ShowSTE", "MenuItem_ShowSTA", "MenuItem_STplusBerechnung", "MenuItem_beenden",
                           "MenuItem_STplusBerechnung2", "MenuItem_OptiWithConstDia", "MenuItemOptiEtaZ",
                           "miShowResultWin"})
    EXPECT_NE(w.findChild<QAction*>(item), nullptr) << item;
}

TEST(SgsWindow, WidgetsKeepTheDesignInStep) {
  tSgsTestData data;
  TSgs w;
  w.findChild<QCheckBox*>("CheckBox_KHbeta")->click();
  EXPECT_FALSE(w.Design().Checks.KHbeta);
  w.findChild<QRadioButton*>("RadioButton3")->click();
  EXPECT_EQ(w.Design().SplitMode, 3);
  w.Edit("Edit_Benutzertext1")->clear();
  QTest::keyClicks(w.Edit("Edit_Benutzertext1"), "Mein Text");
  EXPECT_EQ(w.Design().Text("Edit_Benutzertext1"), "Mein Text");
}

// A run with a stand-in script: the window shows what the summary says, the result window gets
// its four lines, and the frameless style is gone again however the run ends.
TEST(SgsWindow, CalculationShowsResultsAndRestoresTheStyle) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  // The trace and STplus windows (the STplus window reads the settings when it is made).
  TMyInfoForm info;
  TSTplusForm stplus;
  MyInfoForm = &info;
  STplusForm = &stplus;
  struct tReset {
    ~tReset() {
      MyInfoForm = nullptr;
      STplusForm = nullptr;
    }
  } reset;
  io.shown.clear();
  SetMemoLines(stplus.STplusMemo, {"old text"});
  tSgsTestData data;
  tSTplusDir place;
  tResultWindow results;
  place.Program("printf 'SICHERHEIT_S_F = 1.5 2.25\\r\\nZAEHNEZAHL = 20 40\\r\\nWERKSTOFF = 42CrMo4 16MnCr5\\r\\n' > '" +
                STplusStsFile + "'");
  tSgsDesign design = tSgsDesign::CreateByCentreDistance(20, 40, 0.0, 150, 0.4, 500, 1000);
  TSgs w(&design);
  w.show();
  const Qt::WindowFlags flags = w.windowFlags();
  w.STplusCalculation();
  EXPECT_TRUE(io.Errors().empty());
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(T(w, "Edit_SF1"), "  1.500");
  EXPECT_EQ(T(w, "Edit_SF2"), "  2.250");
  EXPECT_EQ(T(w, "Edit_z2"), "40");
  EXPECT_EQ(T(w, "Edit_haPStar1"), "      1.0000");
  EXPECT_EQ(w.Combo("ComboBox_WstRad1")->currentText(), "42CrMo4");
  EXPECT_EQ(w.Combo("ComboBox_WstRad2")->currentText(), "16MnCr5");
  EXPECT_TRUE(MemoLines(stplus.STplusMemo).empty());
  EXPECT_TRUE(stplus.isVisible());
  EXPECT_TRUE(results.form.isVisible());
  auto lines = results.form.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], GetResultHeader());
  EXPECT_EQ(lines[2].rfind("STplus output file = " + PathString(fs::path(STplusPathSTA) / "Sgs.sta") + "; 1.50; 2.25;", 0),
            0u);

  // A failing run: a message with STplus's reason, nothing added, the style back, the design's
  // data as they were, and no safety of the earlier run left in the design or its edits.
  place.Program("echo 'STplus: the face width of gear 2 is 0' >&2\nexit 1");
  Guarded([&] { w.STplusCalculation(); });
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(io.Errors()[0], "STplus ended with the exit code 1; no results were read. STplus: the face width of gear 2 is 0");
  EXPECT_EQ(w.windowFlags(), flags);
  EXPECT_EQ(results.form.Lines().size(), 4u);
  for (const char* edit : {"Edit_SF1", "Edit_SF2", "Edit_SH1", "Edit_SH2", "Edit_SB", "Edit_S_SL", "Edit_eta", "Edit_PVzP"})
    EXPECT_EQ(T(w, edit), "") << edit;
  EXPECT_EQ(design.S_F.Gear1, 0);
  EXPECT_EQ(design.S_F.Gear2, 0);
  EXPECT_EQ(T(w, "Edit_z2"), "40");

  // The menu's shorter sequence through the error boundary of the item.
  place.Program("printf 'SICHERHEIT_S_F = 3 4\\r\\nBREITENFAKTOR_K_FBETA = 1.2\\r\\n' > '" + STplusStsFile + "'");
  w.findChild<QAction*>("MenuItem_STplusBerechnung2")->trigger();
  EXPECT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(T(w, "Edit_SF2"), "  4.000");
  EXPECT_EQ(results.form.Lines().size(), 8u);
  EXPECT_EQ(MemoLines(info.InfoMemo),
            (std::vector<std::string>{"", "procedure ReadSTplusResults;", "K_Fbeta = 1.2000", ""}));
}

// The window against the project's own STplus: what it shows after the read-back is what the
// summary file says, in the window's formats.
TEST(SgsWindow, CalculationWithSTplus) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSTplusDir place(tSTplusDir::kReal);
  tResultWindow results;
  tSgsDesign design = tSgsDesign::CreateByKStar(19, 61, 0.0, 6.0, 0.8, 300, 3000);
  TSgs w(&design);
  w.findChild<QAction*>("MenuItem_STplusBerechnung")->trigger();
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  std::map<std::string, std::pair<std::string, std::string>> sts;
  for (const auto& line : ReadLines(STplusStsFile)) sts[WordN(line, 1)] = {WordN(line, 3), WordN(line, 4)};
  ASSERT_TRUE(sts.count("SICHERHEIT_S_F"));
  auto shown = [&](const char* key, int word, int w, int d) {
    const auto& v = sts.at(key);
    return FloatToStrW(Str2Float(word == 3 ? v.first : v.second), w, d);
  };
  EXPECT_EQ(T(w, "Edit_z1"), "19");
  EXPECT_EQ(T(w, "Edit_z2"), "61");
  EXPECT_EQ(T(w, "Edit_alpha_n"), "20.000000");
  EXPECT_EQ(T(w, "Edit_mn"), shown("NORMALMODUL", 3, 8, 6));
  EXPECT_EQ(T(w, "Edit_a"), shown("ACHSABSTAND", 3, 8, 6));
  EXPECT_EQ(T(w, "Edit_da2"), shown("KOPFKREISDURCHM", 4, 8, 6));
  EXPECT_EQ(T(w, "Edit_SF1"), shown("SICHERHEIT_S_F", 3, 7, 3));
  EXPECT_EQ(T(w, "Edit_SH1"), shown("SICHERHEIT_SH", 3, 9, 3));
  EXPECT_EQ(T(w, "Edit_eps_a"), shown("PROFILUEBERDECKUNG", 3, 8, 6));
  EXPECT_EQ(T(w, "Edit_dw1"), shown("WAELZKREISDURCHM", 3, 8, 6));
  EXPECT_EQ(T(w, "Edit_ZX2"), shown("GROESSENFAKTOR_Z_X", 4, 5, 5));
  EXPECT_EQ(T(w, "Edit_haPStar1"), "      1.0000");
  EXPECT_GT(Str2Float(T(w, "Edit_eps_a")), 1.0);
  EXPECT_EQ(w.Combo("ComboBox_WstRad1")->currentText(), "20MnCr5-MQb");
  EXPECT_EQ(w.Combo("ComboBox_Oel")->currentText(), "Castrol-BOT-280-B");
  EXPECT_EQ(results.form.Lines().size(), 4u);
}
