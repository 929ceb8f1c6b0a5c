// The factor groups of the rating, each against values worked out from the standard's formulas
// (a short independent script, not the code), and the rating's own ISO 21771 geometry against the
// gear model's that the summary echoes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/textfile.h"
#include "gearmodel/gearmath.h"
#include "stplus/ratingmap.h"
#include "stplus/rating_steps.h"
#include "stplus/scuffing.h"
#include "stplus/stgeometry.h"

namespace fs = std::filesystem;
using namespace iso6336;

namespace {

tMaterialInput Hard() { return tMaterialInput{}; }  // case-hardened, sigma_Hlim 1500

tMaterialInput Soft(double sigmaHlim) {
  tMaterialInput m;
  m.group = tMaterialGroup::V;
  m.sigma_Hlim = sigmaHlim;
  return m;
}

}  // namespace

// Method C: K_v = 1 + (K1/(K_A F_t/b) + K2) z1 v/100 sqrt(u²/(1+u²)), K_A F_t/b at least 100 N/mm,
// K2 0.0193 spur / 0.0087 helical, interpolated linearly in eps_beta below 1. K1 from two tables:
//  - ISO 6336-1 by ISO accuracy grade 3..12: spur 2.1 3.9 7.5 14.9 26.8 39.1 52.8 76.6 102.6 146.3,
//    helical 1.9 3.5 6.7 13.3 23.9 34.8 47.0 68.2 91.4 130.3;
//  - DIN 3990-1 Table 3.1 by DIN quality 5..12: spur 5.7 9.6 15.3 24.5 34.5 53.6 76.6 122.5,
//    helical 5.1 8.5 13.6 21.8 30.7 47.7 68.2 109.0.
// The first row by hand: z1 v/100 sqrt(u²/(1+u²)) = 17 * 10/100 * sqrt(9/10) = 1.612762; ISO grade 7
// spur K1 = 26.8, so K_v = 1 + (26.8/200 + 0.0193) * 1.612762 = 1 + 0.1533 * 1.612762 = 1.247236.
// The same pair by the DIN table (K1 15.3): 1 + (15.3/200 + 0.0193) * 1.612762 = 1.154503.
TEST(RatingLoadFactors, DynamicFactorMethodCByTableAndGrade) {
  struct {
    tK1Table table;
    int grade;
    double z1, v, u, eps_beta, load, K_v;
  } cases[] = {
      {tK1Table::Iso6336, 7, 17, 10, 3, 0.0, 200, 1.2472363543049445},    // spur, K1 26.8
      {tK1Table::Iso6336, 8, 23, 12, 2.5, 1.2, 350, 1.277089808604815},   // helical, K1 34.8
      {tK1Table::Iso6336, 6, 20, 5, 4, 0.5, 50, 1.1503720875225265},      // interpolated; load taken as 100
      {tK1Table::Iso6336, 2, 20, 5, 4, 0.0, 150, 1.0323057452548396},     // finer than 3: grade 3
      {tK1Table::Iso6336, 14, 20, 5, 4, 1.0, 150, 1.8511706915441761},    // coarser than 12: grade 12
      {tK1Table::Din3990, 7, 17, 10, 3, 0.0, 200, 1.1545025619205067},    // spur, K1 15.3
      {tK1Table::Din3990, 8, 23, 12, 2.5, 1.2, 350, 1.1819076838363491},  // helical, K1 21.8
      {tK1Table::Din3990, 6, 20, 5, 4, 0.5, 50, 1.101379891265187},
      {tK1Table::Din3990, 4, 20, 5, 4, 0.0, 150, 1.0555891652583276},     // finer than 5: quality 5
      {tK1Table::Din3990, 13, 20, 5, 4, 1.0, 150, 1.713410456523539},     // coarser than 12: quality 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table == tK1Table::Iso6336 ? "ISO " : "DIN ") + std::to_string(c.grade));
    EXPECT_NEAR(DynamicFactorMethodC(c.table, c.grade, c.z1, c.v, c.u, c.eps_beta, c.load), c.K_v, 1e-12);
  }
  EXPECT_EQ(DynamicFactorK1(tK1Table::Iso6336, 7, false), 26.8);
  EXPECT_EQ(DynamicFactorK1(tK1Table::Din3990, 7, false), 15.3);
  EXPECT_EQ(DynamicFactorK1(tK1Table::Iso6336, 12, true), 130.3);
  EXPECT_EQ(DynamicFactorK1(tK1Table::Din3990, 12, true), 109.0);
  EXPECT_EQ(DynamicFactorGrade(tK1Table::Iso6336, 1), 3);
  EXPECT_EQ(DynamicFactorGrade(tK1Table::Din3990, 3), 5);
}

