#include <gtest/gtest.h>

#include <cmath>

#include "app/numtext.h"
#include "app/stevalues.h"
#include "app/textfile.h"
#include "gearmodel/zahnrad.h"

using tGear = tZahnrad;

namespace {

std::vector<std::string> Lines(const char* text) { return SplitLines(text); }

tGear GearWithModule(double m_n) {
  tGear g;
  g.m_n = m_n;
  return g;
}

const double kDeg10 = 10.0 / 180.0 * 3.141592653589793;

}  // namespace

TEST(SteTools, PairFixture) {
  auto lines = ReadLines(TEST_FIXTURES_DIR "/app/tools_pair.ste");
  tGear g1 = GearWithModule(2.0), g2 = GearWithModule(4.0);
  g2.Wkz1 = "old";
  g2.h_aP1Star = 0.77;
  ReadPreCutTools(lines, g1, g2);
  ReadFinishTools(lines, g1, g2);

  EXPECT_EQ(g1.Wkz0, "Wkz0_1");
  EXPECT_DOUBLE_EQ(g1.h_aP0Star, 1.25);
  EXPECT_DOUBLE_EQ(g1.rho_aP0Star, 0.38);
  EXPECT_DOUBLE_EQ(g1.h_fP0Star, 1.0);
  EXPECT_DOUBLE_EQ(g1.h_FfP0Star, 1.0);
  EXPECT_DOUBLE_EQ(g1.pr_tP0Star, 0.05);   // 0.1 mm / 2 mm
  EXPECT_DOUBLE_EQ(g1.h_prP0Star, 0.25);   // 0.5 mm / 2 mm
  EXPECT_DOUBLE_EQ(g1.alpha_tprP0, kDeg10);

  EXPECT_EQ(g2.Wkz0, "Wkz0_2");
  EXPECT_DOUBLE_EQ(g2.h_aP0Star, 0.65);    // 2.6 mm / 4 mm
  EXPECT_DOUBLE_EQ(g2.rho_aP0Star, 0.125);
  EXPECT_DOUBLE_EQ(g2.h_fP0Star, 0.5);
  EXPECT_EQ(g2.SRz0, 24);
  EXPECT_DOUBLE_EQ(g2.SRx0, 0.15);

  EXPECT_EQ(g1.Wkz1, "Wkz1_1");
  EXPECT_DOUBLE_EQ(g1.h_aP1Star, 1.3);
  EXPECT_DOUBLE_EQ(g1.h_FfP1Star, 0.9);  // "Fussformhoehe" in mm is no finishing key
  EXPECT_EQ(g1.SRz1, 30);
  EXPECT_EQ(g2.Wkz1, "old");             // a finishing name without a section changes nothing
  EXPECT_DOUBLE_EQ(g2.h_aP1Star, 0.77);
}

TEST(SteTools, OneSectionForBothGearsEndsAtALoneDollar) {
  auto lines = Lines(
      "Werkzeug_Vorverz. = WZ1 WZ1\n"
      "$ WZ1\n"
      "KOPFHOEHE = 2.5\n"
      "$Ende\n"                       // not a lone '$': the section goes on
      "PROTUBERANZWINKEL = 10\n"
      "$ Ende\n"
      "Fusshoehenfaktor = 9\n");
  tGear g1 = GearWithModule(2.0), g2 = GearWithModule(5.0);
  ReadPreCutTools(lines, g1, g2);
  EXPECT_EQ(g1.Wkz0, "WZ1");
  EXPECT_EQ(g2.Wkz0, "WZ1");
  EXPECT_DOUBLE_EQ(g1.h_aP0Star, 1.25);
  EXPECT_DOUBLE_EQ(g2.h_aP0Star, 0.5);
  EXPECT_DOUBLE_EQ(g1.alpha_tprP0, kDeg10);
  EXPECT_DOUBLE_EQ(g2.alpha_tprP0, kDeg10);
  EXPECT_EQ(g1.h_fP0Star, 0.0);
}

