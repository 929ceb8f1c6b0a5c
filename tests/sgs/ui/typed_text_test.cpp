// Texts typed into the gear-pair window as a user types them: a text that is no number is refused
// where it is typed, the value and the edit kept, never taken as 0; a sign key acts on the sign of
// a number the window pads with blanks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/ui/sgsform.h"
#include "support/sgsexample.h"
#include "support/typing.h"

namespace fs = std::filesystem;

namespace {

// The shipped example opened: x1 = 0.45.
struct SgsTypedText : tSgsExampleWindow {
  // The bytes the design writes.
  std::string Written() {
    const fs::path f = dir.path() / "written.ste";
    tSgsDesign copy = w.Design();
    WriteSteFile(copy, f);
    return ReadFileBytes(f);
  }
  QLineEdit* Edit(const char* name) { return w.Edit(name); }
  // A click at the end of the edit's text, the keys, then Enter.
  void TypeAtEnd(const char* name, const char* keys) {
    QLineEdit* e = Edit(name);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClicks(e, keys);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
  }
  // The whole text typed over, then Enter.
  void TypeOver(const char* name, const char* text) {
    ::TypeOver(Edit(name), text);
    QApplication::processEvents();
  }
};

}  // namespace

// "-" pressed at the end of x1's " 0.45000" gives " 0.45000-", "3-" typed as the module, an
// empty face width: each refused with the field and the text as typed, the value, the edit and
// the file the design writes as they were.
TEST_F(SgsTypedText, ATextThatIsNoNumberIsRefusedAndTheValueKept) {
  ASSERT_EQ(Edit("Edit_x1")->text(), "  0.45000");
  const struct {
    const char* edit;
    const char* keys;
    bool atEnd;
    const char* says;
  } cases[] = {
      {"Edit_x1", "-", true, "pv shift factor 1 = 0.45000-: this is no number. Nothing was changed."},
      {"Edit_mn", "3-", false, "Normalmodul m_n = 3-: this is no number. Nothing was changed."},
      {"Edit_b1", "", false, "gear 1: face width = : this is no number. Nothing was changed."},
      {"Edit_T1", "1e", false, "torque gear 1 = 1e: this is no number. Nothing was changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    const tSgsDesign before = w.Design();
    const QString shown = Edit(c.edit)->text();
    const std::string written = Written();
    io.shown.clear();
    if (c.atEnd)
      TypeAtEnd(c.edit, c.keys);
    else
      TypeOver(c.edit, c.keys);
    EXPECT_EQ(io.Errors(), std::vector<std::string>{c.says});
    EXPECT_EQ(Edit(c.edit)->text(), shown);
    EXPECT_EQ(w.Design().Gear1.x, before.Gear1.x);
    EXPECT_EQ(w.Design().Gear1.m_n, before.Gear1.m_n);
    EXPECT_EQ(w.Design().Gear1.b, before.Gear1.b);
    EXPECT_EQ(w.Design().T1, before.T1);
    EXPECT_EQ(Written(), written);
  }
  EXPECT_EQ(w.Design().Gear1.x, 0.45);
}

// x1 typed as -0.2 is shown padded, "  -0.20000"; '+' pressed at its end makes it 0.2 and '-'
// makes it -0.2 again, the blanks kept: the sign key acts on the number the user sees.
TEST_F(SgsTypedText, TheSignKeysActOnAPaddedNumber) {
  TypeOver("Edit_x1", "-0.2");
  ASSERT_TRUE(io.Errors().empty()) << io.Errors()[0];
  ASSERT_EQ(Edit("Edit_x1")->text(), " -0.20000");
  TypeAtEnd("Edit_x1", "+");
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(w.Design().Gear1.x, 0.2);
  EXPECT_EQ(Edit("Edit_x1")->text(), "  0.20000");
  // No sign to act on: '-' goes in at the caret, and the text is no number.
  TypeAtEnd("Edit_x1", "-");
  EXPECT_EQ(io.Errors(), std::vector<std::string>{"pv shift factor 1 = 0.20000-: this is no number. Nothing was changed."});
  EXPECT_EQ(w.Design().Gear1.x, 0.2);
  io.shown.clear();
  // With the caret anywhere in a signed number, '-' makes it negative.
  TypeOver("Edit_x1", "+0.3");
  ASSERT_EQ(w.Design().Gear1.x, 0.3);
  QLineEdit* e = Edit("Edit_x1");
  e->setFocus();
  e->setText(" +0.30000");
  e->setCursorPosition(4);
  QTest::keyClick(e, Qt::Key_Minus);
  EXPECT_EQ(e->text(), " -0.30000");
  EXPECT_EQ(e->cursorPosition(), 4);
  QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(io.Errors().empty()) << io.Errors()[0];
  EXPECT_EQ(w.Design().Gear1.x, -0.3);
}