// ISO 6336-1 method C for K_Hbeta with the simplified f_sh (no shaft data) and f_ma = f_Hbeta of
// ISO 1328-1: f_Hbeta = (0.07 sqrt(d) + 0.45 sqrt(b) + 4) 2^((Q-5)/2).
TEST(RatingLoadFactors, FaceLoadFactorMethodC) {
  EXPECT_NEAR(HelixSlopeTolerance(60, 30, 7), 14.013938354484573, 1e-12);
  struct {
    const char* name;
    double Fm_b, b, d1;
    std::array<double, 2> d;
    std::array<int, 2> grade;
    bool corrected;
    double c_gamma;
    bool iso2006, runningIn;
    tMaterialInput m1, m2;
    double v;
    double f_sh, f_Hbeta, F_betax, y_beta, F_betay, K_Hbeta;
  } cases[] = {
      {"case-hardened, run in", 300, 30, 60, {60, 180}, {7, 7}, false, 20, true, true, Hard(), Hard(), 8,
       1.7249999999999999, 14.80780011864632, 17.102050118646318, 2.5653075177969478, 14.53674260084937,
       1.4118743736907322},
      {"light load, above 2 (square root)", 20, 40, 50, {50, 150}, {8, 9}, false, 18, true, false, Hard(), Hard(), 3,
       0.29440000000000005, 30.813485216502617, 31.205037216502618, 0.0, 31.205037216502618, 6.909682115788613},
      {"through-hardened, helix corrected, DIN variant", 250, 50, 80, {80, 240}, {7, 8}, true, 19, false, true,
       Soft(700), Soft(650), 12, 2.24609375, 23.380954821013695, 23.679685289763697, 11.241345104591119,
       12.438340185172578, 1.472656927036558},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tFaceLoadMethodC f = FaceLoadFactorMethodC(c.Fm_b, c.b, c.d1, c.d, c.grade, c.corrected, c.c_gamma,
                                                     c.iso2006, c.runningIn, c.m1, c.m2, c.v);
    EXPECT_NEAR(f.f_sh, c.f_sh, 1e-12);
    EXPECT_NEAR(f.f_Hbeta, c.f_Hbeta, 1e-12);
    EXPECT_NEAR(f.F_betax, c.F_betax, 1e-12);
    EXPECT_NEAR(f.y_beta, c.y_beta, 1e-12);
    EXPECT_NEAR(f.F_betay, c.F_betay, 1e-12);
    EXPECT_NEAR(f.K_Hbeta, c.K_Hbeta, 1e-12);
    EXPECT_NE(FaceLoadMethodCText(f).find("ISO 6336-1 method C"), std::string::npos);
  }
}