TEST(SteTools, KeysInAnyCaseLaterValuesWinAndNamesWithoutSection) {
  auto lines = Lines(
      "$ wz_a\n"
      "Kopfhoehenfaktor = 1.0\n"
      "kopfhoehe = 3\n"                 // the later line of the same field wins
      "Fusshoehenfaktor = %\n"          // not given: 0.0
      "SR_Profilverschiebung = 0.2\n"
      "$ Geometriedaten\n"
      "WERKZEUG_VORVERZ. = WZ_A Missing\n"
      "Werkzeug_Fertigverz. = % WZ_A\n"
      "$ WZ_A\n"
      "SR_Zaehnezahl = 17\n"
      "Fusshoehenfaktor = 1.4\n");      // a second header of the name: read too, ends at the end of the text
  tGear g1 = GearWithModule(2.0), g2 = GearWithModule(2.0);
  g2.h_aP0Star = 0.9;
  ReadPreCutTools(lines, g1, g2);
  EXPECT_EQ(g1.Wkz0, "WZ_A");
  EXPECT_DOUBLE_EQ(g1.h_aP0Star, 1.5);
  EXPECT_DOUBLE_EQ(g1.h_fP0Star, 1.4);
  EXPECT_DOUBLE_EQ(g1.SRx0, 0.2);
  EXPECT_EQ(g1.SRz0, 17);
  EXPECT_EQ(g2.Wkz0, "Missing");     // the name is taken even without a section
  EXPECT_DOUBLE_EQ(g2.h_aP0Star, 0.9);

  // Finishing: "%" is a name like any other (it has no section here), the second gear finds WZ_A.
  tGear f1 = GearWithModule(2.0), f2 = GearWithModule(2.0);
  ReadFinishTools(lines, f1, f2);
  EXPECT_EQ(f1.Wkz1, "");
  EXPECT_EQ(f2.Wkz1, "WZ_A");
  EXPECT_DOUBLE_EQ(f2.h_aP1Star, 1.5);
  EXPECT_EQ(f2.SRz1, 17);

  // A value that is no number refuses the tools, at its own line; the gears stay as they were.
  auto damaged = lines;
  damaged[3] = "Fusshoehenfaktor = abc";
  tGear d1 = GearWithModule(2.0), d2 = GearWithModule(2.0);
  try {
    ReadPreCutTools(damaged, d1, d2);
    ADD_FAILURE() << "read";
  } catch (const ESteValueError& e) {
    EXPECT_EQ(e.line, 3u);
    EXPECT_STREQ(e.what(), "\"abc\" is no number");
  }
  EXPECT_EQ(d1.Wkz0, "");
  EXPECT_EQ(d2.Wkz0, "");
}

TEST(SteTools, PlanetaryThreeGears) {
  auto lines = Lines(
      "Werkzeug_Vorverz. = S P R\n"
      "Werkzeug_Fertigverz. = S1 P1 R1\n"
      "$ S\n"
      "Kopfhoehenfaktor = 1.1\n"
      "$ P\n"
      "Kopfhoehenfaktor = 1.2\n"
      "$ R\n"
      "SR_Kopfhoehe = 3.75\n"
      "SR_Zaehnezahl = 24\n"
      "SR_Protuberanzhoehe = 0.3\n"
      "$ R1\n"
      "SR_Kopfhoehenfaktor = 1.4\n"
      "SR_Fussformhoehenfaktor = 0.5\n"  // the cutter's root form, as the writer gives it
      "$ Ende\n");
  tGear sun = GearWithModule(1.5), planet = GearWithModule(1.5), ring = GearWithModule(1.5);
  ReadPreCutToolsPgs(lines, sun, planet, ring);
  ReadFinishToolsPgs(lines, sun, planet, ring);
  EXPECT_DOUBLE_EQ(sun.h_aP0Star, 1.1);
  EXPECT_DOUBLE_EQ(planet.h_aP0Star, 1.2);
  EXPECT_DOUBLE_EQ(ring.h_aP0Star, 2.5);
  EXPECT_DOUBLE_EQ(ring.h_prP0Star, 0.2);
  EXPECT_EQ(ring.SRz0, 24);
  EXPECT_EQ(ring.Wkz0, "R");
  EXPECT_EQ(sun.Wkz1, "");  // no section "$ S1"
  EXPECT_EQ(ring.Wkz1, "R1");
  EXPECT_DOUBLE_EQ(ring.h_aP1Star, 1.4);
  EXPECT_DOUBLE_EQ(ring.h_FfP1Star, 0.5);
}

