// The stepped window's basic-rack lists run their picks in the window's one error boundary: a pick
// whose handler fails after the rack was taken shows its message once and leaves the set, its
// list and its files as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <ctime>
#include <string>
#include <vector>

#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsste.h"
#include "spgs/ui/spgsunit.h"
#include "support/failingentry.h"
#include "support/spgsreference.h"

namespace {

TEST(SpgsHandlerBoundary, ARackPickThatFailsAfterItsEntryLeavesTheSetAsItWas) {
  tScriptedUserIO io;
  tUserIOScope scope{io};
  for (int mesh : {0, 1}) {
    SCOPED_TRACE(mesh);
    tSpgsDesign d = ReferenceSpgsDesign();
    tFailingAfterEntry<TSpgs> w(&d);
    w.show();
    QApplication::processEvents();
    QComboBox* box = mesh == 0 ? w.ComboBoxProfilesZ : w.ComboBoxProfilesH;
    QLineEdit* tip = mesh == 0 ? w.Edit_da[0] : w.Edit_da[3];
    const int row = d.BasicRackRow[mesh];
    const QString tipShown = tip->text();
    const auto files = SpgsSteLines(d, std::tm{});
    io.shown.clear();
    w.failWith = "the window could not show the pick";
    // The user picks the next row with the keyboard.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(io.Errors(), std::vector<std::string>{"the window could not show the pick"});
    EXPECT_EQ(d.BasicRackRow[mesh], row);
    EXPECT_EQ(box->currentIndex(), row);
    EXPECT_EQ(tip->text(), tipShown);
    EXPECT_EQ(SpgsSteLines(d, std::tm{}), files);
    // Without the failure the same pick takes the rack.
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(io.Errors().size(), 1u);
    EXPECT_EQ(d.BasicRackRow[mesh], row + 1);
    EXPECT_NE(SpgsSteLines(d, std::tm{}), files);
  }
}

}  // namespace
