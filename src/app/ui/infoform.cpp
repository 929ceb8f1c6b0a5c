#include "app/ui/infoform.h"

#include "app/ui/editevents.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/appstate.h"
#include "app/kissoft.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/tracetools.h"
#include "app/userio.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"

namespace {

const char* kTextFilter = "text files|*.txt|all files|*.*";

}  // namespace

TMyInfoForm::TMyInfoForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMyInfoForm");
  setWindowTitle("MyInfoForm");
  resize(800, 600);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(central);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(16);
  InfoMemo = MakeMemo(central, "InfoMemo", true);
  QFont f = FixedPitchFont();
  f.setPixelSize(13);
  InfoMemo->setFont(f);
  connect(InfoMemo, &QPlainTextEdit::textChanged, this, EditEvents::Handler(this, [this] { InfoMemoChange(); }));
  layout->addWidget(Panel1);
  layout->addWidget(InfoMemo);
  setCentralWidget(central);

  MenuItem_Datei = AddMenu(this, "MenuItem_Datei", "Datei");
  N1 = AddSeparator(MenuItem_Datei, "N1");
  MenuItem3 = AddItem(MenuItem_Datei, "MenuItem3", "speichern", [this] { MenuItem3Click(); });
  MenuItem6 = AddItem(MenuItem_Datei, "MenuItem6", QString::fromUtf8("öffnen"), [this] { MenuItem6Click(); });
  N2 = AddSeparator(MenuItem_Datei, "N2");
  MenuItem24 = AddItem(MenuItem_Datei, "MenuItem24", QString::fromUtf8("öffne KissSoft-Textfile"),
                       [this] { MenuItem24Click(); });

  MenuItem_Ansicht = AddMenu(this, "MenuItem_Ansicht", "Ansicht");
  MenuItem_Mauscursor = MenuItem_Ansicht->addMenu("Mauscursor");
  MenuItem_Mauscursor->setObjectName("MenuItem_Mauscursor");
  MenuItem17 = AddItem(MenuItem_Mauscursor, "MenuItem17", "crDefault", [this] { MenuItem17Click(); });
  MenuItem18 = AddItem(MenuItem_Mauscursor, "MenuItem18", "crCross", [this] { MenuItem18Click(); });
  MenuItem5 = AddItem(MenuItem_Ansicht, "MenuItem5", QString::fromUtf8("Fenster löschen"), [this] { MenuItem5Click(); });
  MenuItem7 = AddItem(MenuItem_Ansicht, "MenuItem7", "Zeilen mit Nummern anzeigen", [this] { MenuItem7Click(); });

  MenuItem_Extras = AddMenu(this, "MenuItem_Extras", "Extras");
  MenuItem9 = AddItem(MenuItem_Extras, "MenuItem9", "KissSoftdaten extrahieren", [this] { MenuItem9Click(); });
  N3 = AddSeparator(MenuItem_Extras, "N3");
  MenuItem_ShowWordsOfLine = AddItem(MenuItem_Extras, "MenuItem_ShowWordsOfLine", "Zeige die erste 6 Worte",
                                     [this] { MenuItem_ShowWordsOfLineClick(); });
  MenuItem13 = AddItem(MenuItem_Extras, "MenuItem13", "Format testen", [this] { MenuItem13Click(); });
  MenuItemTestStr2Float = AddItem(MenuItem_Extras, "MenuItemTestStr2Float", "Str2Float testen",
                                  [this] { MenuItemTestStr2FloatClick(); });

  MenuItem_Gueltigkeit = AddMenu(this, "MenuItem_Gueltigkeit", QString::fromUtf8("Gültigkeitsprüfungen"));
  MenuItem23 = AddItem(MenuItem_Gueltigkeit, "MenuItem23", "IsFloat", [this] { MenuItem23Click(); });
  MenuItem_Normalmodul = AddMenu(this, "MenuItem_Normalmodul", "Normalmodul");
  MenuItem15 = AddItem(MenuItem_Normalmodul, "MenuItem15", "% % 1.05", [this] { MenuItem15Click(); });
  MenuItem_Zahnbreite = AddMenu(this, "MenuItem_Zahnbreite", "Zahnbreite");
  MenuItem_b = AddItem(MenuItem_Zahnbreite, "MenuItem_b", "Zahnbreiten lesen", [this] { MenuItem_bClick(); });
  MenuItem_JaNein = AddMenu(this, "MenuItem_JaNein", "Ja / Nein suchen");
  MenuItem20 = AddItem(MenuItem_JaNein, "MenuItem20", "lose gehts ...", [this] { MenuItem20Click(); });
  MenuItem21 = AddItem(MenuItem_JaNein, "MenuItem21", "mit ExtractWord ...", [this] { MenuItem21Click(); });
}

