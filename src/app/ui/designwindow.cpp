#include "app/ui/designwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/stplusrunner.h"
#include "app/ui/uiutil.h"
#include "app/ui/widgets.h"

QTabWidget* MakePageControl(QMainWindow* window) {
  auto* pages = new QTabWidget(window);
  pages->setObjectName("MyPageControl");
  pages->setTabPosition(QTabWidget::South);
  window->setCentralWidget(pages);
  return pages;
}

QPlainTextEdit* AddMemoPage(QTabWidget* pages, const char* pageName, const char* memoName, const QString& caption,
                            QWidget*& page) {
  page = new QWidget;
  page->setObjectName(pageName);
  QPlainTextEdit* memo = MakeMemo(page, memoName, true);
  SetReadOnlyLook(memo);
  (new QVBoxLayout(page))->addWidget(memo);
  pages->addTab(page, caption);
  return memo;
}

QComboBox* MakeChoiceList(QWidget* parent, const std::string& name, const std::vector<std::string>& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromStdString(name));
  for (const std::string& item : items) c->addItem(QString::fromStdString(item));
  return c;
}

void ConnectPick(QComboBox* combo, const std::function<void(int)>& pick) {
  QObject::connect(combo, &QComboBox::activated, combo, pick);
}

QLabel* MakeWarningsLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("Label_STplusWarnings");
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setStyleSheet("QLabel { color: #b00000; font-weight: bold; }");
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  label->hide();
  return label;
}

void ShowWarnings(QLabel* label, const std::vector<std::string>& warnings) {
  const std::string text = WarningsText(warnings);
  label->setText(QString::fromStdString(text));
  label->setVisible(!text.empty());
}

QLabel* MakeEntryInfoLine(QMainWindow* window) {
  auto* line = new QLabel(window);
  line->setObjectName("Label_EntryInfo");
  line->setTextFormat(Qt::RichText);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  window->statusBar()->addWidget(line, 1);
  return line;
}

void ShowEntryNotes(QLabel* line, const tEntryNotes& notes) {
  QStringList parts;
  for (const tValueChange& c : notes.changes) parts << QString::fromStdString(ChangeText(c, "→")).toHtmlEscaped();
  for (const std::string& w : notes.warnings)
    parts << "<span style=\"color:#b00000; font-weight:bold\">" +
                 QString::fromStdString("Warning: " + w).toHtmlEscaped() + "</span>";
  line->setText(parts.join("; "));
  // The whole text where the line is too short for it.
  QStringList plain;
  for (const std::string& l : NoteLines(notes)) plain << QString::fromStdString(l);
  line->setToolTip(plain.join("\n"));
}

QLabel* MakeShortfallLabel(QWidget* parent) {
  QLabel* label = MakeWarningsLabel(parent);
  label->setObjectName("Label_SafetyShortfall");
  return label;
}

void ShowSafeties(QLabel* summary, const std::function<QLineEdit*(const std::string&)>& edit,
                  const std::vector<tSafetyMinimum>& safeties) {
  for (const tSafetyMinimum& s : safeties)
    if (QLineEdit* e = edit(s.edit)) SetShortLook(e, FallsShort(s));
  const std::string text = ShortfallText(safeties);
  summary->setText(QString::fromStdString(text));
  summary->setVisible(!text.empty());
}

tEditState EditStateAfterRefusal(const tEditState& kept, const tEditState& left) {
  tEditState texts = kept;
  for (const auto& [name, text] : kept)
    if (kept.Changed(name) && !left.Changed(name) && left.ShownText(name) == kept.ShownText(name)) texts.Revert(name);
  return texts;
}
