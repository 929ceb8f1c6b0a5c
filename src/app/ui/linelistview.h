// A list of text lines that makes a line only when it is shown: the finders list up to hundreds of
// thousands of solutions, and a view over a model asks just for the lines on screen (all of one
// height), so a long list appears at once and keeps no item per line.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <functional>

class tLineListModel : public QAbstractListModel {
public:
  using tLine = std::function<QString(int row)>;
  using QAbstractListModel::QAbstractListModel;
  // count lines; line(row) makes line `row` when it is asked for.
  void SetLines(int count, tLine line);
  void Clear() { SetLines(0, nullptr); }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

private:
  int count_ = 0;
  tLine line_;
};

class tLineListView : public QListView {
  Q_OBJECT
public:
  explicit tLineListView(QWidget* parent = nullptr);

  void SetLines(int count, tLineListModel::tLine line);
  void clear();
  int count() const;
  // Line `row` as it is shown; empty outside the list.
  QString text(int row) const;
  // The current line (-1 for none) and whether it is selected.
  int currentRow() const;
  void setCurrentRow(int row);
  bool isRowSelected(int row) const;
  // Where line `row` is drawn in the viewport.
  QRect rowRect(int row) const;

  // The list asks for the width that shows a line like `sample` whole (beside a scroll bar); a
  // narrower list scrolls its lines across.
  void SetWidthFor(const QString& sample);
  QSize sizeHint() const override;

signals:
  // The current line changed (-1: none).
  void currentRowChanged(int row);
  // A line was double-clicked.
  void rowDoubleClicked(int row);

private:
  tLineListModel* model_;
  QString sample_;
};
