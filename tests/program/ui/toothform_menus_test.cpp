// Each design window offers the tooth form of each of its gears: single-stage gear 1 and gear 2,
// planetary sun, planet and ring gear, stepped the four gears. An item opens the gear's window once
// and shows it again afterwards; the window goes with its design window.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "app/userio.h"
#include "gearmodel/ui/toothformwindow.h"
#include "pgs/ui/pgsform.h"
#include "sgs/ui/sgsform.h"
#include "spgs/ui/spgsunit.h"
#include "support/settle.h"
#include "support/sharedwindows.h"
#include "support/spgsreference.h"

namespace {

struct tGearItem {
  const char* key;
  const char* caption;
};

void ExpectMenu(QWidget* window, const std::vector<tGearItem>& gears) {
  auto* menu = window->findChild<QMenu*>("MenuItem_ToothForm");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "Tooth form");
  std::vector<QPointer<TToothFormWindow>> opened;
  for (const tGearItem& g : gears) {
    SCOPED_TRACE(g.key);
    auto* item = window->findChild<QAction*>(QString("MenuItem_ToothForm_") + g.key);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), g.caption);
    item->trigger();
    Settle();
    TToothFormWindow* w = FindToothFormWindow(window, g.key);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), QString("Tooth form - ") + g.caption);
    w->close();
    item->trigger();  // shown again, not made anew
    Settle();
    EXPECT_EQ(FindToothFormWindow(window, g.key), w);
    EXPECT_TRUE(w->isVisible());
    opened.push_back(w);
  }
  EXPECT_EQ(window->findChildren<TToothFormWindow*>().size(), gears.size());
  delete window;
  for (const auto& w : opened) EXPECT_TRUE(w.isNull());
}

TEST(ToothFormMenus, EachDesignWindowOpensEachGear) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tWindows windows;
  {
    auto* w = new TSgs();
    w->show();
    ExpectMenu(w, {{"1", "gear 1"}, {"2", "gear 2"}});
  }
  {
    auto* w = new TPGS();
    w->show();
    ExpectMenu(w, {{"Sun", "sun"}, {"Planet", "planet"}, {"Ring", "ring gear"}});
  }
  {
    tSpgsDesign d = ReferenceSpgsDesign();
    auto* w = new TSpgs(&d);
    w->show();
    ExpectMenu(w, {{"Sun", "sun"}, {"PlanetZ", "planet, sun side"}, {"PlanetH", "planet, ring side"}, {"Ring", "ring gear"}});
  }
}

}  // namespace
