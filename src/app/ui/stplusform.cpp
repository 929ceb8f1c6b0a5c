#include "app/ui/stplusform.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "app/appstate.h"
#include "app/numtext.h"
#include "app/stplussettings.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/ui/infoform.h"
#include "app/ui/qtuserio.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"
#include "app/wstlist.h"

namespace fs = std::filesystem;

namespace {

const char* kSaveFilter = "ste files|*.ste|sta files|*.sta|all files|*.*";

bool FileExists(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// A file's text for the memo, by the encoding policy of app/textcode.h: UTF-8 (STplus's paths) as
// it is, Windows-1252 (the system's ".ste" texts) converted.
std::vector<std::string> ShownLines(const fs::path& file) { return ReadViewLines(file); }

}  // namespace

TSTplusForm::TSTplusForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TSTplusForm");
  setWindowTitle("STplusForm");
  resize(800, 600);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  STplusMemo = MakeMemo(central, "STplusMemo", true);
  STplusMemo->setFont(FixedPitchFont());
  STplusMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  STplusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(STplusMemo, 1);

  ScrollBox2 = new QScrollArea(central);
  ScrollBox2->setObjectName("ScrollBox2");
  ScrollBox2->setWidgetResizable(true);
  auto* box = new QWidget(ScrollBox2);
  auto* row = new QHBoxLayout(box);
  auto* label = new QLabel("Datei:", box);
  label->setObjectName("Edit_FileName_Label");
  Edit_FileName = new QLineEdit("-", box);
  Edit_FileName->setObjectName("Edit_FileName");
  label->setBuddy(Edit_FileName);
  row->addWidget(label);
  row->addWidget(Edit_FileName, 1);
  ScrollBox2->setWidget(box);
  ScrollBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox2->setFixedHeight(box->sizeHint().height() + 2 * ScrollBox2->frameWidth());
  layout->addWidget(ScrollBox2);
  setCentralWidget(central);

  MenuItem1 = AddMenu(this, "MenuItem1", "Datei");
  MenuItem5 = AddItem(MenuItem1, "MenuItem5", "speichern", [this] { MenuItem5Click(); });
  MenuItem2 = AddSeparator(MenuItem1, "MenuItem2");
  MenuItem6 = AddItem(MenuItem1, "MenuItem6", "beenden", [] {});
  MenuItem3 = AddMenu(this, "MenuItem3", "Bearbeiten");
  MenuItem7 = AddItem(MenuItem3, "MenuItem7", "STplus Eingabedatei", [this] { MenuItem7Click(); });
  MenuItem4 = AddItem(MenuItem3, "MenuItem4", "STplus config", [this] { MenuItem4Click(); });
  MenuItem_ToolConfig = AddItem(MenuItem3, "MenuItem_ToolConfig", "STplus-Tool Config",
                                [this] { MenuItem_ToolConfigClick(); });
  MenuItem8 = AddMenu(this, "MenuItem8", "Berechnung");
  MenuItem9 = AddItem(MenuItem8, "MenuItem9", "STplus starten", [this] { MenuItem9Click(); });
  MenuItem10 = AddMenu(this, "MenuItem10", "Schmierstoff");
  MenuItem_ChangeGreaseData = AddItem(MenuItem10, "MenuItem_ChangeGreaseData", "Daten bearbeiten",
                                      [this] { MenuItem_ChangeGreaseDataClick(); });
  MenuItem11 = AddMenu(this, "MenuItem11", "Material");
  MenuItem_ShowMaterial = AddItem(MenuItem11, "MenuItem_ShowMaterial", "show ObjectList material",
                                  [this] { MenuItem_ShowMaterialClick(); });

  // The settings, from "STplusTool.cfg" in the program folder. A file that cannot be read is
  // reported; the start goes on with empty settings.
  if (!Guarded([] { ReadSTplusSettings(ProgramDir); })) ClearSTplusSettings();
  MySaveDialogFileName = STplusStsFile;
}

void TSTplusForm::LoadFileConverted(const std::string& aFileName) { SetMemoLines(STplusMemo, ShownLines(aFileName)); }

void TSTplusForm::MenuItem5Click() {
  SaveMemoLines(MemoLines(STplusMemo), kSaveFilter, "", fs::path(MySaveDialogFileName));
}

void TSTplusForm::MenuItem4Click() {
  const std::string& name = RequireSTplusSetting("STplusConfigFile");
  if (!FileExists(name)) {
    UserIO().ShowMessage("Datei \"" + name + "\" nicht gefunden!");
    return;
  }
  auto lines = ShownLines(name);
  Edit_FileName->setText(Q(name));
  SetMemoLines(STplusMemo, lines);
}

void TSTplusForm::MenuItem_ToolConfigClick() {
  fs::path file = fs::current_path() / "STplusTool.cfg";
  if (!FileExists(file)) {
    UserIO().ShowMessage("Datei STplusTool.cfg nicht gefunden! O.o");
    return;
  }
  auto lines = ShownLines(file);
  Edit_FileName->setText("STplusTool.cfg");
  STplusMemo->clear();
  SetMemoLines(STplusMemo, lines);
}

void TSTplusForm::MenuItem_ChangeGreaseDataClick() {
  STplusMemo->clear();
  const std::string& name = RequireSTplusSetting("STplusOelDataFile");
  if (!FileExists(name)) {
    UserIO().ShowMessage("Schmierstoffdatei nicht gefunden!");
    return;
  }
  SetMemoLines(STplusMemo, ShownLines(name));
}

void TSTplusForm::MenuItem7Click() {
  const std::string& name = RequireSTplusSetting("STplusInputFile");
  if (!FileExists(name)) {
    UserIO().ShowMessage("Datei " + name + " nicht gefunden!");
    return;
  }
  Edit_FileName->setText(Q(name));
  STplusMemo->clear();
  LoadFileConverted(name);
  QString shown = STplusMemo->toPlainText();
  int p = shown.indexOf("NORMALMODUL", 0, Qt::CaseSensitive);
  if (p < 0) {
    UserIO().ShowMessage("NORMALMODUL nicht gefunden!");
  } else {
    QTextCursor c = STplusMemo->textCursor();
    c.setPosition(p);
    STplusMemo->setTextCursor(c);
  }
  int q = shown.indexOf("ZAHNBREITE", 0, Qt::CaseSensitive);
  if (q >= 0) {
    QTextCursor c = STplusMemo->textCursor();
    c.setPosition(q);
    STplusMemo->setTextCursor(c);
  }
}

void TSTplusForm::MenuItem9Click() { UserIO().ShowMessage("in development ..."); }

void TSTplusForm::MenuItem_ShowMaterialClick() {
  for (const tWst& w : WstList) {
    MemoAdd(STplusMemo, "");
    MemoAdd(STplusMemo, "       Name of material: " + TextForView(w.Name));
    MemoAdd(STplusMemo, "         heat treatment: " + TextForView(w.Waermebehandlung));
    MemoAdd(STplusMemo, "                 EModul: " + FloatToStrW(w.EModul, 9, 2));
    MemoAdd(STplusMemo, "  DIN3990/87_SIGMA_HLIM: " + FloatToStrW(w.sigma_Hlim, 9, 2));
    MemoAdd(STplusMemo, "  DIN3990/87_SIGMA_FE  : " + FloatToStrW(w.sigma_FE, 9, 2));
    MemoAdd(STplusMemo, "  DIN3990/87_SIGMA_FLIM: " + FloatToStrW(w.sigma_Flim, 9, 2));
    MemoAdd(STplusMemo, "");
  }
}
