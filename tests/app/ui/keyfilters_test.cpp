#include "app/ui/keyfilters.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {
struct tTyped {
  bool isFloat;
  const char* start;
  const char* typed;
  const char* result;
};
}  // namespace

TEST(KeyFilters, TypingIntoRealEdits) {
  const tTyped cases[] = {
      {true, "12", ",", "12."},     {true, "1.2", ".", "1.2"},   {true, "1e3", "e", "1e3"},
      {true, "+5", "-", "-5"},      {true, "-5", "+", "5"},      {true, "", "1e-3", "1e-3"},
      {true, "1e-3", "-", "1e-3-"}, {true, "", "2,5E", "2.5"},   {false, "12", ".,", "12"},
      {false, "-12", "-", "-12"},   {false, "", "-42", "-42"},   {false, "7", "x", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " <- " + c.typed);
    QLineEdit edit;
    if (c.isFloat)
      FloatInput(&edit);
    else
      IntInput(&edit);
    edit.setText(c.start);
    edit.setCursorPosition(edit.text().size());
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.result);
  }
}

TEST(KeyFilters, NavigationAndBackspacePass) {
  QLineEdit edit;
  FloatInput(&edit);
  edit.setText("123");
  edit.setCursorPosition(3);
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "13");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&edit, "9");
  EXPECT_EQ(edit.text(), "9");
}
