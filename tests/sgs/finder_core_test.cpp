#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <thread>

#include "app/numtext.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "app/wstlist.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgserror.h"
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
  ASSERT_EQ(f.Count(), 9u);
  ASSERT_EQ(f.Count(), 9u);
  // m_n from d_p = (2000 T_p / K* / bd1 (u+1)/u)^(1/3), m_n = d_p / z_p (computed independently).
  EXPECT_EQ(f.Line(0), "z =  22   67   i =  3.0455    m_n =  2.3694");
  EXPECT_EQ(f.Line(1), "z =  23   70   i =  3.0435    m_n =  2.2665");
  EXPECT_EQ(f.Line(8), "z =  30   91   i =  3.0333    m_n =  1.7382");
  EXPECT_EQ(f.Design(1)->Gear1.z, 23);
  EXPECT_EQ(f.Design(1)->Gear2.z, 70);
  EXPECT_DOUBLE_EQ(f.Design(1)->KStar, 8.337);
  EXPECT_EQ(f.Design(9), nullptr);
  EXPECT_TRUE(io.shown.empty());
}

TEST_F(Finder, KStarSearchHelixAngle) {
  f.texts.z1min = "23";
  f.texts.z1max = "23";
  f.texts.beta = "12";
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Count(), 1u);
  EXPECT_EQ(f.Line(0), "z =  23   70   i =  3.0435    m_n =  2.2170");
  EXPECT_NEAR(f.Design(0)->Gear1.beta, 12 * std::numbers::pi / 180, 1e-15);
}

TEST_F(Finder, CentreDistanceSearchHandsLikeDesignsToTheGearsetList) {
  f.SetCenterDistanceMode();
  f.texts.z1min = "23";
  f.texts.z1max = "24";
  std::vector<std::unique_ptr<tSgsDesign>> handed;
  ASSERT_TRUE(f.Search([&](std::unique_ptr<tSgsDesign> d) { handed.push_back(std::move(d)); }));
  ASSERT_EQ(f.Count(), 2u);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(f.Line(0), "z =  23   70   i =  3.0435    m_n =  3.2258");  // 300 / 93
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(handed[i].get(), f.Design(i));
    EXPECT_EQ(handed[i]->Gear1.z, f.Design(i)->Gear1.z);
    EXPECT_EQ(handed[i]->Gear2.z, f.Design(i)->Gear2.z);
    EXPECT_DOUBLE_EQ(handed[i]->a, 150.0);
    EXPECT_DOUBLE_EQ(handed[i]->Gear1.m_n, f.Design(i)->Gear1.m_n);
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
  ASSERT_EQ(f.Count(), 1u);
  ASSERT_EQ(handed.size(), 1u);
  for (const tSgsDesign* d : {f.Design(0), handed[0].get()}) {
    EXPECT_DOUBLE_EQ(d->bd1, 0.6);
    EXPECT_DOUBLE_EQ(d->Gear1.b, 60.0);
    EXPECT_DOUBLE_EQ(d->Gear1.m_n, 5.0);
  }
  EXPECT_EQ(f.Line(0), "z =  20   40   i =  2.0000    m_n =  5.0000");
}

struct tBadInput {
  const char* name;
  std::function<void(tSgsFinder&)> set;
  std::string message;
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
  ASSERT_FALSE(f.Count() == 0);
  GetParam().set(f);
  EXPECT_FALSE(f.Search());
  EXPECT_TRUE(f.Count() == 0);
  EXPECT_TRUE(f.Count() == 0);
  ASSERT_EQ(io.Messages().size(), 1u);
  EXPECT_EQ(io.Messages()[0], GetParam().message);
}

const char* kTeeth = "The numbers of teeth of gear 1 must be whole numbers greater than 0. Nothing was changed.";

