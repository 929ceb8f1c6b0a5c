/*
 * Tests tSolutionList, which holds a list of solutions and builds a solution's design only when it
 * is first asked for, using the builder given to Assign. tCounted counts every builder call and
 * makes the build for z = 0 throw. This shows when a build happens, how often, and what is left
 * after a failed one.
 */
#include "app/solutionlist.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
struct tSol {
  int z;
};
struct tDes {
  int z;
};

// A list of three solutions whose builds are counted; z = 0 gives no design.
struct tCounted {
  tSolutionList<tSol, tDes> list;
  int builds = 0;
  tCounted() {
    // The entries are 0, 1 and 2 with z 5, 0 and 7, so the build of entry 1 always throws.
    list.Assign({{5}, {0}, {7}}, [this](const tSol& s) {
      ++builds;
      if (s.z == 0) throw std::runtime_error("no design for 0");
      return std::make_unique<tDes>(tDes{s.z});
    });
  }
};
}  // namespace

TEST(SolutionList, BuildsADesignOnceTheFirstTimeItIsAskedFor) {
  tCounted c;
  EXPECT_EQ(c.list.size(), 3u);
  EXPECT_EQ(c.builds, 0);
  EXPECT_FALSE(c.list.IsBuilt(2));
  tDes* d = c.list.Design(2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->z, 7);
  // A second Design call returns the same pointer without building again.
  EXPECT_EQ(c.list.Design(2), d);
  EXPECT_EQ(c.builds, 1);
  EXPECT_EQ(c.list.Built(2), d);
  EXPECT_EQ(c.list.Built(0), nullptr);
  // Index 3 lies past the end, so Design returns nullptr and never calls the builder.
  EXPECT_EQ(c.list.Design(3), nullptr);  // outside the list: nothing built
  EXPECT_EQ(c.builds, 1);
}

TEST(SolutionList, AFailedBuildKeepsNothingAndIsTriedAgain) {
  tCounted c;
  EXPECT_THROW(c.list.Design(1), std::runtime_error);
  EXPECT_FALSE(c.list.IsBuilt(1));
  // Nothing was kept after the first failure, so this call builds again and builds reaches 2.
  EXPECT_THROW(c.list.Design(1), std::runtime_error);
  EXPECT_EQ(c.builds, 2);
  EXPECT_EQ(c.list.Design(0)->z, 5);  // the others are not harmed
}

TEST(SolutionList, TakeHandsOverOnlyABuiltDesignAndANewSearchDropsTheOld) {
  tCounted c;
  // Take on an entry not yet built returns null and builds nothing.
  EXPECT_EQ(c.list.Take(0), nullptr);
  tDes* d = c.list.Design(0);
  auto taken = c.list.Take(0);
  EXPECT_EQ(taken.get(), d);
  EXPECT_FALSE(c.list.IsBuilt(0));
  EXPECT_EQ(c.list.size(), 3u);  // the solution stays listed
  // Put stores a design without the builder. ForEachBuilt then visits only entry 2, because entry
  // 0 was taken.
  c.list.Put(2, std::make_unique<tDes>(tDes{70}));
  int seen = 0;
  c.list.ForEachBuilt([&](std::size_t i, const tDes& x) {
    EXPECT_EQ(i, 2u);
    EXPECT_EQ(x.z, 70);
    ++seen;
  });
  EXPECT_EQ(seen, 1);
  // Assign replaces both the solutions and the builder, and the designs built before are dropped.
  c.list.Assign({{9}}, [](const tSol& s) { return std::make_unique<tDes>(tDes{s.z * 2}); });
  EXPECT_EQ(c.list.size(), 1u);
  EXPECT_FALSE(c.list.IsBuilt(0));
  EXPECT_EQ(c.list.Design(0)->z, 18);
  c.list.Clear();
  EXPECT_TRUE(c.list.empty());
  EXPECT_EQ(c.list.Design(0), nullptr);
}
