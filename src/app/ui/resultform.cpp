#include "app/ui/resultform.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

namespace {

const QColor kShortColour(0xB0, 0x00, 0x00);

// The character range [begin, end) of each ';'-field of a block's text.
std::vector<std::pair<int, int>> FieldRanges(const QString& text) {
  std::vector<std::pair<int, int>> ranges;
  int start = 0;
  while (true) {
    const int semi = text.indexOf(';', start);
    ranges.push_back({start, semi < 0 ? static_cast<int>(text.size()) : semi});
    if (semi < 0) break;
    start = semi + 1;
  }
  return ranges;
}

}  // namespace

void TResultForm::MarkShortSafeties(int first, const std::vector<tSafetyMinimum>& safeties) {
  QTextDocument* doc = ResultMemo->document();
  for (QTextBlock b = doc->findBlockByNumber(first); b.isValid(); b = b.next()) {
    const QString text = b.text();
    const auto ranges = FieldRanges(text);
    for (int field : ShortResultFields(text.toStdString(), safeties)) {
      QTextCursor c(doc);
      c.setPosition(b.position() + ranges[field].first);
      c.setPosition(b.position() + ranges[field].second, QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(kShortColour);
      f.setFontWeight(QFont::Bold);
      c.mergeCharFormat(f);
    }
  }
}

void TResultForm::AddLines(const std::vector<std::string>& lines, const std::vector<tSafetyMinimum>& safeties) {
  QTextCursor end(ResultMemo->document());
  end.movePosition(QTextCursor::End);
  const int first = end.blockNumber() + (end.block().text().isEmpty() ? 0 : 1);
  for (const auto& line : lines) AddLine(line);
  MarkShortSafeties(first, safeties);
}

void TResultForm::SetLines(const std::vector<std::string>& lines, const std::vector<tSafetyMinimum>& safeties) {
  SetLines(lines);
  MarkShortSafeties(0, safeties);
}

std::vector<int> TResultForm::MarkedFields(int line) const {
  std::vector<int> marked;
  const QTextBlock b = ResultMemo->document()->findBlockByNumber(line);
  if (!b.isValid()) return marked;
  const auto ranges = FieldRanges(b.text());
  for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
    if (ranges[i].first >= ranges[i].second) continue;
    QTextCursor c(ResultMemo->document());
    c.setPosition(b.position() + ranges[i].first + 1);  // the format of the field's first character
    if (c.charFormat().foreground().color() == kShortColour) marked.push_back(i);
  }
  return marked;
}