INSTANTIATE_TEST_SUITE_P(
    Table, FinderBadInput,
    testing::Values(
        tBadInput{"z1min_zero", [](tSgsFinder& f) { f.texts.z1min = "0"; }, std::string("z1min = 0: ") + kTeeth},
        tBadInput{"z1min_negative", [](tSgsFinder& f) { f.texts.z1min = "-5"; }, std::string("z1min = -5: ") + kTeeth},
        tBadInput{"z1max_empty", [](tSgsFinder& f) { f.texts.z1max = ""; }, std::string("z1max = : ") + kTeeth},
        tBadInput{"inverted_range", [](tSgsFinder& f) { f.texts.z1max = "16"; },
                  "z1max = 16: The range of teeth of gear 1 is empty: max. teeth is smaller than min. teeth. Nothing was changed."},
        tBadInput{"ratio_zero", [](tSgsFinder& f) { f.texts.isoll = "0"; },
                  "isoll = 0: The required ratio must be greater than 0. Nothing was changed."},
        tBadInput{"ratio_text", [](tSgsFinder& f) { f.texts.isoll = "abc"; },
                  "isoll = abc: this is no number. Nothing was changed."},
        tBadInput{"deviation_zero", [](tSgsFinder& f) { f.texts.delta_i = "0"; },
                  "delta_i = 0: The permissible deviation must be greater than 0. Nothing was changed."},
        tBadInput{"deviation_negative", [](tSgsFinder& f) { f.texts.delta_i = "-1"; },
                  "delta_i = -1: The permissible deviation must be greater than 0. Nothing was changed."},
        tBadInput{"helix_no_number", [](tSgsFinder& f) { f.texts.beta = "0.45-"; }, "beta = 0.45-: this is no number. Nothing was changed."},
        tBadInput{"speed_empty", [](tSgsFinder& f) { f.texts.n1 = ""; }, "n1 = : this is no number. Nothing was changed."},
        tBadInput{"kstar_zero", [](tSgsFinder& f) { f.texts.KStar = "0"; }, "KStar = 0: K* must be greater than 0. Nothing was changed."},
        tBadInput{"torque_zero_kstar", [](tSgsFinder& f) { f.texts.T1 = "0"; },
                  "T1 = 0: The torque of gear 1 must be greater than 0 for the sizing with K*. Nothing was changed."},
        tBadInput{"bd1_zero", [](tSgsFinder& f) { f.texts.bd1 = "0"; }, "bd1 = 0: The b / d factor must be greater than 0. Nothing was changed."},
        tBadInput{"helix_90", [](tSgsFinder& f) { f.texts.beta = "90"; },
                  "beta = 90: The helix angle must lie between -90° and 90°. Nothing was changed."},
        tBadInput{"centre_distance_zero",
                  [](tSgsFinder& f) {
                    f.SetCenterDistanceMode();
                    f.texts.a = "0";
                  },
                  "a = 0: The center distance must be greater than 0. Nothing was changed."},
        tBadInput{"b1_empty",
                  [](tSgsFinder& f) {
                    f.SetCenterDistanceMode();
                    f.ChooseB1();
                    f.texts.b1 = "";
                  },
                  "b1 = : this is no number. Nothing was changed."},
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
  EXPECT_EQ(f.Count(), 9u);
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
  EXPECT_GT(f.Count(), 1u);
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
  EXPECT_EQ(f.Count(), 9u);
}
}  // namespace

