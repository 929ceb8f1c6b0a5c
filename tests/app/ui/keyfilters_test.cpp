#include "app/ui/keyfilters.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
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

// A key typed over a selection replaces it, sign and all; a sign key where no selection holds the
// sign acts on the sign; the simpler filters insert a sign where it is typed.
TEST(KeyFilters, TypingOverASelection) {
  struct tCase {
    void (*install)(QLineEdit*);
    const char* start;
    int selStart, selLength;
    const char* typed;
    const char* result;
  };
  const tCase cases[] = {
      {FloatInput, "-0.830300", 0, 9, "-0.8304", "-0.8304"},
      {FloatInput, "-0.830300", 1, 8, "-0.8304", "-0.8304"},
      {FloatInput, "-0.830300", 1, 8, "+0.5", "0.5"},
      {FloatInput, "1.52", 1, 1, ",", "1.52"},
      {FloatInput, "1.52", 1, 1, "5", "1552"},
      {FloatInput, "1.52", 1, 1, ".", "1.52"},
      {FloatInput, "1.52", 2, 2, ".", "1.52"},
      {IntInput, "-93", 0, 3, "-90", "-90"},
      {SimpleFloatInput, "-1.5", 0, 4, "-2,5", "-2.5"},
      {SimpleIntInput, "-93", 0, 3, "-90", "-90"},
      {SimpleIntInput, "-9", 2, 0, "-", "-9-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " <- " + c.typed);
    QLineEdit edit;
    c.install(&edit);
    edit.setText(c.start);
    edit.setSelection(c.selStart, c.selLength);
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.result);
  }
}

// A sign the filter changes is the user's edit: the edit tells it as it tells typed text.
TEST(KeyFilters, AChangedSignIsAnEditOfTheUser) {
  QLineEdit edit;
  FloatInput(&edit);
  edit.setText("-5");
  QSignalSpy edited(&edit, &QLineEdit::textEdited);
  QTest::keyClick(&edit, '+');
  EXPECT_EQ(edit.text(), "5");
  ASSERT_EQ(edited.count(), 1);
  EXPECT_EQ(edited.at(0).at(0).toString(), "5");
}

// A read-only edit keeps its text whatever key reaches it.
TEST(KeyFilters, ReadOnlyEditsKeepTheirText) {
  for (void (*install)(QLineEdit*) : {IntInput, FloatInput}) {
    QLineEdit edit;
    install(&edit);
    edit.setText("-72");
    edit.setReadOnly(true);
    QTest::keyClicks(&edit, "+-,5");
    EXPECT_EQ(edit.text(), "-72");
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
