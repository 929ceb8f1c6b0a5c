#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsfinder.h"
#include "support/tempdir.h"

namespace {

// The materials the gears look up while they are built, for the lifetime of the scope.
struct tMaterialsScope {
  std::vector<tWst> old = WstList;
  tMaterialsScope() { WstList = ParseWstLines(ReadLines(TEST_FIXTURES_DIR "/gearmodel/materials.txt")); }
  ~tMaterialsScope() { WstList = old; }
};

struct Finder : testing::Test {
  tMaterialsScope materials;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tSgsFinder f;
  Finder() { f.Load(dir.path()); }
};

TEST_F(Finder, DefaultsAndTheirWindow) {
  EXPECT_EQ(f.texts.CalcMethod, "KStar");
  EXPECT_EQ(f.texts.KindOfDelta, "abs");
  EXPECT_DOUBLE_EQ(f.MinRatio, 3.0365 - 0.01);
  EXPECT_DOUBLE_EQ(f.MaxRatio, 3.0365 + 0.01);
  EXPECT_FALSE(f.Edit_a_Enabled);
  EXPECT_FALSE(f.Edit_b1_Enabled);
  EXPECT_TRUE(f.Edit_KStar_Enabled);
  EXPECT_TRUE(f.Edit_bd1_Enabled);
}

TEST_F(Finder, SwitchingTheDeviationKind) {
  f.texts.isoll = "3";
  f.TakeIsoll();
  f.texts.delta_i = "0.03";
  f.TakeDelta_i();
  EXPECT_EQ(f.SwitchKindOfDelta(), "");
  EXPECT_EQ(f.texts.KindOfDelta, "%");
  EXPECT_EQ(f.texts.delta_i, "1.000000");
  EXPECT_DOUBLE_EQ(f.MinRatio, 2.97);
  EXPECT_DOUBLE_EQ(f.MaxRatio, 3.03);
  EXPECT_EQ(f.SwitchKindOfDelta(), "");
  EXPECT_EQ(f.texts.KindOfDelta, "abs");
  EXPECT_EQ(f.texts.delta_i, "1.000000");
  EXPECT_DOUBLE_EQ(f.MinRatio, 2.0);
  EXPECT_DOUBLE_EQ(f.MaxRatio, 4.0);
  // A zero ratio cannot carry a percentage: nothing changes.
  f.texts.isoll = "0";
  f.TakeIsoll();
  EXPECT_NE(f.SwitchKindOfDelta(), "");
  EXPECT_EQ(f.texts.KindOfDelta, "abs");
  EXPECT_EQ(f.texts.delta_i, "1.000000");
  // Another kind becomes percent.
  f.texts.KindOfDelta = "xyz";
  EXPECT_EQ(f.SwitchKindOfDelta(), "");
  EXPECT_EQ(f.texts.KindOfDelta, "%");
}

TEST_F(Finder, FaceWidthChoiceAndModes) {
  EXPECT_FALSE(f.ChooseB1());  // K* mode: b1 cannot size the design
  EXPECT_TRUE(f.Edit_bd1_Enabled);
  EXPECT_FALSE(f.Edit_b1_Enabled);
  f.SetCenterDistanceMode();
  EXPECT_TRUE(f.Edit_a_Enabled);
  EXPECT_FALSE(f.Edit_KStar_Enabled);
  EXPECT_TRUE(f.ChooseB1());
  EXPECT_FALSE(f.Edit_bd1_Enabled);
  EXPECT_TRUE(f.Edit_b1_Enabled);
  f.SetKStarMode();
  EXPECT_FALSE(f.Edit_a_Enabled);
  EXPECT_FALSE(f.Edit_b1_Enabled);
  EXPECT_TRUE(f.Edit_bd1_Enabled);
  EXPECT_TRUE(f.Edit_KStar_Enabled);
}

TEST_F(Finder, MemoRoundTripKeepsMethodAndKind) {
  f.SetCenterDistanceMode();
  f.texts.a = "200";
  f.texts.KindOfDelta = "%";
  f.Save(dir.path());
  tSgsFinder g;
  g.Load(dir.path());
  EXPECT_EQ(g.texts.CalcMethod, "CenterDistance");
  EXPECT_TRUE(g.Edit_a_Enabled);
  EXPECT_FALSE(g.Edit_KStar_Enabled);
  EXPECT_EQ(g.texts.a, "200");
  EXPECT_DOUBLE_EQ(g.MinRatio, 3.0365 - 3.0365 / 100 * 0.01);
}

TEST_F(Finder, KStarSearchWithDefaults) {
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.SgsList().size(), 9u);
  ASSERT_EQ(f.Lines().size(), 9u);
  // m_n from d_p = (2000 T_p / K* / bd1 (u+1)/u)^(1/3), m_n = d_p / z_p (computed independently).
  EXPECT_EQ(f.Lines()[0], "z =  22   67   i =  3.0455    m_n =  2.3694");
  EXPECT_EQ(f.Lines()[1], "z =  23   70   i =  3.0435    m_n =  2.2665");
  EXPECT_EQ(f.Lines()[8], "z =  30   91   i =  3.0333    m_n =  1.7382");
  EXPECT_EQ(f.SgsList()[1]->Gear1.z, 23);
  EXPECT_EQ(f.SgsList()[1]->Gear2.z, 70);
  EXPECT_DOUBLE_EQ(f.SgsList()[1]->KStar, 8.337);
  EXPECT_EQ(f.Design(9), nullptr);
  EXPECT_TRUE(io.shown.empty());
}