// A stage rated without K_gamma equals the stage rated with the planet-count table's value.
TEST(RatingLoadFactors, LoadSharingFallbackIsThePlanetTable) {
  tPlanetaryInput st;
  st.sun.z = 20;
  st.planet.z = 31;
  st.ring.z = -82;
  for (tGearInput* g : {&st.sun, &st.planet, &st.ring}) {
    g->b = 30;
    g->s_RStar = 3.5;
  }
  st.ring.tool.z0 = 25;
  st.ring.tool.rho_aP0Star = 0.25;  // a 25-tooth cutter holds at most 0.3728 at h_aP0* 1.25
  st.m_n = 2.5;
  st.a_w = (20 + 31) * 2.5 / 2.0;  // zero shifts: 63.75 mm for both meshes
  st.T_Zmesh = 150;
  st.n_S = 100;
  for (int p : {3, 4, 6}) {
    SCOPED_TRACE(p);
    st.p = p;
    tPlanetaryInput given = st;
    given.zp.K_gamma = PlanetFactor(p);
    given.ph.K_gamma = PlanetFactor(p);
    const tPlanetaryRating a = RatePlanetary(st), b = RatePlanetary(given);
    EXPECT_EQ(a.zp.K_gamma, PlanetFactor(p));
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(a.zp.gear[i].S_H, b.zp.gear[i].S_H);
      EXPECT_EQ(a.ph.gear[i].S_F, b.ph.gear[i].S_F);
    }
  }
}

// ISO/TR 13989: X_mp = (1 + n_p)/2 raises the bulk temperature theta_M = theta_oil + 0.7 X_S X_mp
// theta_fla,int of a member meshing with n_p gears.
TEST(RatingScuffingFactors, MultipleMatingFactorOnTheBulkTemperature) {
  EXPECT_EQ(MultipleMatingFactor(1), 1.0);
  EXPECT_EQ(MultipleMatingFactor(2), 1.5);
  EXPECT_EQ(MultipleMatingFactor(3), 2.0);
  EXPECT_EQ(MultipleMatingFactor(5), 3.0);
  tLubricantInput oil;
  const tPairInput fzg = FzgAInput(9, oil);
  const tMeshGeo m = BuildMeshGeometry(fzg.gear, fzg.m_n, fzg.alpha_n_deg, fzg.beta_deg, fzg.a_w, 0.0);
  tScuffingLoad L;
  L.F_t = 2000.0 * *fzg.T1 / m.g[0].d;
  L.n1 = fzg.n1;
  L.theta_oil = 90.0;
  L.X_S = 1.2;
  L.oil = oil;
  const tScuffingRating one = ScuffingTemperatures(m, L);
  L.X_mp = 2.0;
  const tScuffingRating two = ScuffingTemperatures(m, L);
  EXPECT_NEAR(one.theta_M, 90.0 + 0.7 * 1.2 * one.theta_flaint, 1e-9);
  EXPECT_NEAR(two.theta_M, 90.0 + 0.7 * 1.2 * 2.0 * one.theta_flaint, 1e-9);
  EXPECT_EQ(two.theta_flaint, one.theta_flaint);
  EXPECT_GT(two.theta_int, one.theta_int);
}

