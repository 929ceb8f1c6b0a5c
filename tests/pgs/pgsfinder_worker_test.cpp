// The planetary finder's search as it runs off the user interface's thread: read and checked
// first, found on a worker with what the stage constructions report collected, then taken as the
// finder's result; a cancel ends it early, also within one sun tooth number.
#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/collectuserio.h"
#include "app/wstlist.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsfinder.h"
#include "pgs/pgstestenv.h"

namespace {

using tTriple = std::tuple<int, int, int>;

std::vector<tTriple> Triples(const std::vector<tPgsSolution>& s) {
  std::vector<tTriple> t;
  for (const tPgsSolution& x : s) t.emplace_back(x.z_Z, x.z_P, x.z_H);
  return t;
}

struct tKind {
  const char* name;
  bool ring;
  const char* method;
};

// i_ZS 4 +/- 0.03, sun 10..1,000: 10,010 stages, built in two blocks.
void UseWideTable(tPgsFinder& f, const char* method) {
  f.texts.i_ZSsoll = "4.000000";
  f.texts.delta_iPGS = "0.03";
  f.texts.z_ZminPGS = "10";
  f.texts.z_ZmaxPGS = "1000";
  f.texts.zPmin = "1";
  f.texts.CalcMethod = method;
  f.texts.pre_a = "300";
}

// Without the materials every stage reports its missing material: the search on a worker, its
// messages collected there and shown afterwards, gives what the search on this thread gives,
// messages and trace lines included, and the worker traces nothing itself.
TEST(PgsFinderOnAWorker, GivesWhatTheSearchHereGives) {
  const std::vector<tKind> kinds = {
      {"ratio, K*", false, "KStar"}, {"ratio, centre distance", false, "CenterDistance"}, {"ring", true, "KStar"}};
  for (const tKind& k : kinds) {
    SCOPED_TRACE(k.name);
    tPgsTestData env;
    WstList.clear();
    tPgsFinder here;
    UseWideTable(here, k.method);
    std::vector<std::string> traceHere;
    here.trace = [&traceHere](const std::string& l) { traceHere.push_back(l); };
    ASSERT_TRUE(k.ring ? here.RingSearch() : here.Search());
    const auto shownHere = env.io.shown;
    ASSERT_FALSE(here.Solutions().empty());
    ASSERT_EQ(env.io.Messages(), std::vector<std::string>{"Material not found!"});
    env.io.shown.clear();

    tPgsFinder there;
    UseWideTable(there, k.method);
    std::vector<std::string> traceThere;
    const std::thread::id main = std::this_thread::get_id();
    there.trace = [&](const std::string& l) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      traceThere.push_back(l);
    };
    tPgsFinder::tQuery q;
    ASSERT_EQ(k.ring ? there.ReadRingSearch(q) : there.ReadSearch(q), "");
    tCollectingUserIO reported;
    tPgsFinder::tFound found;
    {
      const tUserIOScope scope(reported);
      std::thread worker([&] { found = tPgsFinder::Find(q); });
      worker.join();
    }
    EXPECT_TRUE(env.io.shown.empty());
    EXPECT_TRUE(traceThere.empty());
    EXPECT_TRUE(there.Solutions().empty());  // nothing taken before Apply
    there.Apply(q, std::move(found), reported);
    EXPECT_EQ(Triples(there.Solutions()), Triples(here.Solutions()));
    EXPECT_EQ(there.Lines(tPgsListForm::Full), here.Lines(tPgsListForm::Full));
    EXPECT_EQ(env.io.Messages(), std::vector<std::string>{"Material not found!"});
    EXPECT_EQ(env.io.shown.size(), shownHere.size());
    EXPECT_EQ(traceThere, traceHere);
    for (std::size_t i : {std::size_t{0}, there.Solutions().size() - 1}) {
      EXPECT_EQ(there.Line(i, tPgsListForm::PlanetNumbers), here.Lines(tPgsListForm::PlanetNumbers)[i]);
      ASSERT_NE(there.Design(i), nullptr);
      EXPECT_EQ(there.Design(i)->Sun.z, here.Solutions()[i].z_Z);
    }
  }
}