namespace {
// The finder's design list: the pairs found are listed, each design built when first needed.

// z1 = 100 alone, ratio 3 +/- 0.035: the pairs 300, 299, 298, 297, 301, 302, 303.
void HundredTeeth(tSgsFinder& f) {
  f.texts.z1min = "100";
  f.texts.z1max = "100";
  f.texts.isoll = "3";
  f.texts.delta_i = "0.035";
  f.texts.KindOfDelta = "abs";
  f.TakeIsoll();
  f.TakeDelta_i();
}

// Every line is the line of its design, whatever the sizing: the module the line shows is the
// module gear 1 of the built design has, to the last bit.
TEST_F(Finder, EveryLineIsThatOfItsBuiltDesign) {
  std::mt19937 rng(1723);
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::size_t lines = 0;
  for (int run = 0; run < 40; ++run) {
    const int z1min = uni(8, 60);
    f.texts.z1min = std::to_string(z1min);
    f.texts.z1max = std::to_string(z1min + uni(0, 12));
    f.texts.isoll = FloatToStrW(real(0.3, 6), 0, 6);
    f.texts.delta_i = FloatToStrW(real(0.5, 4), 0, 6);
    f.texts.KindOfDelta = "%";
    f.texts.beta = FloatToStrW(real(0, 30), 0, 6);
    f.texts.KStar = FloatToStrW(real(1, 20), 0, 6);
    f.texts.T1 = FloatToStrW(real(10, 5000), 0, 6);
    f.texts.bd1 = FloatToStrW(real(0.3, 1.2), 0, 6);
    f.texts.a = FloatToStrW(real(60, 500), 0, 6);
    f.texts.b1 = FloatToStrW(real(10, 80), 0, 6);
    if (run % 2 == 0) {
      f.SetKStarMode();
      f.ChooseBd1();
    } else {
      f.SetCenterDistanceMode();
      if (run % 4 == 1) f.ChooseB1(); else f.ChooseBd1();
    }
    f.TakeIsoll();
    f.TakeDelta_i();
    SCOPED_TRACE(testing::Message() << "run " << run << " " << f.texts.CalcMethod);
    std::vector<std::unique_ptr<tSgsDesign>> handed;
    ASSERT_TRUE(f.Search([&](std::unique_ptr<tSgsDesign> d) { handed.push_back(std::move(d)); }));
    ASSERT_EQ(handed.size(), run % 2 == 0 ? 0u : f.Count());
    for (std::size_t i = 0; i < f.Count(); ++i) {
      const tSgsDesign* d = f.Design(i);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Gear1.z, f.Pair(i).z1);
      EXPECT_EQ(d->Gear2.z, f.Pair(i).z2);
      EXPECT_EQ(f.Line(i), SgsFinderLine(d->Gear1.z, d->Gear2.z, d->Gear1.m_n));
      if (!handed.empty()) {
        EXPECT_EQ(handed[i]->Gear1.m_n, d->Gear1.m_n);
        EXPECT_EQ(handed[i]->Gear1.b, d->Gear1.b);
      }
    }
    lines += f.Count();
  }
  EXPECT_GT(lines, 200u);
  EXPECT_TRUE(io.shown.empty());
}

// A K* search builds the first design only (what the gear model reports comes with the search);
// the others are built when asked for, once, and a taken design is built anew when asked again.
// A centre-distance search hands the like designs on and builds none of its own.
TEST_F(Finder, DesignsAreBuiltWhenFirstAskedFor) {
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Count(), 9u);
  EXPECT_TRUE(f.IsBuilt(0));
  for (std::size_t i = 1; i < 9; ++i) EXPECT_FALSE(f.IsBuilt(i)) << i;
  EXPECT_EQ(f.TakeDesign(5), nullptr);
  tSgsDesign* d = f.Design(5);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(f.IsBuilt(5));
  EXPECT_EQ(f.Design(5), d);
  EXPECT_EQ(d->Gear1.z, 27);
  std::unique_ptr<tSgsDesign> taken = f.TakeDesign(5);
  EXPECT_EQ(taken.get(), d);
  EXPECT_FALSE(f.IsBuilt(5));
  EXPECT_EQ(f.Line(5), "z =  27   82   i =  3.0370    m_n =  1.9311");
  const tSgsDesign* again = f.Design(5);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, taken.get());
  EXPECT_EQ(again->Gear2.z, 82);
  EXPECT_EQ(f.Design(9), nullptr);

  f.SetCenterDistanceMode();
  std::size_t handed = 0;
  ASSERT_TRUE(f.Search([&](std::unique_ptr<tSgsDesign>) { ++handed; }));
  EXPECT_EQ(handed, 9u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(f.IsBuilt(i)) << i;
  EXPECT_TRUE(io.shown.empty());
}

// A missing material is reported once per search, with the search, and not again by the designs
// built later for that search.
TEST_F(Finder, AMissingMaterialIsReportedOncePerSearchAlsoForDesignsBuiltLater) {
  WstList.clear();
  ASSERT_TRUE(f.Search());
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});
  ASSERT_NE(f.Design(4), nullptr);
  ASSERT_NE(f.Design(8), nullptr);
  EXPECT_EQ(io.Messages().size(), 1u);
  ASSERT_TRUE(f.Search());
  EXPECT_EQ(io.Messages().size(), 2u);
  f.SetCenterDistanceMode();
  ASSERT_TRUE(f.Search());
  ASSERT_NE(f.Design(2), nullptr);
  EXPECT_EQ(io.Messages().size(), 3u);
}

