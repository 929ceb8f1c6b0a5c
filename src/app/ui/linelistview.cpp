#include "app/ui/linelistview.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

void tLineListModel::SetLines(int count, tLine line) {
  beginResetModel();
  count_ = line ? count : 0;
  line_ = std::move(line);
  endResetModel();
}

int tLineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant tLineListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
  return line_(index.row());
}

tLineListView::tLineListView(QWidget* parent) : QListView(parent), model_(new tLineListModel(this)) {
  setModel(model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) { emit currentRowChanged(current.row()); });
  connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit rowDoubleClicked(index.row());
  });
}

void tLineListView::SetLines(int count, tLineListModel::tLine line) {
  const int before = currentRow();
  model_->SetLines(count, std::move(line));
  // A reset forgets the current line without saying so.
  if (before >= 0) emit currentRowChanged(-1);
}

void tLineListView::clear() { SetLines(0, nullptr); }

int tLineListView::count() const { return model_->rowCount(); }

QString tLineListView::text(int row) const {
  return row >= 0 && row < count() ? model_->data(model_->index(row), Qt::DisplayRole).toString() : QString();
}

int tLineListView::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void tLineListView::setCurrentRow(int row) {
  if (row < 0 || row >= count()) {
    setCurrentIndex(QModelIndex());
    return;
  }
  setCurrentIndex(model_->index(row));
}

bool tLineListView::isRowSelected(int row) const {
  return row >= 0 && row < count() && selectionModel()->isSelected(model_->index(row));
}

QRect tLineListView::rowRect(int row) const {
  return row >= 0 && row < count() ? visualRect(model_->index(row)) : QRect();
}

void tLineListView::SetWidthFor(const QString& sample) {
  sample_ = sample;
  updateGeometry();
}

QSize tLineListView::sizeHint() const {
  QSize hint = QListView::sizeHint();
  if (sample_.isEmpty()) return hint;
  // The text, the item's margins, the frame and a vertical scroll bar.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int width = fontMetrics().horizontalAdvance(sample_) + 8 + 2 * frameWidth() + bar;
  return {std::max(hint.width(), width), hint.height()};
}
