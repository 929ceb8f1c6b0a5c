#include "app/ui/linelistview.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>

TEST(LineListView, MakesOnlyTheLinesItShowsAndOpensRowsByDoubleClick) {
  tLineListView view;
  view.resize(300, 200);
  std::atomic<int> made{0};
  view.SetLines(200000, [&](int row) {
    ++made;
    return QString("line %1").arg(row);
  });
  view.show();
  QApplication::processEvents();
  EXPECT_EQ(view.count(), 200000);
  // Only the rows on screen (and a few more) are ever made.
  EXPECT_LT(made.load(), 1000);
  EXPECT_EQ(view.text(123456), "line 123456");
  EXPECT_EQ(view.text(200000), "");

  QSignalSpy current(&view, &tLineListView::currentRowChanged);
  QSignalSpy opened(&view, &tLineListView::rowDoubleClicked);
  view.setCurrentRow(3);
  EXPECT_EQ(view.currentRow(), 3);
  EXPECT_TRUE(view.isRowSelected(3));
  ASSERT_EQ(current.count(), 1);
  EXPECT_EQ(current.at(0).at(0).toInt(), 3);
  const QRect r = view.rowRect(1);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.at(0).at(0).toInt(), 1);
  EXPECT_EQ(view.currentRow(), 1);

  // New lines forget the current one, and say so.
  view.SetLines(2, [](int row) { return QString::number(row); });
  EXPECT_EQ(view.currentRow(), -1);
  EXPECT_EQ(current.last().at(0).toInt(), -1);
  view.clear();
  EXPECT_EQ(view.count(), 0);
  view.setCurrentRow(0);
  EXPECT_EQ(view.currentRow(), -1);
}
