// The whole road of a gear pair with the project's own STplus: written, rated, read back.
#include <gtest/gtest.h>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "sgs/sgscalc.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsresult.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"
#include "support/stplusdir.h"

namespace {


}  // namespace

TEST(SgsWithSTplus, RatedAndReadBack) {
  tSTplusDir place(tSTplusDir::kReal);
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, 12.0 / 180 * kPi, 8.337, 1.0, 444.5, 1500);
  const tSgsDesign before = s;
  tSgsCalcOutput out = STplusCalculation(s, true);
  EXPECT_TRUE(io.Errors().empty());
  ASSERT_EQ(out.ResultLines.size(), 4u);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetResultHeader());
  EXPECT_EQ(out.ResultLines[3], "");

  // The geometry comes back as it was written.
  EXPECT_EQ(s.Gear1.z, 17);
  EXPECT_EQ(s.Gear2.z, 52);
  EXPECT_NEAR(s.Gear1.m_n, before.Gear1.m_n, 1e-6);
  EXPECT_NEAR(s.Gear1.beta, before.Gear1.beta, 1e-9);
  EXPECT_NEAR(s.a, before.a, 1e-6);
  EXPECT_NEAR(s.Gear1.d_a, before.Gear1.d_a, 1e-6);
  EXPECT_NEAR(s.Gear1.h_aPStar, 1.0, 1e-5);
  // The root diameter is the one the tools generate; the basic-rack dedendum follows from it.
  EXPECT_NEAR(s.Gear1.h_fPStar, (2 * s.Gear1.x * s.Gear1.m_n + s.Gear1.d - s.Gear1.d_f) / (2 * s.Gear1.m_n), 1e-12);

  // The columns of the line parse back to the values of the design.
  auto p = SplitColumns(out.ResultLines[2]);
  ASSERT_EQ(p.size(), 73u);
  EXPECT_EQ(p[0], "STplus output file = " + PathString(out.StaFile));
  EXPECT_EQ(p[72], "xxx");
  struct tCol {
    int col;  // column number of the header, from 1
    double value;
    double tol;
  } cols[] = {{2, s.S_F.Gear1, 0.005},       {3, s.S_F.Gear2, 0.005},     {4, s.S_H.Gear1, 0.005},
              {8, s.eta, 5e-5},           {10, s.eps_gamma, 5e-6}, {31, before.Gear1.m_n, 5e-7},
              {32, 20.0, 5e-5},           {33, before.a, 5e-5},     {34, 12.0, 5e-5},
              {37, before.Gear1.x, 5e-5}, {41, before.Gear1.d_a, 5e-5}, {46, s.Gear2.d, 5e-5},
              {49, s.d_w.Gear1, 5e-5},       {69, s.Z_X.Gear1, 5e-5},     {72, s.Y_X.Gear2, 5e-5}};
  for (const auto& c : cols) {
    double v = 0;
    ASSERT_TRUE(TryValFloat(p[c.col - 1], v)) << c.col << ": '" << p[c.col - 1] << "'";
    EXPECT_NEAR(v, c.value, c.tol) << "column " << c.col;
  }
  EXPECT_EQ(p[34], "17");
  EXPECT_EQ(p[35], "52");
  EXPECT_GT(s.eps_gamma, 1.0);
  EXPECT_GT(s.Gear1.d_b, 0.0);

  // Rating the same design twice gives the same line.
  tSgsDesign again = before;
  tSgsCalcOutput second = STplusCalculation(again, true);
  EXPECT_EQ(second.ResultLines[2], out.ResultLines[2]);
  tSgsCalcOutput third = STplusCalculation(again, true);
  EXPECT_EQ(third.ResultLines[2], out.ResultLines[2]);
}