// A failure anywhere leaves every gear as it was.
TEST(SteTools, FailuresCommitNothing) {
  struct tCase {
    const char* text;
    double m1, m2;
    const char* message;  // substring
  } cases[] = {
      {"Werkzeug_Vorverz. = A B\n$ A\nKopfhoehenfaktor = 2\n$ B\nSR_Zaehnezahl = 2x\n$ Ende\n", 2, 2,
       "\"2x\" is an invalid integer"},
      {"Werkzeug_Vorverz. = A B\n$ A\nKopfhoehenfaktor = 2\n$ B\nSR_Zaehnezahl =\n$ Ende\n", 2, 2,
       "\"\" is an invalid integer"},
      {"Werkzeug_Vorverz. = A B\n$ A\nKopfhoehenfaktor = 2\n$ B\nKopfhoehe = 2.5\n$ Ende\n", 2, 0,
       "KOPFHOEHE"},
      {"Werkzeug_Vorverz. = A B\n$ A\nKopfhoehenfaktor = 2\n$ B\nFusshoehe = 1e300\n$ Ende\n", 2, 1e-300,
       "FUSSHOEHE"},
  };
  for (const auto& c : cases) {
    auto lines = Lines(c.text);
    tGear g1 = GearWithModule(c.m1), g2 = GearWithModule(c.m2);
    g1.Wkz0 = "before1";
    g2.Wkz0 = "before2";
    g1.h_aP0Star = 0.5;
    try {
      ReadPreCutTools(lines, g1, g2);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(g1.Wkz0, "before1");
    EXPECT_EQ(g2.Wkz0, "before2");
    EXPECT_EQ(g1.h_aP0Star, 0.5);
    EXPECT_EQ(g2.h_aP0Star, 0.0);
    EXPECT_EQ(g2.SRz0, 0);
  }
  // A module of 0 does no harm while the tool gives no length.
  auto lines = Lines("Werkzeug_Vorverz. = A\n$ A\nKopfhoehenfaktor = 2\n$ Ende\n");
  tGear g1 = GearWithModule(0), g2 = GearWithModule(0);
  ReadPreCutTools(lines, g1, g2);
  EXPECT_EQ(g1.h_aP0Star, 2.0);
}

// A header is any line whose word 2 is the name; nested and repeated headers read like the
// original rule (each header's body up to the next lone '$').
TEST(SteTools, HeadersAreFoundByWordTwo) {
  auto lines = Lines(
      "Werkzeug_Vorverz. = w\n"
      "$ W\n"
      "Kopfhoehenfaktor = 1\n"
      "Bemerkung w x\n"                 // also a header of "w"
      "Fusshoehenfaktor = 2\n"
      "Kopfhoehenfaktor = 3\n"
      " $ x\n"                          // word 1 is "$": ends the body
      "Kopfhoehenfaktor = 4\n");
  tGear g1 = GearWithModule(1), g2 = GearWithModule(1);
  ReadPreCutTools(lines, g1, g2);
  EXPECT_EQ(g1.Wkz0, "w");
  EXPECT_EQ(g1.h_aP0Star, 3.0);
  EXPECT_EQ(g1.h_fP0Star, 2.0);
}

// Every key of the two tool tables, alone in a section, on a gear of module 2: a factor is taken
// as it stands, a length in mm is divided by the module, the angle is turned into radians.
TEST(SteTools, EveryKeyOfBothTables) {
  struct tRow {
    const char* key;
    double tZahnrad::*field;  // nullptr: the key sets nothing
    double expected;
  };
  const double kDeg3 = 3.0 / 180.0 * 3.141592653589793;
  const tRow preCut[] = {
      {"KOPFHOEHENFAKTOR", &tZahnrad::h_aP0Star, 3.0},
      {"SR_KOPFHOEHENFAKTOR", &tZahnrad::h_aP0Star, 3.0},
      {"KOPFHOEHE", &tZahnrad::h_aP0Star, 1.5},
      {"SR_KOPFHOEHE", &tZahnrad::h_aP0Star, 1.5},
      {"KOPFABRUNDUNGSFAKTOR", &tZahnrad::rho_aP0Star, 3.0},
      {"SR_KOPFABRUNDUNGSFAKTOR", &tZahnrad::rho_aP0Star, 3.0},
      {"KOPFABRUNDUNGSRADIUS", &tZahnrad::rho_aP0Star, 1.5},
      {"SR_KOPFABRUNDUNGSRADIUS", &tZahnrad::rho_aP0Star, 1.5},
      {"FUSSHOEHENFAKTOR", &tZahnrad::h_fP0Star, 3.0},
      {"SR_FUSSHOEHENFAKTOR", &tZahnrad::h_fP0Star, 3.0},
      {"FUSSHOEHE", &tZahnrad::h_fP0Star, 1.5},
      {"SR_FUSSHOEHE", &tZahnrad::h_fP0Star, 1.5},
      {"FUSSFORMHOEHENFAKTOR", &tZahnrad::h_FfP0Star, 3.0},
      {"SR_FUSSFORMHOEHENFAKTOR", &tZahnrad::h_FfP0Star, 3.0},
      {"FUSSFORMHOEHE", &tZahnrad::h_FfP0Star, 1.5},
      {"SR_FUSSFORMHOEHE", &tZahnrad::h_FfP0Star, 1.5},
      {"PROTUBERANZBETRAG_FAKTOR", &tZahnrad::pr_tP0Star, 3.0},
      {"SR_PROTUBERANZBETRAG_FAKTOR", &tZahnrad::pr_tP0Star, 3.0},
      {"PROTUBERANZBETRAG", &tZahnrad::pr_tP0Star, 1.5},
      {"SR_PROTUBERANZBETRAG", &tZahnrad::pr_tP0Star, 1.5},
      {"PROT_HOEHENFAKTOR", &tZahnrad::h_prP0Star, 3.0},
      {"SR_PROT_HOEHENFAKTOR", &tZahnrad::h_prP0Star, 3.0},
      {"PROT_HOEHE", &tZahnrad::h_prP0Star, 1.5},
      {"SR_PROTUBERANZHOEHE", &tZahnrad::h_prP0Star, 1.5},
      {"PROTUBERANZWINKEL", &tZahnrad::alpha_tprP0, kDeg3},
      {"SR_PROTUBERANZWINKEL", nullptr, 0.0},  // no twin
      {"SR_PROFILVERSCHIEBUNG", &tZahnrad::SRx0, 3.0},
  };
  const tRow finish[] = {
      {"KOPFHOEHENFAKTOR", &tZahnrad::h_aP1Star, 3.0},
      {"SR_KOPFHOEHENFAKTOR", &tZahnrad::h_aP1Star, 3.0},
      {"KOPFHOEHE", &tZahnrad::h_aP1Star, 1.5},
      {"SR_KOPFHOEHE", &tZahnrad::h_aP1Star, 1.5},
      {"KOPFABRUNDUNGSFAKTOR", &tZahnrad::rho_aP1Star, 3.0},
      {"SR_KOPFABRUNDUNGSFAKTOR", &tZahnrad::rho_aP1Star, 3.0},
      {"KOPFABRUNDUNGSRADIUS", &tZahnrad::rho_aP1Star, 1.5},
      {"SR_KOPFABRUNDUNGSRADIUS", &tZahnrad::rho_aP1Star, 1.5},
      {"FUSSHOEHENFAKTOR", &tZahnrad::h_fP1Star, 3.0},
      {"SR_FUSSHOEHENFAKTOR", &tZahnrad::h_fP1Star, 3.0},
      {"FUSSHOEHE", &tZahnrad::h_fP1Star, 1.5},
      {"SR_FUSSHOEHE", &tZahnrad::h_fP1Star, 1.5},
      {"FUSSFORMHOEHENFAKTOR", &tZahnrad::h_FfP1Star, 3.0},
      {"SR_FUSSFORMHOEHENFAKTOR", &tZahnrad::h_FfP1Star, 3.0},  // finishing: the factors only
      {"FUSSFORMHOEHE", nullptr, 0.0},
      {"SR_FUSSFORMHOEHE", nullptr, 0.0},
      {"PROTUBERANZBETRAG_FAKTOR", nullptr, 0.0},  // finishing: no protuberance
      {"PROTUBERANZBETRAG", nullptr, 0.0},
      {"PROT_HOEHENFAKTOR", nullptr, 0.0},
      {"PROT_HOEHE", nullptr, 0.0},
      {"PROTUBERANZWINKEL", nullptr, 0.0},
      {"SR_PROFILVERSCHIEBUNG", &tZahnrad::SRx1, 3.0},
  };
  double tZahnrad::*const allFields[] = {
      &tZahnrad::h_aP0Star, &tZahnrad::rho_aP0Star, &tZahnrad::h_fP0Star, &tZahnrad::h_FfP0Star,
      &tZahnrad::pr_tP0Star, &tZahnrad::h_prP0Star, &tZahnrad::alpha_tprP0, &tZahnrad::SRx0,
      &tZahnrad::h_aP1Star, &tZahnrad::rho_aP1Star, &tZahnrad::h_fP1Star, &tZahnrad::h_FfP1Star,
      &tZahnrad::SRx1};
  auto check = [&](const tRow& r, bool pre) {
    std::string text = std::string(pre ? "Werkzeug_Vorverz. = T %\n" : "Werkzeug_Fertigverz. = T %\n") + "$ T\n" +
                       r.key + " = 3\n$ Ende\n";
    tGear g = GearWithModule(2.0), other = GearWithModule(2.0);
    for (auto f : allFields) g.*f = -9.0;
    if (pre)
      ReadPreCutTools(Lines(text.c_str()), g, other);
    else
      ReadFinishTools(Lines(text.c_str()), g, other);
    for (auto f : allFields) {
      double want = f == r.field ? r.expected : -9.0;
      EXPECT_NEAR(g.*f, want, 1e-15) << (pre ? "pre-cutting " : "finishing ") << r.key;
    }
  };
  for (const auto& r : preCut) check(r, true);
  for (const auto& r : finish) check(r, false);

  // The integer key of both tables.
  for (bool pre : {true, false}) {
    std::string text = std::string(pre ? "Werkzeug_Vorverz. = T\n" : "Werkzeug_Fertigverz. = T\n") +
                       "$ T\nSR_ZAEHNEZAHL = 31\n$ Ende\n";
    tGear g = GearWithModule(2.0), other = GearWithModule(2.0);
    if (pre) {
      ReadPreCutTools(Lines(text.c_str()), g, other);
      EXPECT_EQ(g.SRz0, 31);
    } else {
      ReadFinishTools(Lines(text.c_str()), g, other);
      EXPECT_EQ(g.SRz1, 31);
    }
  }
}