// A collecting interface that cancels the search at the first thing a stage construction reports.
class tCancelAtFirstReport : public tCollectingUserIO {
public:
  explicit tCancelAtFirstReport(tCancelFlag& cancel) : cancel_(cancel) {}
  void ShowMessage(const std::string& text) override {
    cancel_.store(true);
    ++reports;
    tCollectingUserIO::ShowMessage(text);
  }
  std::atomic<int> reports{0};

private:
  tCancelFlag& cancel_;
};

// A cancel ends the search: one set beforehand ends it at once, one set while the stages of a
// single sun tooth number are built (tens of thousands of them) ends it before they are all built.
TEST(PgsFinderOnAWorker, ACancelEndsTheSearch) {
  struct tCase {
    const char* name;
    bool ring;
    const char* zmin;
    const char* zmax;
    const char* delta;
    bool cancelFirst;  // else at the first missing material
  };
  const std::vector<tCase> cases = {
      {"ratio, cancelled first", false, "10", "1000", "0.03", true},
      // Sun tooth numbers without a candidate: only the walk over them is left to end.
      {"ratio, sun range without candidates", false, "1", "9999999", "0", true},
      {"ring, cancelled first", true, "10", "1000", "0.03", true},
      // i_ZS 4 +/- 3.9 at z_Z 10,000, any spacing: 59,000 candidates, all of one sun tooth number.
      {"ratio, one sun tooth number", false, "10000", "10000", "3.9", false},
      {"ring, while building", true, "10", "1000", "0.03", false},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsTestData env;
    WstList.clear();
    tPgsFinder f;
    UseWideTable(f, "KStar");
    f.texts.z_ZminPGS = c.zmin;
    f.texts.z_ZmaxPGS = c.zmax;
    f.texts.delta_iPGS = c.delta;
    f.texts.i_ZSsoll = c.delta == std::string("0") ? "1.5" : "4";
    f.AssemblyCondition = false;
    tPgsFinder::tQuery q;
    ASSERT_EQ(c.ring ? f.ReadRingSearch(q) : f.ReadSearch(q), "");
    tCancelFlag cancel{c.cancelFirst};
    tCancelAtFirstReport reported(cancel);
    {
      const tUserIOScope scope(reported);
      EXPECT_THROW((void)tPgsFinder::Find(q, &cancel), tSearchCancelled);
    }
    EXPECT_TRUE(f.Solutions().empty());
    EXPECT_TRUE(env.io.shown.empty());
    // Stopped within the first block of candidates: a few stages per thread were still finished,
    // far from the thousands of one block.
    EXPECT_LT(reported.reports.load(), 200) << reported.reports.load();
  }
  // Not cancelled, the one sun tooth number fills the list up to the bound.
  tPgsTestData env;
  tPgsFinder f;
  UseWideTable(f, "KStar");
  f.texts.z_ZminPGS = "10000";
  f.texts.z_ZmaxPGS = "10000";
  f.texts.delta_iPGS = "3.9";
  f.AssemblyCondition = false;
  ASSERT_TRUE(f.Search());
  EXPECT_EQ(f.Solutions().size(), kMaxPgsSolutions);
}

// A stage that cannot be built when it is first needed: the error, nothing kept, tried again when
// asked again; the other stages of the list are built as usual.
TEST(PgsFinderOnAWorker, AStageThatCannotBeBuiltIsNotKept) {
  tPgsTestData env;
  tPgsFinder f;
  f.SetModeCenterDistance();
  tPgsFinder::tQuery q;
  ASSERT_EQ(f.ReadSearch(q), "");
  tPgsFinder::tFound found;
  // (1, 2, -4) at 65 mm: out of reach of the sun-planet mesh; (30, 15, -60) is the default's first.
  found.solutions = {{1, 2, -4, 0.0}, {30, 15, -60, 0.0}};
  tCollectingUserIO reported;
  f.Apply(q, found, reported);
  ASSERT_EQ(f.Solutions().size(), 2u);
  for (int again = 0; again < 2; ++again) {
    EXPECT_ANY_THROW(f.Design(0));
    EXPECT_FALSE(f.IsBuilt(0));
  }
  ASSERT_NE(f.Design(1), nullptr);
  EXPECT_EQ(f.Design(1)->Sun.z, 30);
  EXPECT_TRUE(env.io.shown.empty());
}

}  // namespace
