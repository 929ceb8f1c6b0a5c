#include "app/ui/resultform.h"

#include <QMenu>
#include <QPlainTextEdit>

#include "app/appstate.h"
#include "app/ui/uiutil.h"

static const char* kTextFilter = "text files|*.txt|all files|*.*";

TResultForm::TResultForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TResultForm");
  setWindowTitle("ResultForm");
  resize(900, 400);
  ResultMemo = MakeMemo(this, "ResultMemo", true);
  setCentralWidget(ResultMemo);
  QMenu* file = AddMenu(this, "MenuItem1", "File");
  MenuItem_Save = AddItem(file, "MenuItem_Save", "save", [this] { MenuItem_SaveClick(); });
  MenuItem2 = AddItem(file, "MenuItem2", "open", [this] { MenuItem2Click(); });
  QMenu* view = AddMenu(this, "MenuItem3", "View");
  MenuItem_ClrScr = AddItem(view, "MenuItem_ClrScr", "clear window", [this] { MenuItem_ClrScrClick(); });
}

void TResultForm::MenuItem_SaveClick() { SaveMemoLines(MemoLines(ResultMemo), kTextFilter); }

void TResultForm::MenuItem2Click() {
  std::vector<std::string> lines;
  if (OpenMemoLines(lines, kTextFilter)) SetMemoLines(ResultMemo, lines);
}

void TResultForm::MenuItem_ClrScrClick() { ResultMemo->clear(); }

void TResultForm::AddLine(const std::string& line) { MemoAdd(ResultMemo, line); }
void TResultForm::SetLines(const std::vector<std::string>& lines) { SetMemoLines(ResultMemo, lines); }
std::vector<std::string> TResultForm::Lines() const { return MemoLines(ResultMemo); }
