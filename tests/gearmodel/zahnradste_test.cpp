// The tool blocks written from a gear record, read back with the shared tool-block reader.
#include "gearmodel/zahnradste.h"

#include <gtest/gtest.h>

#include "app/stevalues.h"
#include "app/stewriter.h"
#include "gearmodel/zahnrad.h"

// Every tool block the writers produce is read back to the values written, for the rack-type
// styles of the gear pair and of the planetary kinds and for the pinion-type cutter.
TEST(SteWriter, ToolBlocksReadBack) {
  tZahnrad g;
  g.m_n = 2.5;
  g.Wkz0 = "Vor";
  g.Wkz1 = "Fertig";
  g.h_aP0Star = 1.4;
  g.rho_aP0Star = 0.38;
  g.h_fP0Star = 1.25;
  g.h_FfP0Star = 1.1;
  g.pr_tP0Star = 0.02;
  g.h_prP0Star = 0.4;
  g.alpha_tprP0 = 0.17453292519943295;  // 10 degrees
  g.SRz0 = 25;
  g.SRx0 = 0.125;
  g.h_aP1Star = 1.3;
  g.rho_aP1Star = 0.3;
  g.h_fP1Star = 1.2;
  g.h_FfP1Star = 1.05;
  g.SRz1 = 31;
  g.SRx1 = -0.25;
  const tSteToolStyle styles[] = {{20, true, 11, 6}, {23, false, 8, 6}};
  for (const tSteToolStyle& st : styles) {
    for (tSteRadius r : {tSteRadius::BeforeDedendum, tSteRadius::AfterDedendum}) {
      tSteLines f;
      AddRackPreCutTool(f, g, st, r, 15, 12);
      f.Line("$");
      AddRackFinishTool(f, g, st, r);
      const tToolBlock pre = ReadToolBlock(f.Lines(), "Vor", tToolKind::PreCut);
      ASSERT_TRUE(pre.found);
      EXPECT_DOUBLE_EQ(pre.h_aStar->value, 1.4);
      EXPECT_DOUBLE_EQ(pre.rho_aStar->value, 0.38);
      EXPECT_DOUBLE_EQ(pre.h_fStar->value, 1.25);
      EXPECT_DOUBLE_EQ(pre.h_FfStar->value, 1.1);
      EXPECT_DOUBLE_EQ(pre.pr_tStar->value, 0.05);  // written as a length: 0.02 * 2.5 mm
      EXPECT_TRUE(pre.pr_tStar->perModule);
      EXPECT_NEAR(*pre.alpha_tpr, 0.17453292519943295, 1e-12);
      const tToolBlock fin = ReadToolBlock(f.Lines(), "Fertig", tToolKind::Finish);
      ASSERT_TRUE(fin.found);
      EXPECT_DOUBLE_EQ(fin.h_aStar->value, 1.3);
      EXPECT_DOUBLE_EQ(fin.rho_aStar->value, 0.3);
      EXPECT_DOUBLE_EQ(fin.h_fStar->value, 1.2);
      EXPECT_DOUBLE_EQ(fin.h_FfStar->value, 1.05);
    }
  }
  tSteLines f;
  AddCutterPreCutTool(f, g);
  f.Line("$");
  AddCutterFinishTool(f, g);
  EXPECT_EQ(f.Lines()[1], "SR_Kopfhoehenfaktor     = 1.400000");
  const tToolBlock pre = ReadToolBlock(f.Lines(), "Vor", tToolKind::PreCut);
  EXPECT_DOUBLE_EQ(pre.h_aStar->value, 1.4);
  EXPECT_DOUBLE_EQ(pre.h_FfStar->value, 1.1);
  EXPECT_EQ(*pre.SRz, 25);
  EXPECT_DOUBLE_EQ(*pre.SRx, 0.125);
  EXPECT_DOUBLE_EQ(pre.pr_tStar->value, 0.05);
  EXPECT_DOUBLE_EQ(pre.h_prStar->value, 1.0);  // 0.4 * 2.5 mm
  const tToolBlock fin = ReadToolBlock(f.Lines(), "Fertig", tToolKind::Finish);
  EXPECT_EQ(*fin.SRz, 31);
  EXPECT_DOUBLE_EQ(*fin.SRx, -0.25);
  EXPECT_DOUBLE_EQ(fin.rho_aStar->value, 0.3);
}
