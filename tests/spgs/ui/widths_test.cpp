// Every edit of the stepped planetary design window is wide enough for the widest number its
// format can produce, at the window's default size, in every language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <cmath>
#include <memory>

#include "app/ui/infoform.h"
#include "app/ui/numberwidth.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "support/spgsreference.h"
#include "spgs/ui/spgsunit.h"

namespace {

TEST(SpgsWindowWidths, EveryEditShowsItsWidestValueWholeInEveryLanguage) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsDesign design = ReferenceSpgsDesign();
  TSpgs w(&design);
  w.show();
  // The widest format of the window is 9:6: a sign, four integer digits and six decimals.
  const QString widest = "-8888.888888";
  for (const char* language : {"English", "Deutsch", "Chinese"}) {
    SCOPED_TRACE(language);
    w.SetLanguage(language);
    QCoreApplication::processEvents();
    int checked = 0;
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
      e->setText(widest);
      EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(widest) + 1, VisibleTextWidth(e))
          << e->objectName().toStdString();
      ++checked;
    }
    EXPECT_GT(checked, 80);
  }
}

}  // namespace