// The rating's own ISO 21771 geometry and the gear model behind the summary give the same tip
// clearances, contact ratios, base and working diameters for the shipped samples (external and
// internal meshes), so the two cannot drift apart.
TEST(RatingGeometryAgreement, RatingAndGearModelAgree) {
  const fs::path data = fs::path(TEST_DATA_DIR);
  const auto materials = ParseDataBlocks(ReadLines(data / "STplus.wst"), kMaterialHeader);
  const auto lubricants = ParseDataBlocks(ReadLines(data / "STplusOel.dat"), kLubricantHeader);
  for (const char* name : {"Beispiel.ste", "Planetenstufe.ste"}) {
    SCOPED_TRACE(name);
    tSteInput in = ReadSteInput(ReadLines(data / name));
    const tStageGeometry geo = ComputeGeometry(in);
    std::vector<std::pair<std::array<tGearInput, 2>, const tMeshGeometry*>> meshes;
    double m_n = 0, alpha_n = 0, beta = 0, a = 0;
    std::vector<double> b_mv;
    if (in.planetary) {
      const tPlanetaryInput p = PlanetaryInput(in, geo, materials, lubricants);
      meshes.push_back({{p.sun, p.planet}, &geo.mesh[0]});
      meshes.push_back({{p.planet, p.ring}, &geo.mesh[1]});
      m_n = p.m_n, alpha_n = p.alpha_n_deg, beta = p.beta_deg, a = p.a_w;
      b_mv = {p.zp.b_mv, p.ph.b_mv};
    } else {
      const tPairInput p = PairInput(in, geo, materials, lubricants);
      meshes.push_back({p.gear, &geo.mesh[0]});
      m_n = p.m_n, alpha_n = p.alpha_n_deg, beta = p.beta_deg, a = p.a_w;
      b_mv = {p.mesh.b_mv};
    }
    for (size_t k = 0; k < meshes.size(); ++k) {
      SCOPED_TRACE(k);
      const tMeshGeometry& gm = *meshes[k].second;
      const tMeshGeo rm = BuildMeshGeometry(meshes[k].first, m_n, alpha_n, beta, a, b_mv[k]);
      const std::array<double, 2> c = TipClearances(rm);
      EXPECT_NEAR(c[0], gm.c1, 1e-9);
      EXPECT_NEAR(c[1], gm.c2, 1e-9);
      EXPECT_NEAR(rm.eps_alpha, gm.eps_alpha, 1e-9);
      EXPECT_NEAR(rm.eps_beta, gm.eps_beta, 1e-12);
      EXPECT_NEAR(rm.alpha_wt, gm.alpha_wt, 1e-12);
      EXPECT_NEAR(rm.g[0].d_w, std::fabs(gm.d_w1), 1e-9);
      EXPECT_NEAR(rm.g[1].d_w, std::fabs(gm.d_w2), 1e-9);
      EXPECT_NEAR(rm.g[0].d_b, std::fabs(geo.gear[gm.g1].d_b), 1e-9);
      EXPECT_NEAR(rm.g[1].d_b, std::fabs(geo.gear[gm.g2].d_b), 1e-9);
      EXPECT_NEAR(rm.g[0].d_Nf, std::fabs(gm.d_Nf1), 1e-9);
      EXPECT_NEAR(rm.g[1].d_Nf, std::fabs(gm.d_Nf2), 1e-9);
      EXPECT_GT(c[0], 0.0);
      EXPECT_GT(c[1], 0.0);
    }
  }
}

// The planet-ring mesh of data/Planetenstufe.ste against values worked out by
// tests/stplus/internal_mesh_reference.py from ISO 6336-2 (Z_B of the planet, with the tip form
// circles after the edge break) and ISO 6336-3 method B for the internal gear (substitute rack of
// the cutter's basic rack, virtual root d_fn = d_n + d_f - d with the ring's actual root
// diameter -260.6179 mm).
TEST(RatingInternalMesh, PlanetRingAgainstTheStandard) {
  const fs::path data = fs::path(TEST_DATA_DIR);
  const auto materials = ParseDataBlocks(ReadLines(data / "STplus.wst"), kMaterialHeader);
  const auto lubricants = ParseDataBlocks(ReadLines(data / "STplusOel.dat"), kLubricantHeader);
  tSteInput in = ReadSteInput(ReadLines(data / "Planetenstufe.ste"));
  const tStageGeometry geo = ComputeGeometry(in);
  ASSERT_NEAR(geo.gear[2].d_f, -260.6179, 5e-5);
  const tPlanetaryRating r = RatePlanetary(PlanetaryInput(in, geo, materials, lubricants));
  EXPECT_NEAR(r.ph.eps_alpha, 1.6617873915482417, 2e-5);
  EXPECT_NEAR(r.ph.gear[0].Z_BD, 1.021638721898428, 2e-5);
  EXPECT_EQ(r.ph.gear[1].Z_BD, 1.0);  // Z_D of an internal gear
  EXPECT_NEAR(r.ph.gear[1].Y_F, 1.2371158031843277, 2e-4);
  EXPECT_NEAR(r.ph.gear[1].Y_S, 2.8530339323515888, 2e-4);
}
