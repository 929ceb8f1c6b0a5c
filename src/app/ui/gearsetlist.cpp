#include "app/ui/gearsetlist.h"

#include <QListWidget>

#include "app/ui/qtuserio.h"
#include "app/ui/widgets.h"

TGearsetList::TGearsetList(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TGearsetList");
  setWindowTitle("GearsetList");
  resize(320, 400);
  MyListBox = new QListWidget(this);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  MyListBox->setFont(FixedPitchFont());
  setCentralWidget(MyListBox);
  connect(MyListBox, &QListWidget::itemDoubleClicked, this, Handler([this](auto&&...) { MyListBoxDblClick(); }));
}

// Each design frees its window before itself.
TGearsetList::~TGearsetList() = default;

void TGearsetList::AddGearset(const std::string& aKind, std::unique_ptr<tGearset> aObj) {
  if (!aObj) return;
  AddLine(std::move(aObj));
  kinds_.back() = aKind;
}

void TGearsetList::AddLine(std::unique_ptr<tGearset> aGearset) {
  MyListBox->addItem(Q(aGearset->ListLine()));
  designs_.Add(std::move(aGearset));
  kinds_.emplace_back();
}

void TGearsetList::MyListBoxDblClick() {
  const int row = MyListBox->currentRow();
  if (row < 0 || MyListBox->selectedItems().isEmpty()) return;
  if (tGearset* g = designs_.Design(static_cast<std::size_t>(row))) g->Rate();
}
