#include "app/ui/designwindow.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ui/uiutil.h"

QTabWidget* MakePageControl(QMainWindow* window) {
  auto* pages = new QTabWidget(window);
  pages->setObjectName("MyPageControl");
  pages->setTabPosition(QTabWidget::South);
  window->setCentralWidget(pages);
  return pages;
}

QScrollArea* MakeScrollPage(const char* objectName, QWidget*& content) {
  auto* area = new QScrollArea;
  area->setObjectName(objectName);
  area->setWidgetResizable(true);
  content = new QWidget;
  return area;
}

QPlainTextEdit* AddMemoPage(QTabWidget* pages, const char* pageName, const char* memoName, const QString& caption,
                            QWidget*& page) {
  page = new QWidget;
  page->setObjectName(pageName);
  QPlainTextEdit* memo = MakeMemo(page, memoName, true);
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
