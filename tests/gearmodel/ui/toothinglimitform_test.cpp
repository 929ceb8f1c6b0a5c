#include "gearmodel/ui/toothinglimitform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <clocale>

TEST(ToothingLimitForm, ShowsItsFourLimits) {
  TToothingLimitForm f;
  EXPECT_EQ(f.objectName(), "TToothingLimitForm");
  EXPECT_EQ(f.windowTitle(), "ToothingLimitForm");
  EXPECT_FALSE(f.isVisible());
  const struct { const char* edit; const char* text; const char* label; } cases[] = {
      {"Edit_saMin", "0.200", "Faktor für die Mindest-Zahnkopfdicke:"},
      {"Edit_sfMin", "0.200", "Faktor für die Mindest-Zahnfußlückenweite:"},
      {"Edit_xMin", "-1.200", "Minimaler Profilverschiebungsfaktor:"},
      {"Edit_xMax", "1.500", "Maximaler Profilverschiebungsfaktor:"},
  };
  for (auto c : cases) {
    auto* e = f.findChild<QLineEdit*>(c.edit);
    ASSERT_NE(e, nullptr) << c.edit;
    EXPECT_EQ(e->text().toStdString(), c.text);
    EXPECT_FALSE(e->toolTip().isEmpty());
    auto* l = f.findChild<QLabel*>(QString(c.edit) + "Label");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(l->buddy(), e);
  }
  EXPECT_EQ(f.findChild<QLineEdit*>("Edit_xMin")->toolTip(), "Vorgabe -1,2");
  EXPECT_EQ(f.findChild<QLineEdit*>("Edit_xMax")->toolTip(), "Vorgabe 1,5");
  EXPECT_EQ(f.centralWidget(), f.findChild<QScrollArea*>("ScrollBox1"));
}

// '.' stays the decimal mark under a German locale.
TEST(ToothingLimitForm, DecimalPointUnderGermanLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  TToothingLimitForm f;
  EXPECT_EQ(f.Edit_xMax->text(), "1.500");
  std::setlocale(LC_ALL, saved.c_str());
}
