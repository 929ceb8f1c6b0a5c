#include "program/ui/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <filesystem>

#include "app/appstate.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"
#include "app/ui/smallforms.h"
#include "app/ui/stplusform.h"
#include "app/ui/uiutil.h"
#include "gearmodel/ui/toothinglimitform.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "spgs/ui/spgsfinderform.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMainForm");
  setWindowTitle("Software made by Holvik ");
  resize(640, 120);

  MenuItem_Datei = AddMenu(this, "MenuItem_Datei", "file");
  MenuItemOpenSTplusSgs = AddItem(MenuItem_Datei, "MenuItemOpenSTplusSgs", "open STplus file (single-stage) ...",
                                  [this] { MenuItemOpenSTplusSgsClick(); });
  MenuItemOpenSTplusPgs = AddItem(MenuItem_Datei, "MenuItemOpenSTplusPgs", "open STplus file (planetary) ...",
                                  [this] { MenuItemOpenSTplusPgsClick(); });
  N1 = AddSeparator(MenuItem_Datei, "N1");
  MenuItem_Quit = AddItem(MenuItem_Datei, "MenuItem_Quit", "Quit", [this] { MenuItem_QuitClick(); });

  MenuItem_Berechnungen = AddMenu(this, "MenuItem_Berechnungen", "gear set creating");
  MenuItem9 = AddItem(MenuItem_Berechnungen, "MenuItem9", "stepped planetary gearset", [this] { MenuItem9Click(); });
  MenuItem_Hgs = AddItem(MenuItem_Berechnungen, "MenuItem_Hgs", "single-stage gearset", [this] { MenuItem_HgsClick(); });
  MenuItem8 = AddItem(MenuItem_Berechnungen, "MenuItem8", "planetary gearset", [this] { MenuItem8Click(); });
  MenuItem_Rgs = AddItem(MenuItem_Berechnungen, "MenuItem_Rgs", "Rgs finder", [this] { MenuItem_RgsClick(); });

  MenuItem_Fenster = AddMenu(this, "MenuItem_Fenster", "windows");
  MenuItemResultForm = AddItem(MenuItem_Fenster, "MenuItemResultForm", "result window",
                               [this] { MenuItemResultFormClick(); });
  MenuItemShowInfoForm = AddItem(MenuItem_Fenster, "MenuItemShowInfoForm", "trace window",
                                 [this] { MenuItemShowInfoFormClick(); });
  MenuItem_STplus = AddItem(MenuItem_Fenster, "MenuItem_STplus", "STplus", [this] { MenuItem_STplusClick(); });
  MenuItem_KissSoft = AddItem(MenuItem_Fenster, "MenuItem_KissSoft", "KissSoft tool",
                              [this] { MenuItem_KissSoftClick(); });

  MenuItem2 = AddMenu(this, "MenuItem2", QString::fromUtf8("Language / 语言 / Sprache"));
  MenuItemChinese = AddItem(MenuItem2, "MenuItemChinese", QString::fromUtf8("中国人 ( Chinese )"),
                            [this] { MenuItemChineseClick(); });
  MenuItemEnglish = AddItem(MenuItem2, "MenuItemEnglish", "English", [this] { MenuItemEnglishClick(); });
  MenuItemDeutsch = AddItem(MenuItem2, "MenuItemDeutsch", "Deutsch", [this] { MenuItemDeutschClick(); });

  MainForm = this;
  FormCreate();
  UpdateMenuItems();
}

TMainForm::~TMainForm() {
  Guarded([this] { FormDestroy(); });
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
  ProgramDir = std::filesystem::current_path();
  Language.clear();
  MyInfoForm = new TMyInfoForm();
  STplusForm = new TSTplusForm();  // reads "STplusTool.cfg" into the STplus settings
  // The materials list, from the materials file named in the STplus settings (a missing
  // file leaves it empty).
  WstList.clear();
  Guarded([] { ReadWstFile(STplusWstFile); });
  // The finders are created here, then the toothing-limit window. The stepped planetary
  // finder is created while the language is still empty and keeps its layout texts.
  SgsFinderForm = new TSgsFinderForm();  // reads "SgsFinder.mem"
  PGSFinderForm = new TPGSFinderForm();  // shows the trace window, reads "PgsFinder.mem"
  SPGSFinderForm = new TSPGSFinderForm();
  ToothingLimitForm = new TToothingLimitForm(this);
  // A "Main.mem" that cannot be read is reported; the start goes on in English.
  Language = "English";
  Guarded([] { Language = ReadMainMem(ProgramDir); });
  // Then the planetary and the single-stage design windows.
  PGS = new TPGS();
  Sgs = new TSgs();
}