TEST_F(Finder, KStarSearchHelixAngle) {
  f.texts.z1min = "23";
  f.texts.z1max = "23";
  f.texts.beta = "12";
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Lines().size(), 1u);
  EXPECT_EQ(f.Lines()[0], "z =  23   70   i =  3.0435    m_n =  2.2170");
  EXPECT_NEAR(f.SgsList()[0]->Gear1.beta, 12 * std::numbers::pi / 180, 1e-15);
}

TEST_F(Finder, CentreDistanceSearchHandsLikeDesignsToTheGearsetList) {
  f.SetCenterDistanceMode();
  f.texts.z1min = "23";
  f.texts.z1max = "24";
  std::vector<std::unique_ptr<tSgsDesign>> handed;
  ASSERT_TRUE(f.Search([&](std::unique_ptr<tSgsDesign> d) { handed.push_back(std::move(d)); }));
  ASSERT_EQ(f.SgsList().size(), 2u);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(f.Lines()[0], "z =  23   70   i =  3.0435    m_n =  3.2258");  // 300 / 93
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(handed[i].get(), f.SgsList()[i].get());
    EXPECT_EQ(handed[i]->Gear1.z, f.SgsList()[i]->Gear1.z);
    EXPECT_EQ(handed[i]->Gear2.z, f.SgsList()[i]->Gear2.z);
    EXPECT_DOUBLE_EQ(handed[i]->a, 150.0);
    EXPECT_DOUBLE_EQ(handed[i]->Gear1.m_n, f.SgsList()[i]->Gear1.m_n);
  }
}

TEST_F(Finder, CentreDistanceWithFaceWidth) {
  // a = 150, z1 = 20, z2 = 40: d1 = 100, so b1 = 60 gives bd1 = 0.6 for both designs.
  f.SetCenterDistanceMode();
  ASSERT_TRUE(f.ChooseB1());
  f.texts.isoll = "2";
  f.TakeIsoll();
  f.texts.z1min = "20";
  f.texts.z1max = "20";
  f.texts.b1 = "60";
  f.texts.bd1 = "0";  // not used
  std::vector<std::unique_ptr<tSgsDesign>> handed;
  ASSERT_TRUE(f.Search([&](std::unique_ptr<tSgsDesign> d) { handed.push_back(std::move(d)); }));
  ASSERT_EQ(f.SgsList().size(), 1u);
  ASSERT_EQ(handed.size(), 1u);
  for (const tSgsDesign* d : {f.SgsList()[0].get(), handed[0].get()}) {
    EXPECT_DOUBLE_EQ(d->bd1, 0.6);
    EXPECT_DOUBLE_EQ(d->Gear1.b, 60.0);
    EXPECT_DOUBLE_EQ(d->Gear1.m_n, 5.0);
  }
  EXPECT_EQ(f.Lines()[0], "z =  20   40   i =  2.0000    m_n =  5.0000");
}

struct tBadInput {
  const char* name;
  std::function<void(tSgsFinder&)> set;
  const char* message;
};

void PrintTo(const tBadInput& c, std::ostream* os) { *os << c.name; }

class FinderBadInput : public testing::TestWithParam<tBadInput> {};

TEST_P(FinderBadInput, MessageBeforeTheSearch) {
  tMaterialsScope materials;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsFinder f;
  f.Load(dir.path());
  ASSERT_TRUE(f.Search());
  ASSERT_FALSE(f.SgsList().empty());
  GetParam().set(f);
  EXPECT_FALSE(f.Search());
  EXPECT_TRUE(f.SgsList().empty());
  EXPECT_TRUE(f.Lines().empty());
  ASSERT_EQ(io.Messages().size(), 1u);
  EXPECT_EQ(io.Messages()[0], GetParam().message);
}

const char* kTeeth = "The numbers of teeth of gear 1 must be whole numbers greater than 0.";

