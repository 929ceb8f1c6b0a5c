#include "app/ui/kstarselectorform.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/appstate.h"
#include "app/kstar.h"
#include "app/ui/qtuserio.h"
#include "app/ui/widgets.h"

TKStarSelectorForm::TKStarSelectorForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TKStarSelectorForm");
  setWindowTitle("K* selector");
  resize(620, 260);

  auto* layout = new QVBoxLayout(this);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  Button1 = new QPushButton("ok", Panel1);
  Button1->setObjectName("Button1");
  ButtonCancel = new QPushButton("Cancel", Panel1);
  ButtonCancel->setObjectName("ButtonCancel");
  panelLayout->addWidget(Button1);
  panelLayout->addWidget(ButtonCancel);
  panelLayout->addStretch();
  layout->addWidget(Panel1);

  MyListBox = new QListWidget(this);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  MyListBox->setFont(FixedPitchFont());
  layout->addWidget(MyListBox);

  connect(Button1, &QPushButton::clicked, this, Handler([this](auto&&...) { Button1Click(); }));
  connect(ButtonCancel, &QPushButton::clicked, this, Handler([this](auto&&...) { ButtonCancelClick(); }));
  connect(MyListBox, &QListWidget::itemDoubleClicked, this, Handler([this](auto&&...) { MyListBoxDblClick(); }));

  Guarded([this] { FormCreate(); });
}

void TKStarSelectorForm::FormCreate() {
  const std::vector<std::string> lines = LoadKStarExamples(ProgramDir);
  MyListBox->clear();
  for (const auto& l : lines) MyListBox->addItem(Q(l));
  if (MyListBox->count() > 0) MyListBox->setCurrentRow(0);
}

void TKStarSelectorForm::TakeSelectedLine() {
  const QList<QListWidgetItem*> sel = MyListBox->selectedItems();
  if (sel.isEmpty()) return;
  KStar = KStarOfLine(S(sel.first()->text()));
}

void TKStarSelectorForm::Button1Click() {
  TakeSelectedLine();
  accept();
}

void TKStarSelectorForm::ButtonCancelClick() { reject(); }

void TKStarSelectorForm::MyListBoxDblClick() {
  TakeSelectedLine();
  accept();
}
