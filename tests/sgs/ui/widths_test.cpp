// Every edit of the single-stage design window that shows a number is wide enough for the widest
// text its format can produce, at the window's default size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabWidget>

#include "app/ui/numberwidth.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/sgsform.h"

namespace {

// A sign, four integer digits and six decimals: "-8888.888888" (format 8:6, the one most edits
// use); the wider formats of single edits are given by name. Diameters such as 163.191280 and
// 1169.107096 fit in this.
QString Widest(const QString& name) {
  for (const char* text : {"Edit_ATR_", "Benutzertext", "Ident_Nr", "Zeichnungs_Nr", "Rechen_Nr", "Bez_"})
    if (name.contains(text)) return {};
  for (const char* wide : {"Edit_h_aP0Star", "Edit_h_fP0Star", "Edit_rho_aP0Star", "Edit_h_aP1Star", "Edit_h_fP1Star",
                           "Edit_rho_aP1Star", "Edit_q0_"})
    if (name.startsWith(wide)) return "-8888.8888888888";  // 15:10
  for (const char* wide : {"Edit_T1", "Edit_T_stat", "Edit_x1", "Edit_x2"})
    if (name == wide) return "        -8888.888888";  // 15:6
  for (const char* wide : {"Edit_Kv", "Edit_Lh", "Edit_SFmin", "Edit_SHmin", "Edit_X_S", "Edit_n1"})
    if (name == wide) return "     -8888.8888";  // 15:4
  return "-8888.888888";
}

TEST(SgsWindowWidths, EveryNumberEditShowsItsWidestValueWhole) {
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign design = tSgsDesign::CreateByKStar(23, 70, 0.0, 8.337, 1.0, 444.5, 15000);
  TSgs w(&design);
  w.show();
  auto* pages = w.findChild<QTabWidget*>("MyPageControl");
  ASSERT_NE(pages, nullptr);
  int checked = 0;
  for (int p = 0; p < pages->count(); ++p) {
    pages->setCurrentIndex(p);
    QCoreApplication::processEvents();
    for (QLineEdit* e : pages->widget(p)->findChildren<QLineEdit*>()) {
      const QString text = Widest(e->objectName());
      if (text.isEmpty()) continue;
      e->setText(text);
      const int need = QFontMetrics(e->font()).horizontalAdvance(text) + 1;
      EXPECT_LE(need, VisibleTextWidth(e)) << e->objectName().toStdString() << " shows " << text.toStdString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
  // The example of the report: tip and root diameters of six decimals.
  for (const char* name : {"Edit_da1", "Edit_df2"}) {
    QLineEdit* e = w.findChild<QLineEdit*>(name);
    e->setText("163.191280");
    EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance("163.191280") + 1, VisibleTextWidth(e)) << name;
  }
}

}  // namespace
