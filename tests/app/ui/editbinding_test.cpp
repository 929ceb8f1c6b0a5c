// The entries of the windows that keep no design (finders, dialogs), bound through tEditBinding:
// an entry that throws is refused where it was typed. Its edit shows again the text it showed, so
// does every edit the entry had shown a new text in; a text typed elsewhere stays; the same text
// typed again is a new entry; a command that commits a refused edit does not run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ui/editbinding.h"
#include "app/ui/editevents.h"
#include "app/ui/widgets.h"
#include "app/userio.h"

namespace {

// A small window: an input whose entry shows a result in a second edit and then refuses what the
// result says it cannot take, a third edit that only holds what the user types, and a button.
struct tWindow {
  QWidget window;
  QLineEdit* input = new QLineEdit(&window);
  QLineEdit* result = new QLineEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
  QPushButton* button = new QPushButton("go", &window);
  tEditBinding edits{&window};
  double taken = 1.0;
  int entries = 0, commands = 0;

  tWindow() {
    input->setObjectName("Edit_input");
    result->setObjectName("Edit_result");
    other->setObjectName("Edit_other");
    auto* v = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(input), static_cast<QWidget*>(result), static_cast<QWidget*>(other),
                       static_cast<QWidget*>(button)})
      v->addWidget(w);
    edits.Show(input, "1.0");
    edits.Show(result, "2.0");
    // The entry doubles the number typed and shows it before it checks it: a number above 10 is
    // refused after the result edit showed its double.
    edits.OnChangedEditingDone(input, [this] {
      ++entries;
      const double v = EditNumber(input);
      edits.Show(result, std::to_string(2 * v));
      if (v > 10) throw std::runtime_error("the number is too large");
      taken = v;
    });
    QObject::connect(button, &QPushButton::clicked, button, EditEvents::Command(button, [this](bool) { ++commands; }));
  }
};

void TypeOver(QLineEdit* e, const char* text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, text);
}

TEST(EditBindingPutBack, ARefusedEntryShowsAgainWhatItsEditsShowedAndTheSameTextIsRefusedAgain) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindow w;
  w.window.show();
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  // Typed but not entered elsewhere: stays through the refusal.
  TypeOver(w.other, "typed");
  TypeOver(w.input, "12");
  QTest::keyClick(w.input, Qt::Key_Return);
  // The refusal names the field and the text, says why and that nothing was changed, once.
  const std::string refused12 = "input = 12: the number is too large: nothing was changed.";
  EXPECT_EQ(io.Errors(), std::vector<std::string>{refused12});
  EXPECT_EQ(w.input->text(), "1.0");
  EXPECT_EQ(w.result->text(), "2.0");
  EXPECT_EQ(w.other->text(), "typed");
  EXPECT_EQ(w.taken, 1.0);
  EXPECT_FALSE(w.edits.Changed(w.input));
  // Enter and the focus leaving again: the edit shows what it showed, nothing runs.
  QTest::keyClick(w.input, Qt::Key_Return);
  w.result->setFocus();
  EXPECT_EQ(w.entries, 1);
  EXPECT_EQ(io.Errors().size(), 1u);
  // The same text again is a new entry, refused again.
  TypeOver(w.input, "12");
  QTest::keyClick(w.input, Qt::Key_Return);
  EXPECT_EQ(io.Errors(), (std::vector<std::string>{refused12, refused12}));
  EXPECT_EQ(w.input->text(), "1.0");
  // A command with a refused text in the focused edit: the entry is refused, the edit put back, the
  // command does not run.
  TypeOver(w.input, "20");
  w.button->click();
  EXPECT_EQ(io.Errors().back(), "input = 20: the number is too large: nothing was changed.");
  EXPECT_EQ(w.commands, 0);
  EXPECT_EQ(w.input->text(), "1.0");
  EXPECT_EQ(w.result->text(), "2.0");
  // A taken text stays as typed and is what a later refusal puts back.
  TypeOver(w.input, "3");
  QTest::keyClick(w.input, Qt::Key_Return);
  EXPECT_EQ(w.taken, 3.0);
  EXPECT_EQ(w.result->text().toStdString(), std::to_string(6.0));
  TypeOver(w.input, "11");
  QTest::keyClick(w.input, Qt::Key_Return);
  EXPECT_EQ(w.input->text(), "3");
  EXPECT_EQ(w.result->text().toStdString(), std::to_string(6.0));
  EXPECT_EQ(w.taken, 3.0);
  EXPECT_EQ(io.Errors().size(), 4u);
  EXPECT_EQ(w.other->text(), "typed");
  // A refusal that names the field and the text already is said as it is, not named again.
  TypeOver(w.input, "3-");
  QTest::keyClick(w.input, Qt::Key_Return);
  EXPECT_EQ(io.Errors().back(), "input = 3-: this is no number. Nothing was changed.");
  EXPECT_EQ(w.input->text(), "3");
  EXPECT_EQ(w.taken, 3.0);
}

}  // namespace
