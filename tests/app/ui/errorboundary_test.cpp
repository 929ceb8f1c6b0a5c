// The one error boundary of every handler: what a handler throws is shown and goes no further,
// and a window that keeps state has it back as it was before the handler.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "app/editstate.h"
#include "app/ui/designwindow.h"
#include "app/ui/editevents.h"
#include "app/ui/qtuserio.h"
#include "app/userio.h"

namespace {

// A window whose state is one number; each handler sees it kept and, on a throw, put back.
class tCountingWindow : public QMainWindow, public tHandlerState {
public:
  int value = 1;
  int shown = 0;  // how often the kept state was shown again
  void HandlerBegins() override { kept_.push_back(value); }
  void HandlerEnds(bool threw) override {
    const int before = kept_.back();
    kept_.pop_back();
    if (threw) {
      value = before;
      ++shown;
    }
  }

private:
  std::vector<int> kept_;
};

TEST(ErrorBoundary, AHandlerThatThrowsShowsItsMessageAndLeavesTheWindowsStateAsItWas) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tCountingWindow window;
  auto* button = new QPushButton("go", &window);
  QMenu* menu = window.menuBar()->addMenu("m");
  QAction* item = menu->addAction("item");
  // A handler of a widget of the window, and one of a menu of the window.
  QObject::connect(button, &QPushButton::clicked, button, EditEvents::Handler(button, [&](bool) {
                     window.value = 7;
                     throw std::runtime_error("cannot be formatted");
                   }));
  QObject::connect(item, &QAction::triggered, item, EditEvents::Handler(menu, [&](bool) {
                     window.value = 8;
                     throw std::runtime_error("menu failed");
                   }));
  QTest::mouseClick(button, Qt::LeftButton);
  item->trigger();
  EXPECT_EQ(window.value, 1);
  EXPECT_EQ(window.shown, 2);
  EXPECT_EQ(io.Errors(), (std::vector<std::string>{"cannot be formatted", "menu failed"}));
  // A handler that succeeds keeps what it did; nested handlers each keep their own start.
  EXPECT_TRUE(EditEvents::Run(button, [&] {
    window.value = 2;
    EXPECT_FALSE(EditEvents::Run(button, [&] {
      window.value = 3;
      throw std::runtime_error("inner");
    }));
    EXPECT_EQ(window.value, 2);
  }));
  EXPECT_EQ(window.value, 2);
  // A handler of no window, and one of a window that keeps no state: shown all the same.
  EXPECT_FALSE(EditEvents::Run(nullptr, [] { throw std::runtime_error("no window"); }));
  QWidget plain;
  auto handler = Handler([](bool) { throw std::runtime_error("plain"); });
  handler(true);
  EXPECT_FALSE(EditEvents::Run(&plain, [] { throw std::runtime_error("plain window"); }));
  EXPECT_EQ(io.Errors().back(), "plain window");
  EXPECT_EQ(io.Errors().size(), 6u);
}

// After a refused entry: the refused text goes back to what its edit showed; a text the user
// typed elsewhere that nothing took stays pending; an edit the handler took before it threw has
// its typed text back, pending.
TEST(ErrorBoundary, AfterARefusalOnlyTheRefusedTextGoes) {
  tEditState kept;
  kept.Show("Edit_z", "23");
  kept.Show("Edit_Lh", "20000");
  kept.Show("Edit_b", "30");
  kept.Type("Edit_z", "1");
  kept.Type("Edit_Lh", "12345");
  kept.Type("Edit_b", "31");
  tEditState left = kept;
  left.Revert("Edit_z");
  left.Take("Edit_b");
  const tEditState after = EditStateAfterRefusal(kept, left);
  EXPECT_EQ(after.Text("Edit_z"), "23");
  EXPECT_FALSE(after.Changed("Edit_z"));
  EXPECT_EQ(after.Text("Edit_Lh"), "12345");
  EXPECT_TRUE(after.Changed("Edit_Lh"));
  EXPECT_EQ(after.Text("Edit_b"), "31");
  EXPECT_TRUE(after.Changed("Edit_b"));
}

}  // namespace
