// The tip and root diameter dialog as the window opens it, on a pair whose numbers are easy to
// follow: z 20 / 40, m_n 5, alpha_n 20 degrees, beta 0, x 0, basic rack 1.0 / 1.4 / 0.39: d 100 /
// 200, d_a 110 / 210, d_f 86 / 186, a = a_d = 150. The dialog is prepared on the pair's gears and
// shown, with the test data and a scripted user interface.
#pragma once

#include <gtest/gtest.h>

#include "app/userio.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"
#include "sgs/ui/sgsdadfform.h"

inline tSgsDesign TipRootPair() { return tSgsDesign::CreateByKStar(20, 40, 0.0, 3.0, 0.4, 400, 1000); }

class tTipRootDialog : public testing::Test {
protected:
  tSgsTestData data;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  TForm_Sgs_da_df d;
  tSgsDesign s = TipRootPair();

  void SetUp() override {
    d.Prepare(s.Gear1, s.Gear2, 150);
    d.show();
  }
};
