#include "app/ui/gearsetlist.h"

#include <QFontDatabase>
#include <QListWidget>

#include "app/ui/forms.h"
#include "app/ui/qtuserio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsfinder.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"

TGearsetList::TGearsetList(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TGearsetList");
  setWindowTitle("GearsetList");
  resize(320, 400);
  MyListBox = new QListWidget(this);
  MyListBox->setObjectName("MyListBox");
  MyListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  MyListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setCentralWidget(MyListBox);
  connect(MyListBox, &QListWidget::itemDoubleClicked, this, Handler([this](auto&&...) { MyListBoxDblClick(); }));
}

TGearsetList::~TGearsetList() {
  // The windows go before the designs they show.
  windows_.clear();
  designs_.clear();
}

void TGearsetList::AddGearset(const std::string& /*aKind*/, std::unique_ptr<tSgsDesign> aObj) {
  if (aObj) AddLine(std::move(aObj));
}

void TGearsetList::AddLine(std::unique_ptr<tSgsDesign> aSgs) {
  MyListBox->addItem(Q(GearsetListLine(aSgs->Gear1.z, aSgs->Gear2.z)));
  designs_.push_back(std::move(aSgs));
  windows_.emplace_back();
}

tSgsDesign* TGearsetList::Design(std::size_t i) const {
  return i < designs_.size() ? designs_[i].get() : nullptr;
}

void TGearsetList::MyListBoxDblClick() {
  const int row = MyListBox->currentRow();
  if (row < 0 || MyListBox->selectedItems().isEmpty() || static_cast<std::size_t>(row) >= designs_.size()) return;
  const auto i = static_cast<std::size_t>(row);
  RateSgsDesign(*designs_[i], windows_[i]);
}