void TMyInfoForm::AddLine(const std::string& line) { MemoAdd(InfoMemo, line); }
std::vector<std::string> TMyInfoForm::Lines() const { return MemoLines(InfoMemo); }
void TMyInfoForm::SetLines(const std::vector<std::string>& lines) { SetMemoLines(InfoMemo, lines); }

bool TMyInfoForm::OpenFileLines(std::vector<std::string>& lines) {
  auto file = UserIO().OpenDialog("", kTextFilter, ProgramDir);
  if (!file) return false;
  lines = ReadLines(*file);
  return true;
}

bool TMyInfoForm::OpenViewLines(std::vector<std::string>& lines) {
  auto file = UserIO().OpenDialog("", kTextFilter, ProgramDir);
  if (!file) return false;
  lines = ReadViewLines(*file);
  return true;
}

void TMyInfoForm::MenuItem3Click() { SaveMemoLines(Lines(), kTextFilter); }

void TMyInfoForm::MenuItem6Click() {
  std::vector<std::string> lines;
  if (OpenMemoLines(lines, kTextFilter)) SetLines(lines);
}

void TMyInfoForm::MenuItem24Click() {
  // KissSoft writes its reports in the Windows code page; they are shown as UTF-8.
  std::vector<std::string> lines;
  if (OpenMemoLines(lines, kTextFilter)) SetLines(lines);
}

void TMyInfoForm::MenuItem17Click() {
  setCursor(Qt::ArrowCursor);
  InfoMemo->viewport()->setCursor(Qt::ArrowCursor);
}

void TMyInfoForm::MenuItem18Click() {
  setCursor(Qt::CrossCursor);
  InfoMemo->viewport()->setCursor(Qt::CrossCursor);
}

void TMyInfoForm::MenuItem5Click() { InfoMemo->clear(); }

void TMyInfoForm::MenuItem7Click() { SetLines(NumberedLines(Lines())); }

void TMyInfoForm::MenuItem9Click() {
  InfoMemo->clear();
  auto table = KissSoftTable();
  for (const auto& f : UserIO().OpenFilesDialog("", kTextFilter, ProgramDir)) {
    AddKissSoftReport(table, ReadFileBytes(f));
  }
  auto out = UserIO().SaveDialog("", kTextFilter, ProgramDir);
  if (out) WriteLinesCRLF(*out, table);  // the table's bytes as the reports wrote them
}

void TMyInfoForm::MenuItem_ShowWordsOfLineClick() {
  std::vector<std::string> lines;
  if (OpenViewLines(lines)) SetLines(FirstSixWordsLines(lines));
}

void TMyInfoForm::MenuItem13Click() {
  std::vector<std::string> lines;
  if (!OpenViewLines(lines)) return;
  FormatTestLines(lines, [this](const std::string& l) { AddLine(l); },
                  [] { UserIO().ShowMessage("\"ZAEHNEZAHL\" gefunden ..."); });
}

void TMyInfoForm::MenuItemTestStr2FloatClick() { SetLines(Str2FloatTestLines()); }

void TMyInfoForm::MenuItem23Click() {
  for (const auto& l : IsFloatTestLines()) AddLine(l);
}

void TMyInfoForm::MenuItem15Click() {
  std::vector<std::string> lines;
  if (OpenFileLines(lines)) NormalModuleLines(lines, [this](const std::string& l) { AddLine(l); });
}

void TMyInfoForm::MenuItem_bClick() {
  std::vector<std::string> lines;
  if (!OpenFileLines(lines)) return;
  for (const auto& l : FaceWidthLines(lines)) AddLine(l);
}

void TMyInfoForm::MenuItem20Click() { SetLines(AnswerSearchLines()); }

void TMyInfoForm::MenuItem21Click() { SetLines(AnswerWordLines()); }