INSTANTIATE_TEST_SUITE_P(
    Table, FinderBadInput,
    testing::Values(
        tBadInput{"z1min_zero", [](tSgsFinder& f) { f.texts.z1min = "0"; }, kTeeth},
        tBadInput{"z1min_negative", [](tSgsFinder& f) { f.texts.z1min = "-5"; }, kTeeth},
        tBadInput{"z1max_empty", [](tSgsFinder& f) { f.texts.z1max = ""; }, kTeeth},
        tBadInput{"inverted_range", [](tSgsFinder& f) { f.texts.z1max = "16"; },
                  "The range of teeth of gear 1 is empty: max. teeth is smaller than min. teeth."},
        tBadInput{"ratio_zero", [](tSgsFinder& f) { f.texts.isoll = "0"; }, "The required ratio must be greater than 0."},
        tBadInput{"ratio_text", [](tSgsFinder& f) { f.texts.isoll = "abc"; },
                  "The required ratio must be greater than 0."},
        tBadInput{"deviation_zero", [](tSgsFinder& f) { f.texts.delta_i = "0"; },
                  "The permissible deviation must be greater than 0."},
        tBadInput{"deviation_negative", [](tSgsFinder& f) { f.texts.delta_i = "-1"; },
                  "The permissible deviation must be greater than 0."},
        tBadInput{"kstar_zero", [](tSgsFinder& f) { f.texts.KStar = "0"; }, "K* must be greater than 0."},
        tBadInput{"torque_zero_kstar", [](tSgsFinder& f) { f.texts.T1 = "0"; },
                  "The torque of gear 1 must be greater than 0 for the sizing with K*."},
        tBadInput{"bd1_zero", [](tSgsFinder& f) { f.texts.bd1 = "0"; }, "The b / d factor must be greater than 0."},
        tBadInput{"helix_90", [](tSgsFinder& f) { f.texts.beta = "90"; },
                  "The helix angle must lie between -90° and 90°."},
        tBadInput{"centre_distance_zero",
                  [](tSgsFinder& f) {
                    f.SetCenterDistanceMode();
                    f.texts.a = "0";
                  },
                  "The center distance must be greater than 0."},
        tBadInput{"b1_empty",
                  [](tSgsFinder& f) {
                    f.SetCenterDistanceMode();
                    f.ChooseB1();
                    f.texts.b1 = "";
                  },
                  "The face width b_1 must be greater than 0."},
        tBadInput{"too_many_pairs",
                  [](tSgsFinder& f) {
                    f.texts.z1min = "1";
                    f.texts.z1max = "2000";
                    f.texts.delta_i = "50";
                    f.TakeDelta_i();
                  },
                  "More than 50000 gear pairs lie in the ratio window. Please narrow the window or the range of "
                  "teeth."}),
    [](const testing::TestParamInfo<tBadInput>& i) { return std::string(i.param.name); });

TEST(FinderCentreDistance, ZeroTorqueIsFineWithAGivenCentreDistance) {
  tMaterialsScope materials;
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsFinder f;
  f.Load(dir.path());
  f.SetCenterDistanceMode();
  f.texts.T1 = "0";
  f.texts.KStar = "0";  // not used in this mode
  EXPECT_TRUE(f.Search());
  EXPECT_EQ(f.SgsList().size(), 9u);
  EXPECT_TRUE(io.shown.empty());
}

}  // namespace

namespace {
TEST(FinderMessages, AMissingMaterialIsReportedOncePerSearch) {
  std::vector<tWst> old = WstList;
  WstList.clear();
  tTempDir dir;
  tScriptedUserIO io;
  tUserIOScope scope{io};
  tSgsFinder f;
  f.Load(dir.path());
  ASSERT_TRUE(f.Search());
  EXPECT_GT(f.SgsList().size(), 1u);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  // The next search reports it again, once.
  ASSERT_TRUE(f.Search());
  EXPECT_EQ(io.Messages().size(), 2u);
  WstList = old;
}
}  // namespace

namespace {
// A memo file that cannot be read (here a folder of that name) is reported, and the finder
// starts with its defaults and their ratio window, ready to search.
TEST(FinderMemo, UnreadableMemoFileGivesTheDefaultsAndAMessage) {
  tMaterialsScope materials;
  tTempDir dir;
  std::filesystem::create_directory(dir.path() / "SgsFinder.mem");
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSgsFinder f;
  f.Load(dir.path());
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_NE(io.Errors()[0].find("SgsFinder.mem"), std::string::npos) << io.Errors()[0];
  EXPECT_EQ(f.texts.isoll, "3.036500");
  EXPECT_EQ(f.texts.z1max, "30");
  EXPECT_EQ(f.texts.KindOfDelta, "abs");
  EXPECT_TRUE(f.Edit_KStar_Enabled);
  EXPECT_DOUBLE_EQ(f.MinRatio, 3.0365 - 0.01);
  EXPECT_DOUBLE_EQ(f.MaxRatio, 3.0365 + 0.01);
  EXPECT_TRUE(f.Search());
  EXPECT_EQ(f.SgsList().size(), 9u);
}
}  // namespace
