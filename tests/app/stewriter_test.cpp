/*
 * Checks that tSteLines writes "Key = values" lines, with a missing number (std::nullopt) written
 * as "%" and the last argument giving the decimals. A written line reads back through ReadFloats2
 * with "%" as not given.
 */
#include "app/stewriter.h"

#include <gtest/gtest.h>

#include "app/numtext.h"
#include "app/stevalues.h"

TEST(SteWriter, KeyLines) {
  tSteLines f;
  f.Numbers("Stirnfaktor_K_Balfa", {1.2, std::nullopt}, 5, 3);
  f.Numbers("Normalmodul", {-0.0004}, 6, 6);
  f.Ints("Zaehnezahl", {17, 40, -78});
  f.Texts("Werkzeug_Vorverz.", {"", "Fraeser 1"});
  // StePaddedKey pads a key to 24 characters: the 22-character "Paarungskontr_Zu_Rad_1" gains two
  // blanks, and the 24-character key none.
  f.Texts(StePaddedKey("Eingr_Stoerung_Kontr_R_1", 24), {"ja"});
  f.Texts(StePaddedKey("Paarungskontr_Zu_Rad_1", 24), {"ja"});
  const std::vector<std::string> want = {
      "Stirnfaktor_K_Balfa = 1.200 %", "Normalmodul = -0.000400", "Zaehnezahl = 17 40 -78",
      "Werkzeug_Vorverz. =  Fraeser 1", "Eingr_Stoerung_Kontr_R_1 = ja", "Paarungskontr_Zu_Rad_1   = ja"};
  EXPECT_EQ(f.Lines(), want);
  // The reader takes "%" as a value not given.
  double a = -1, b = -1;
  ReadFloats2(f.Lines()[0], a, b);
  EXPECT_EQ(a, 1.2);
  EXPECT_EQ(b, 0.0);
  EXPECT_FALSE(IsGiven(WordN(f.Lines()[0], 4)));
}
