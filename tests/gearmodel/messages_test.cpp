// What the gear model says when a gear cannot be computed: the gear (its tooth number and kind),
// the value that is out of reach and its limit, on one line; the reason alone (Detail) for a
// caller that names the gear itself. Where a message gives a limit, a value just inside it is
// computed and one just outside is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/numtext.h"
#include "gear_test_util.h"
#include "gearmodel/gearmath.h"
#include "gearmodel/zahnrad.h"

namespace {

// The message of the error `f` throws ("" when it throws none).
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EGearCalcError& e) {
    return e.what();
  }
  return "";
}

// The number that follows `lead` in `text`.
double NumberAfter(const std::string& text, const std::string& lead) {
  const size_t p = text.find(lead);
  if (p == std::string::npos) return std::nan("");
  size_t e = p + lead.size();
  while (e < text.size() && (std::isdigit(static_cast<unsigned char>(text[e])) || text[e] == '.' || text[e] == '-')) ++e;
  while (e > p + lead.size() && text[e - 1] == '.') --e;  // the full stop that ends the sentence
  return Str2Float(text.substr(p + lead.size(), e - p - lead.size()));
}

tZahnrad Spur() { return tZahnrad(20, 2.0, 20.0, 0.3, RadPiFirst(20), 0.0, 45.2, 36.2); }
tZahnrad Ring() { return tZahnrad(-60, 2.0, 20.0, 0.0, RadPiFirst(20), 0.0, -116, -125); }

}  // namespace

