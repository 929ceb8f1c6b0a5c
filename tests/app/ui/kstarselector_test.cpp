/*
 * Tests the K* selector dialog. When the program directory has no example file, the dialog writes
 * the built-in examples there and lists them; an existing file is listed as it is and left
 * unchanged. OK takes the value of the selected line, a double-click accepts it, and Cancel or a
 * missing selection keeps the earlier value. The fixture points ProgramDir at a fresh temporary
 * directory and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/appstate.h"
#include "app/kstar.h"
#include "app/textfile.h"
#include "app/ui/kstarselectorform.h"
#include "app/userio.h"
#include "support/tempdir.h"

namespace {

// dir is built before the constructor body sets ProgramDir to it, and the destructor restores
// ProgramDir before the members, dir among them, are destroyed.
struct KStarDialog : testing::Test {
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  std::filesystem::path oldDir = ProgramDir;
  KStarDialog() { ProgramDir = dir.path(); }
  ~KStarDialog() override { ProgramDir = oldDir; }
};

// Double-clicks a line the way a user does: on the item's rectangle in the list's viewport.
void DoubleClickRow(QListWidget* list, int row) {
  // The list is shown so item rectangles have real geometry; the single click selects the row
  // before the double-click.
  list->show();
  QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

TEST_F(KStarDialog, FirstStartWritesTheExamplesAndSelectsTheFirst) {
  TKStarSelectorForm form;
  EXPECT_EQ(form.objectName(), "TKStarSelectorForm");
  EXPECT_EQ(form.windowTitle(), "K* selector");
  EXPECT_EQ(form.findChild<QPushButton*>("Button1")->text(), "ok");
  EXPECT_EQ(form.findChild<QPushButton*>("ButtonCancel")->text(), "Cancel");
  EXPECT_EQ(ReadLines(dir.path() / "KStarExamples.mem"), BuiltInKStarExamples());
  auto* list = form.findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(list->count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list->item(i)->text().toStdString(), BuiltInKStarExamples()[i]);
  EXPECT_EQ(list->currentRow(), 0);
  // Before any choice the value is 0.0; OK then gives 1.80 from the first line.
  EXPECT_DOUBLE_EQ(form.GetKStar(), 0.0);

  // OK right away takes the first line.
  form.open();
  QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(form.GetKStar(), 1.80);
}

TEST_F(KStarDialog, DoubleClickChoosesAndCancelKeepsTheChoice) {
  TKStarSelectorForm form;
  auto* list = form.findChild<QListWidget*>("MyListBox");
  form.open();
  DoubleClickRow(list, 4);  // "13.00 Truck, 2nd gear"
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
  EXPECT_DOUBLE_EQ(form.GetKStar(), 13.0);

  form.open();
  list->setCurrentRow(6);  // " 7.00 Truck, 4th gear"
  form.Button1Click();
  EXPECT_DOUBLE_EQ(form.GetKStar(), 7.0);

  form.open();
  list->setCurrentRow(0);
  QTest::mouseClick(form.findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Rejected);
  // Cancel keeps 7.0 even though row 0 is now selected.
  EXPECT_DOUBLE_EQ(form.GetKStar(), 7.0);
  EXPECT_TRUE(io.shown.empty());
}

TEST_F(KStarDialog, UserFileLinesAndNoSelection) {
  WriteFileAtomic(dir.path() / "KStarExamples.mem", "abc comment\r\n 3.25 mine\r\n");
  TKStarSelectorForm form;
  auto* list = form.findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(list->count(), 2);
  form.Button1Click();
  // OK on the first line, which starts with no number, gives 1.01.
  EXPECT_DOUBLE_EQ(form.GetKStar(), 1.01);
  list->setCurrentRow(1);
  form.MyListBoxDblClick();
  EXPECT_DOUBLE_EQ(form.GetKStar(), 3.25);
  // Without a selected line the choice stays.
  list->clearSelection();
  form.Button1Click();
  EXPECT_DOUBLE_EQ(form.GetKStar(), 3.25);
  EXPECT_EQ(ReadFileBytes(dir.path() / "KStarExamples.mem"), "abc comment\r\n 3.25 mine\r\n");
}

}  // namespace
