// Stepped planetary sets found without the design-space check get a face width, and their
// ".ste" files carry it.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "app/userio.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsfinder.h"
#include "spgs/spgssearch.h"
#include "spgs/spgsste.h"

namespace {

// The finder's defaults with the check off, ratio window 8 to 9: nine sets. Each design's four
// gears and both files get the b/d rule's face width (0.8 times the smallest reference diameter);
// none says "Zahnbreite = 0.000000 0.000000".
TEST(SpgsFaceWidth, DesignsAndFilesOfASearchWithoutTheDesignSpaceCheck) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  tSpgsFinderData f;
  f.ReadInputs(SpgsFinderDefaults());
  f.i_ZSmin = 8.0, f.i_ZSmax = 9.0;
  auto sp = f.SearchParams(SpgsFinderDefaults());
  sp.assemblyCondition = sp.designSpace = false;
  const auto r = SearchSpgs(sp);
  ASSERT_EQ(r.solutions.size(), 9u);
  tSpgsList list;
  list.Assign(r.solutions, SpgsDesignBuilder(f, [] { return std::string(); }));
  std::vector<const tSpgsDesign*> designs;
  for (std::size_t i = 0; i < list.size(); ++i) designs.push_back(list.Design(i));
  ASSERT_EQ(designs.size(), 9u);
  const std::tm now{};
  for (size_t i = 0; i < designs.size(); ++i) {
    SCOPED_TRACE(i);
    const tSpgsDesign& d = *designs[i];
    const double b = r.solutions[i].b;
    EXPECT_GT(b, 30.0);
    for (const tZahnrad* g : {&d.Sun, &d.PlanetZ, &d.PlanetH, &d.RingGear}) EXPECT_EQ(g->b, b);
    const std::string line = "Zahnbreite = " + FloatToStrW(b, 6, 6) + " " + FloatToStrW(b, 6, 6);
    for (const auto& file : SpgsSteLines(d, now)) {
      int found = 0;
      for (const auto& l : file) {
        if (l.rfind("Zahnbreite", 0) == 0) {
          ++found;
          EXPECT_EQ(l, line);
        }
      }
      EXPECT_EQ(found, 1);
    }
  }
  // Sun 24, ring gear -93 at a = 63 mm: the ring-side planet, 2 * 63 * 23 / 70 = 41.4 mm, is the
  // smallest, so b = 0.8 * 41.4 = 33.12 mm.
  EXPECT_EQ(designs[0]->Sun.z, 24);
  EXPECT_EQ(designs[0]->RingGear.z, -93);
  EXPECT_NEAR(designs[0]->Sun.b, 33.12, 1e-9);
}

}  // namespace