// A pair whose design cannot be sized refuses the whole search, as building the design would:
// nothing listed (the last search's pairs are gone), what the gear model reported, then the error.
// Here the torque makes the pinion diameter overflow for every ratio above 3.01: the first pairs
// (300 down to 297 over 100) are sized, 301 is not.
TEST_F(Finder, APairThatCannotBeSizedRefusesTheSearch) {
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Count(), 9u);
  HundredTeeth(f);
  f.texts.KStar = "1";
  f.texts.bd1 = "1";
  // 2000 T1 / K* / bd1 (u + 1) overflows once u + 1 > 4.005.
  f.texts.T1 = FloatToStrW(DBL_MAX / 4.005 / 2000, 0, 6);
  WstList.clear();
  try {
    f.Search();
    ADD_FAILURE() << "the search was not refused";
  } catch (const ESgsError& e) {
    EXPECT_STREQ(e.what(), "The pinion diameter cannot be computed for this gear pair.");
  }
  EXPECT_EQ(f.Count(), 0u);
  EXPECT_EQ(io.Messages(), std::vector<std::string>{"Material not found!"});

  // The first pair that cannot be sized, in list order, on any number of threads.
  tSgsSearch search;
  ASSERT_EQ(f.ReadSearch(search), "");
  for (unsigned threads : {1u, 3u, 8u}) {
    const tSgsFound found = FindSgsPairs(search, nullptr, threads);
    EXPECT_EQ(found.failed, 4u) << threads;
    EXPECT_EQ(found.pairs[found.failed], (tToothPair{100, 301}));
    EXPECT_EQ(found.modules.size(), 4u);
  }
  // Sized by the centre distance, the same pairs are fine.
  f.SetCenterDistanceMode();
  EXPECT_TRUE(f.Search());
  EXPECT_EQ(f.Count(), 7u);
}

// A design that is sized but whose gears cannot be computed does not refuse the search: the pair
// is listed and the failure comes when its design is needed, each time it is asked for.
TEST_F(Finder, AGearThatCannotBeComputedFailsWhenItsDesignIsNeeded) {
  f.texts.T1 = "1e30";
  ASSERT_TRUE(f.Search());
  ASSERT_EQ(f.Count(), 9u);
  EXPECT_FALSE(f.IsBuilt(0));
  for (int again = 0; again < 2; ++again) {
    try {
      f.Design(0);
      ADD_FAILURE() << "a design was built";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("cannot be found"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(f.IsBuilt(0));
  }
  EXPECT_TRUE(io.shown.empty());
}

// The search stops once the cancel flag is set, in every step.
TEST_F(Finder, ACancelledSearchEndsWithTheCancelException) {
  tCancelFlag cancel{true};
  tSgsSearch search;
  ASSERT_EQ(f.ReadSearch(search), "");
  EXPECT_THROW(FindSgsPairs(search, &cancel), tSearchCancelled);
  f.SetCenterDistanceMode();
  ASSERT_EQ(f.ReadSearch(search), "");
  EXPECT_THROW(FindSgsPairs(search, &cancel), tSearchCancelled);

  // A run of two billion pinions on one thread, cancelled while it runs.
  tCancelFlag later{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    later.store(true);
  });
  std::vector<tToothPair> pairs;
  EXPECT_THROW(SgsToothPairs(1, 2000000000, 3.03650001, 3.03650001 - 1e-12, 3.03650001 + 1e-12, pairs,
                             kMaxSgsPairs, 1, &later),
               tSearchCancelled);
  canceller.join();

  // Found without the runner cancelling it: found; with a runner that reports a cancel: nothing.
  tSgsFound found;
  EXPECT_TRUE(f.Find(search, found, [](const std::function<void(const tCancelFlag*)>& work) {
    work(nullptr);
    return true;
  }));
  EXPECT_EQ(found.pairs.size(), 9u);
  tSgsFound none;
  EXPECT_FALSE(f.Find(search, none, [](const std::function<void(const tCancelFlag*)>&) { return false; }));
  EXPECT_TRUE(none.pairs.empty());
}

}  // namespace