// Base circles computed by hand: d_b = |z| m cos 20 deg; 20 teeth of module 2: 37.5877 mm.
TEST_F(GearTest, EachGearErrorNamesTheGearTheValueAndItsLimit) {
  struct tCase {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> says;
  };
  const std::vector<tCase> cases = {
      {"no teeth", [] { tZahnrad g = Spur(); g.z = 0; g.CalcGearData(); },
       {"A gear with 0 teeth cannot be computed: the number of teeth must not be 0."}},
      {"module 0", [] { tZahnrad g = Spur(); g.m_n = 0; g.CalcGearData(); },
       {"The gear with 20 teeth: the normal module m_n = 0.0000 mm must be greater than 0."}},
      {"pressure angle 0", [] { tZahnrad g = Spur(); g.alpha_n = 0; g.CalcGearData(); },
       {"The gear with 20 teeth: the normal pressure angle alpha_n = 0.0000 degrees must lie between 0 and 90"}},
      {"helix 90", [] { tZahnrad g = Spur(); g.beta = RadPiFirst(90); g.CalcGearData(); },
       {"the helix angle beta = 90.0000 degrees must lie between -90 and 90 degrees."}},
      {"profile shift not a number", [] { tZahnrad g = Spur(); g.x = std::nan(""); g.CalcGearData(); },
       {"The gear with 20 teeth: the profile shift coefficient x is not a number."}},
      {"tip inside the base circle", [] { tZahnrad g = Spur(); g.d_a = 37.0; g.h_K = 0.0; g.CalcGearData(); },
       {"The gear with 20 teeth: its tip diameter d_a = 37.0000 mm lies inside the base circle d_b = 37.5877 mm",
        "the tip diameter must be greater than d_b + 2 h_K = 37.5877 mm."}},
      // The limit the message names counts the gear's own tip edge break: 37.5877 + 2 x 0.1.
      {"tip inside the base circle beside a tip edge break",
       [] { tZahnrad g = Spur(); g.d_a = 37.0; g.h_K = 0.1; g.CalcGearData(); },
       {"its tip diameter d_a = 37.0000 mm lies inside the base circle d_b = 37.5877 mm",
        "the tip diameter must be greater than d_b + 2 h_K = 37.7877 mm."}},
      {"tip form inside the base circle", [] { tZahnrad g = Spur(); g.d_a = 37.7; g.h_K = 0.1; g.CalcGearData(); },
       {"its tip form diameter d_a - 2 h_K = 37.5000 mm lies inside the base circle d_b = 37.5877 mm",
        "greater than d_b + 2 h_K = 37.7877 mm"}},
      {"tip of the wrong sign", [] { tZahnrad g = Ring(); g.d_a = 116; g.CalcGearData(); },
       {"The internal gear with 60 teeth (z = -60): the tip diameter d_a = 116.0000 mm has the wrong sign: it must be "
        "negative for an internal gear."}},
      {"no cutter", [] { tZahnrad g = Ring(); g.SRz0 = 0; g.CalcGearData(); },
       {"The internal gear with 60 teeth (z = -60): its pinion-type cutter has 0 teeth; the cutter needs a positive number"}},
      {"cutter as large as the gear", [] { tZahnrad g = Ring(); g.SRz0 = 60; g.CalcGearData(); },
       {"a pinion-type cutter with 60 teeth, as many as the gear, cannot generate it"}},
      {"tip reduction reaches the base circle", [] { tZahnrad g = Spur(); g.s_anStar = 5.0; g.CalcGearData(); },
       {"The gear with 20 teeth: the tip cannot be reduced to the minimum tip thickness s_an* m_n = 10.0000 mm",
        "without reaching the base circle d_b = 37.5877 mm: the tooth of profile shift x = 0.3000 is nowhere that thick "
        "(it is thickest at the base circle); a smaller minimum tip thickness or a larger profile shift is needed."}},
      {"module 0 at a kept transverse module", [] { tZahnrad g = Spur(); g.Set_mn_calc_beta(0.0); },
       {"The gear with 20 teeth: the normal module m_n = 0.0000 mm must be greater than 0."}},
      {"contact ratio: tip inside the base circle",
       [] { ContactRatio(20, 37, 37.5877, 40, 84, 75.1754, RadPiFirst(20)); },
       {"the tip circle 37.000 mm of the gear with 20 teeth lies inside the base circle 37.588 mm",
        "must be greater than the base diameter."}},
      {"overlap ratio: module 0", [] { OverlapRatio(0, 20, RadPiFirst(15)); },
       {"Overlap ratio: the normal module is 0; it must be greater than 0."}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string m = MessageOf(c.run);
    ASSERT_FALSE(m.empty()) << "no error";
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    for (const std::string& s : c.says) EXPECT_NE(m.find(s), std::string::npos) << m << "\nshould say: " << s;
  }
}

// The reason without the gear, for a caller that names the gear in its own words.
TEST_F(GearTest, TheReasonAloneLeavesTheGearToTheCaller) {
  tZahnrad g = Spur();
  g.m_n = 0;
  try {
    g.CalcGearData();
    ADD_FAILURE() << "no error";
  } catch (const EGearCalcError& e) {
    EXPECT_EQ(e.Detail(), "the normal module m_n = 0.0000 mm must be greater than 0.");
    EXPECT_EQ(std::string(e.what()), "The gear with 20 teeth: " + e.Detail());
  }
}

// The profile shift a pinion-type cutter can still generate: the message gives the limit, and a
// profile shift 0.01 inside it is generated while one 0.01 beyond is refused with the same limit.
TEST_F(GearTest, CutterProfileShiftLimitIsTheTrueOne) {
  tZahnrad g = Ring();
  g.x = 1.5;
  const std::string m = MessageOf([&] { tZahnrad c = g; c.CalcGearData(); });
  ASSERT_NE(m.find("The internal gear with 60 teeth (z = -60): its pinion-type cutter with 24 teeth and profile shift "
                   "x0 = 0.000 cannot generate the profile shift x = 1.500: x must be below "),
            std::string::npos)
      << m;
  const double limit = NumberAfter(m, "x must be below ");
  ASSERT_TRUE(std::isfinite(limit)) << m;
  ASSERT_LT(limit, 1.5);
  tZahnrad inside = g;
  inside.x = limit - 0.01;
  const std::string in = MessageOf([&] { inside.CalcGearData(); });
  EXPECT_EQ(in.find("cannot generate the profile shift"), std::string::npos) << in;
  tZahnrad beyond = g;
  beyond.x = limit + 0.01;
  const std::string out = MessageOf([&] { beyond.CalcGearData(); });
  EXPECT_NE(out.find("x must be below"), std::string::npos) << out;
}

// The root diameter a pinion-type cutter can reach (its tip outside its own base circle): the
// message names the root, the cutter's base circle and the least |d_f|; 0.01 mm beyond that
// limit the cutter's tip lies outside its base circle.
TEST_F(GearTest, CutterTipInsideItsBaseCircleNamesTheRootLimit) {
  tZahnrad g = Ring();
  g.d_f = -116.5;  // a root barely deeper than the tip: the cutter would need a tiny tip circle
  const std::string m = MessageOf([&] { tZahnrad c = g; c.CalcGearData(); });
  ASSERT_NE(m.find("The internal gear with 60 teeth (z = -60): its pinion-type cutter (24 teeth, profile shift x0 = 0.000) "
                   "cannot cut the root diameter d_f = -116.5000 mm: its tip diameter 2 a_0 - d_f = "),
            std::string::npos)
      << m;
  // The cutter's base circle: 24 teeth of module 2 at 20 degrees.
  EXPECT_NE(m.find("would lie inside its base circle d_b0 = " + FloatToStrW(48.0 * std::cos(RadPiFirst(20)), 0, 4) + " mm"),
            std::string::npos)
      << m;
  EXPECT_EQ(m.find("cutter iteration diameter"), std::string::npos) << m;
  const double least = NumberAfter(m, "|d_f| must be greater than ");
  ASSERT_TRUE(std::isfinite(least)) << m;
  tZahnrad deeper = g;
  deeper.d_f = -(least + 0.01);
  EXPECT_EQ(MessageOf([&] { deeper.CalcGearData(); }).find("would lie inside its base circle"), std::string::npos);
}
