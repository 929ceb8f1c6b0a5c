#include "gearmodel/gearmath.h"
#include "sgs/sgsresult.h"

#include <gtest/gtest.h>

#include "sgs/sgsdesign.h"
#include "sgs/sgstestenv.h"

namespace {
}  // namespace

TEST(SgsResultTable, Header) {
  const std::string& h = GetResultHeader();
  EXPECT_EQ(h.size(), 444u);
  auto parts = SplitColumns(h);
  ASSERT_EQ(parts.size(), 74u);
  EXPECT_EQ(parts[0], "file name");
  EXPECT_EQ(parts[19], " e_t2");
  EXPECT_EQ(parts[21], " e_n2");
  EXPECT_EQ(parts[72], "Info");
  EXPECT_EQ(parts[73], "");
}

TEST(SgsResultTable, LineColumns) {
  tSgsTestData data;
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, -15.0 / 180 * kPi, 8.337, 1.0, 444.5, 15000);
  s.S_F.Gear1 = 1.5;
  s.S_F.Gear2 = 12.5;
  s.S_H.Gear1 = 1.234;
  s.S_H.Gear2 = 0.995;
  s.S_B = 2.0;
  s.S_SL = 3.456;
  s.eta = 0.98;
  s.P_VzP = 1234.56789;
  s.eps_gamma = 2.5;
  s.cStar.Gear1 = 0.25;
  s.d_w.Gear2 = 160.123456;
  s.Y_X.Gear1 = 1.1;
  const std::string line = GetResultLine(s, "C:\\x\\Sgs.sta", "xxx");
  auto p = SplitColumns(line);
  ASSERT_EQ(p.size(), 73u);
  EXPECT_EQ(p[0], "STplus output file = C:\\x\\Sgs.sta");
  EXPECT_EQ(line.rfind("STplus output file = C:\\x\\Sgs.sta;", 0), 0u);
  EXPECT_EQ(line.substr(line.size() - 4), ";xxx");
  EXPECT_EQ(p[1], " 1.50");
  EXPECT_EQ(p[2], "12.50");
  EXPECT_EQ(p[3], " 1.23");
  EXPECT_EQ(p[4], " 0.99");  // 0.995 is held as 0.99499...: rounded correctly
  EXPECT_EQ(p[5], " 2.00");
  EXPECT_EQ(p[6], " 3.46");
  EXPECT_EQ(p[7], "0.9800");
  EXPECT_EQ(p[8], "      1234.5679");
  EXPECT_EQ(p[9], " 2.50000");
  EXPECT_EQ(p[22], "     0.25000");
  EXPECT_EQ(p[23], "     0.00000");
  EXPECT_EQ(p[30], "       2.960789");  // m_n = m_t cos 15 deg, computed independently
  EXPECT_EQ(p[31], "20.0000");
  EXPECT_EQ(p[33], "-15.0000");
  EXPECT_EQ(p[34], "17");
  EXPECT_EQ(p[35], "52");
  EXPECT_EQ(p[49], "160.1235");
  EXPECT_EQ(p[70], " 1.1000");
  EXPECT_EQ(p[72], "xxx");
}