void TMainForm::FormDestroy() {
  // A failed write is reported; the windows are freed all the same, so the finders still write
  // their own ".mem" files.
  Guarded([] { WriteMainMem(ProgramDir, Language); });
  // The windows created in FormCreate are freed here, in this order: PGS, Sgs,
  // ToothingLimitForm, SPGSFinderForm, PGSFinderForm, SgsFinderForm, STplusForm, MyInfoForm,
  // and the materials list last, after every window that uses it.
  delete PGS;
  PGS = nullptr;
  delete Sgs;
  Sgs = nullptr;
  delete ToothingLimitForm;
  ToothingLimitForm = nullptr;
  delete SPGSFinderForm;  // writes "SpgsFinder.mem" and frees its designs
  SPGSFinderForm = nullptr;
  delete PGSFinderForm;  // writes "PgsFinder.mem" and frees its designs
  PGSFinderForm = nullptr;
  delete SgsFinderForm;  // writes "SgsFinder.mem" and frees its designs
  SgsFinderForm = nullptr;
  delete STplusForm;
  STplusForm = nullptr;
  delete MyInfoForm;
  MyInfoForm = nullptr;
  WstList.clear();
}

void TMainForm::UpdateMenuItems() {
  MenuItem9->setEnabled(SPGSFinderForm != nullptr);
  MenuItem_Hgs->setEnabled(SgsFinderForm != nullptr);
  MenuItem8->setEnabled(PGSFinderForm != nullptr);
  MenuItem_Rgs->setEnabled(RgsFinderForm != nullptr);
  MenuItemOpenSTplusSgs->setEnabled(Sgs != nullptr);
  MenuItemOpenSTplusPgs->setEnabled(PGS != nullptr);
  MenuItemResultForm->setEnabled(ResultForm != nullptr);
  MenuItemShowInfoForm->setEnabled(MyInfoForm != nullptr);
  MenuItem_STplus->setEnabled(STplusForm != nullptr);
  MenuItem_KissSoft->setEnabled(KissSoftForm != nullptr);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing the main window ends the program, even while other windows are open.
  QApplication::quit();
}

void TMainForm::MenuItem_QuitClick() { close(); }

void TMainForm::MenuItem9Click() { ShowWindow(SPGSFinderForm); }

void TMainForm::SetProgramLanguage(const std::string& language) {
  Language = language;
  if (SPGSFinderForm) SPGSFinderForm->SetLanguage(language);
}

void TMainForm::MenuItemChineseClick() { SetProgramLanguage("Chinese"); }
void TMainForm::MenuItemEnglishClick() { SetProgramLanguage("English"); }
void TMainForm::MenuItemDeutschClick() { SetProgramLanguage("Deutsch"); }

void TMainForm::MenuItem_HgsClick() { ShowWindow(SgsFinderForm); }
void TMainForm::MenuItem_CgsClick() { MenuItem_HgsClick(); }
void TMainForm::MenuItem8Click() { ShowWindow(PGSFinderForm); }
void TMainForm::MenuItemOpenSTplusSgsClick() {
  if (!Sgs) return;
  Sgs->OpenSteFile();
  ShowWindow(Sgs);
}
void TMainForm::MenuItemOpenSTplusPgsClick() {
  if (!PGS) return;
  PGS->OpenSteFile();
  ShowWindow(PGS);
}

void TMainForm::MenuItemResultFormClick() {
  UserIO().ShowMessage("Path = " + PathString(ProgramDir / "Main.mem"));
  ShowWindow(ResultForm);
}

void TMainForm::MenuItemShowInfoFormClick() { ShowWindow(MyInfoForm); }
void TMainForm::MenuItem_KissSoftClick() { ShowWindow(KissSoftForm); }
void TMainForm::MenuItem_RgsClick() { ShowWindow(RgsFinderForm); }
void TMainForm::MenuItem_STplusClick() { ShowWindow(STplusForm); }
