// Scuffing calibration, physical properties, load spectra, planetary stage and failures.
#include "stplus/rating.h"
#include "stplus/scuffing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A helical pair with every load factor given, so that only the load changes.
tPairInput HelicalPair() {
  tPairInput in;
  in.m_n = 3.0;
  in.alpha_n_deg = 20.0;
  in.beta_deg = 12.0;
  in.a_w = 97.5;
  in.gear[0].z = 21;
  in.gear[1].z = 42;
  in.gear[0].x = 0.25;
  in.gear[1].x = 0.05582067713553757;  // x1 + x2 from a_w
  for (auto& g : in.gear) {
    g.b = 30.0;
    g.material.group = tMaterialGroup::Eh;
  }
  in.T1 = 300.0;
  in.n1 = 1500.0;
  in.op.K_A = 1.25;
  in.mesh.K_v = 1.05;
  in.mesh.K_Hbeta = 1.3;
  in.mesh.K_Fbeta = 1.25;
  in.mesh.K_Halpha = 1.1;
  in.mesh.K_Falpha = 1.1;
  in.mesh.iso2006 = true;
  return in;
}

tLubricantInput Oil(double nu40, double nu100, int stage) {
  tLubricantInput oil;
  oil.nu40 = nu40;
  oil.nu100 = nu100;
  oil.fzgDamageStage = stage;
  return oil;
}

TEST(RatingScuffing, FzgAGearAtItsDamageStageHasSafetyOne) {
  const tLubricantInput oils[] = {Oil(100, 11.2, 7), Oil(220, 19.0, 9), Oil(320, 24.0, 12), Oil(68, 8.7, 5)};
  for (const tLubricantInput& oil : oils) {
    const int stage = oil.fzgDamageStage;
    const tPairRating at = RatePair(iso6336::FzgAInput(stage, oil));
    EXPECT_NEAR(at.scuffing.S_SL, 1.0, 0.02) << "stage " << stage;
    EXPECT_NEAR(at.scuffing.S_B, 1.0, 0.02) << "stage " << stage;
    // One stage lower is safe, one stage higher fails.
    const tPairRating below = RatePair(iso6336::FzgAInput(stage - 1, oil));
    EXPECT_GT(below.scuffing.S_SL, 1.02);
    EXPECT_GT(below.scuffing.S_B, 1.02);
    if (stage < 12) {
      const tPairRating above = RatePair(iso6336::FzgAInput(stage + 1, oil));
      EXPECT_LT(above.scuffing.S_SL, 0.98);
      EXPECT_LT(above.scuffing.S_B, 0.98);
    }
  }
}

TEST(RatingScuffing, TemperaturesAreConsistent) {
  tPairInput in = HelicalPair();
  in.op.lubricant = Oil(220, 19, 10);
  in.op.theta_oil = 80.0;
  const tPairRating r = RatePair(in);
  const tScuffingRating& s = r.scuffing;
  EXPECT_GT(s.mu_mC, 0.01);
  EXPECT_LT(s.mu_mC, 0.2);
  EXPECT_NEAR(s.theta_M, 80.0 + 0.7 * s.theta_flaint, 1e-9);
  EXPECT_NEAR(s.theta_int, s.theta_M + 1.5 * s.theta_flaint, 1e-9);
  EXPECT_NEAR(s.S_SL, s.theta_intS / s.theta_int, 1e-12);
  EXPECT_GE(s.theta_flamax, s.theta_flaint);
  EXPECT_EQ(s.fzgStage, 10);
  // A better oil (higher damage stage) gives a higher safety.
  in.op.lubricant.fzgDamageStage = 12;
  EXPECT_GT(RatePair(in).scuffing.S_SL, s.S_SL);
  // The second rating by ISO/TR 13989 with a larger K_A is lower.
  in.mesh.tr13989 = tScuffingFactors{2.0, std::nullopt, std::nullopt};
  const tPairRating t = RatePair(in);
  ASSERT_TRUE(t.scuffing13989.has_value());
  EXPECT_LT(t.scuffing13989->S_SL, t.scuffing.S_SL);
}

TEST(RatingEfficiency, LossDegreeMatchesClosedFormAndPowerBalance) {
  tPairInput in = HelicalPair();
  const tPairRating r = RatePair(in);
  const double u = 2.0;
  const double HV = 3.14159265358979 * (u + 1) / (21 * u * std::cos(r.beta_b_deg * 3.14159265358979 / 180)) *
                    (1 - r.eps_alpha + r.eps_1 * r.eps_1 + r.eps_2 * r.eps_2);
  ASSERT_GT(r.eps_alpha, 1.0);
  ASSERT_LT(r.eps_1, 1.0);
  ASSERT_LT(r.eps_2, 1.0);
  EXPECT_NEAR(r.efficiency.H_V, HV, HV * 2e-3);
  EXPECT_NEAR(r.efficiency.P_mesh, 300.0 * 1500.0 * 2 * 3.14159265358979 / 60000.0, 1e-9);
  EXPECT_NEAR(r.efficiency.P_V, (1 - r.efficiency.eta) * r.efficiency.P_mesh, 1e-12);
  EXPECT_GT(r.efficiency.eta, 0.98);
  EXPECT_LT(r.efficiency.eta, 1.0);
}

TEST(RatingProperties, SafetiesScaleWithTorque) {
  tPairInput in = HelicalPair();
  in.N_L = {1e10, 1e10};  // life factors independent of the load
  const tPairRating a = RatePair(in);
  for (double k : {0.5, 2.0, 3.0}) {
    tPairInput s = in;
    s.T1 = 300.0 * k;
    const tPairRating b = RatePair(s);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(b.gear[i].S_H, a.gear[i].S_H / std::sqrt(k), 1e-9 * a.gear[i].S_H);
      EXPECT_NEAR(b.gear[i].S_F, a.gear[i].S_F / k, 1e-9 * a.gear[i].S_F);
    }
  }
}

TEST(RatingProperties, LargerFaceLoadFactorLowersFlankSafety) {
  tPairInput in = HelicalPair();
  const tPairRating a = RatePair(in);
  in.mesh.K_Hbeta = 1.6;
  const tPairRating b = RatePair(in);
  for (int i = 0; i < 2; ++i) {
    EXPECT_LT(b.gear[i].S_H, a.gear[i].S_H);
    EXPECT_NEAR(b.gear[i].S_H, a.gear[i].S_H * std::sqrt(1.3 / 1.6), 1e-9);
  }
}

TEST(RatingProperties, ComputedFactorsAreSensible) {
  tPairInput in = HelicalPair();
  in.mesh.K_v.reset();
  in.mesh.K_Hbeta.reset();
  in.mesh.K_Fbeta.reset();
  in.mesh.K_Halpha.reset();
  in.mesh.K_Falpha.reset();
  in.gear[0].Y_X.reset();
  const tPairRating r = RatePair(in);
  EXPECT_TRUE(r.K_vComputed && r.K_HbetaComputed && r.K_FbetaComputed && r.K_HalphaComputed && r.K_FalphaComputed);
  EXPECT_GT(r.K_v, 1.0);
  EXPECT_LT(r.K_v, 1.5);
  EXPECT_GE(r.K_Hbeta, 1.05);
  EXPECT_LE(r.K_Fbeta, r.K_Hbeta);
  EXPECT_GE(r.K_Halpha, 1.0);
  EXPECT_GT(r.c_gamma, 10.0);
  EXPECT_LT(r.c_gamma, 25.0);
  EXPECT_EQ(r.gear[0].Y_X, 1.0);  // m_n <= 5
}

// Running-in allowance y_alpha of the transverse load factor by material group (mean of the gears).
TEST(RatingProperties, RunningInAllowanceByMaterial) {
  struct tCase {
    tMaterialGroup group;
    double sigma_Hlim;
    double share;  // y_alpha / f_pb
  };
  const tCase cases[] = {{tMaterialGroup::Eh, 1500.0, 0.075}, {tMaterialGroup::GG, 350.0, 0.275},
                         {tMaterialGroup::V, 700.0, 160.0 / 700.0}};
  for (const tCase& c : cases) {
    tPairInput in = HelicalPair();
    in.mesh.runningIn = true;
    for (auto& g : in.gear) {
      g.material.group = c.group;
      g.material.sigma_Hlim = c.sigma_Hlim;
    }
    const tPairRating r = RatePair(in);
    ASSERT_GT(r.f_pb, 0.0);
    EXPECT_NEAR(r.y_alpha / r.f_pb, c.share, 1e-12) << MaterialGroupName(c.group);
  }
}

TEST(RatingSpectrum, OneStepEqualsNominalAndHeavierStepsLowerSafety) {
  tPairInput in = HelicalPair();
  in.op.L_h = 2.0;  // 180000 pinion cycles: on the sloped part of both S-N curves
  const tPairRating nominal = RatePair(in);
  in.op.spectrum = {{1.0, 1.0, 1.0}};
  const tPairRating one = RatePair(in);
  EXPECT_TRUE(one.spectrumUsed);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(one.gear[i].S_H, nominal.gear[i].S_H, 1e-6);
    EXPECT_NEAR(one.gear[i].S_F, nominal.gear[i].S_F, 1e-6);
  }
  // Two equal halves of the same load are the same as one step.
  in.op.spectrum = {{1.0, 1.0, 0.5}, {1.0, 1.0, 0.5}};
  EXPECT_NEAR(RatePair(in).gear[0].S_F, nominal.gear[0].S_F, 1e-6);
  // 10 % of the cycles at 1.5 times the torque.
  in.op.spectrum = {{1.0, 1.0, 0.9}, {1.5, 1.0, 0.1}};
  const tPairRating heavy = RatePair(in);
  for (int i = 0; i < 2; ++i) {
    EXPECT_LT(heavy.gear[i].S_F, nominal.gear[i].S_F);
    EXPECT_GT(heavy.gear[i].S_F, nominal.gear[i].S_F / 1.5);
    EXPECT_LT(heavy.gear[i].S_H, nominal.gear[i].S_H);
  }
  // Hand calculation of the root of the pinion: Y_NT = (3e6/N)^e on 1e3..3e6 (Eh).
  // D = sum n_j / N_j with N_j = 3e6 * (r_j k)^(-1/e); D = 1 at k = S_F.
  {
    const double e = 0.115;
    const double N = 60.0 * 2.0 * 1500.0;
    const double r1 = nominal.gear[0].sigma_F / (nominal.gear[0].sigma_FG / nominal.gear[0].Y_NT);
    const double n1 = 0.9 * N, n2 = 0.1 * N;
    // sum n_j (r_j k)^(1/e) / 3e6 = 1
    const double s = n1 * std::pow(r1, 1 / e) + n2 * std::pow(1.5 * r1, 1 / e);
    const double k = std::pow(3e6 / s, e);
    EXPECT_NEAR(heavy.gear[0].S_F, k, k * 1e-6);
  }
}

tPlanetaryInput Stage(int p) {
  tPlanetaryInput in;
  in.sun.z = 20;
  in.planet.z = 31;
  in.ring.z = -82;
  in.m_n = 2.5;
  in.alpha_n_deg = 20.0;
  in.beta_deg = 0.0;
  in.a_w = 64.0;
  in.sun.x = 0.3;
  in.planet.x = 0.1;
  in.ring.x = 0.3;  // x_H = x_P + sum, sum from a_w (checked by the geometry)
  for (tGearInput* g : {&in.sun, &in.planet, &in.ring}) {
    g->b = 30.0;
    g->material.group = tMaterialGroup::Eh;
  }
  in.ring.material.group = tMaterialGroup::NT;
  in.ring.material.sigma_Hlim = 1250;
  in.ring.material.sigma_FE = 840;
  in.ring.material.R_p02 = 800;
  in.ring.s_RStar = 3.0;
  in.p = p;
  in.T_Zmesh = 150.0;
  in.n_S = 100.0;
  for (tMeshOptions* o : {&in.zp, &in.ph}) {
    o->K_v = 1.05;
    o->K_Hbeta = 1.2;
    o->K_Fbeta = 1.15;
    o->K_Halpha = 1.0;
    o->K_Falpha = 1.0;
  }
  in.op.K_A = 1.25;
  return in;
}

TEST(RatingPlanetary, RelativeSpeedsAndLoadSharing) {
  const tPlanetaryRating r = RatePlanetary(Stage(4));
  EXPECT_NEAR(r.n_Z, 100.0 * (1.0 + 82.0 / 20.0), 1e-9);
  EXPECT_NEAR(r.n_Zrel, 410.0, 1e-9);
  EXPECT_NEAR(r.n_P - 100.0, -410.0 * 20.0 / 31.0, 1e-9);
  EXPECT_NEAR(r.n_Hrel, -100.0, 1e-9);
  EXPECT_NEAR(r.zp.K_gamma, 1.1, 1e-12);  // four planets: the system's planet-count table
  EXPECT_NEAR(r.ph.F_t, r.zp.F_t, 1e-9);    // same tangential force in both meshes
  EXPECT_NEAR(r.zp.gear[0].N_L, 60.0 * 20000.0 * 410.0 * 4, 1e-3);
  EXPECT_NEAR(r.ph.gear[1].N_L, 60.0 * 20000.0 * 100.0 * 4, 1e-3);
  EXPECT_LT(r.ph.u, 0.0);
  EXPECT_LT(r.ph.gear[1].d_a, 0.0);
  EXPECT_EQ(r.ph.gear[1].Z_BD, 1.0);
  EXPECT_NEAR(r.zp.efficiency.P_mesh, 4 * 150.0 * 410.0 * 2 * 3.14159265358979 / 60000.0, 1e-9);
  EXPECT_GT(r.eta, 0.97);
  EXPECT_LT(r.eta, 1.0);
  // Internal mesh: less sliding loss than the external one.
  EXPECT_LT(r.ph.efficiency.H_V, r.zp.efficiency.H_V);
  // Given load-sharing factor wins.
  tPlanetaryInput s = Stage(4);
  s.zp.K_gamma = 1.1;
  EXPECT_NEAR(RatePlanetary(s).zp.K_gamma, 1.1, 1e-12);
}

TEST(RatingPlanetary, OnePlanetRatesTheSunPlanetMeshLikeThePair) {
  const tPlanetaryInput st = Stage(1);
  const tPlanetaryRating r = RatePlanetary(st);
  tPairInput pair;
  pair.gear = {st.sun, st.planet};
  pair.m_n = st.m_n;
  pair.alpha_n_deg = st.alpha_n_deg;
  pair.beta_deg = st.beta_deg;
  pair.a_w = st.a_w;
  pair.T1 = st.T_Zmesh;
  pair.n1 = 410.0;
  pair.mesh = st.zp;
  pair.mesh.X_mp = 1.5;  // the planet meshes with two gears (ISO/TR 13989: X_mp = (1 + 2)/2)
  pair.op = st.op;
  const tPairRating p = RatePair(pair);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(r.zp.gear[i].S_H, p.gear[i].S_H, 1e-9);
    EXPECT_NEAR(r.zp.gear[i].S_F, p.gear[i].S_F, 1e-9);
    EXPECT_NEAR(r.zp.gear[i].sigma_H, p.gear[i].sigma_H, 1e-9);
  }
  EXPECT_NEAR(r.zp.scuffing.S_SL, p.scuffing.S_SL, 1e-12);
  EXPECT_NEAR(r.zp.scuffing.X_mp, 1.5, 1e-12);
  EXPECT_NEAR(r.zp.efficiency.P_V, p.efficiency.P_V, 1e-12);
  // As a lone pair (X_mp = 1) the mesh runs cooler and scores higher.
  pair.mesh.X_mp = 1.0;
  EXPECT_GT(RatePair(pair).scuffing.S_SL, r.zp.scuffing.S_SL);
}

TEST(RatingPlanetary, RingGearRimModel) {
  const tPlanetaryRating r = RatePlanetary(Stage(3));
  const tRingGearRating& g = r.ring;
  EXPECT_NEAR(g.s_R, 7.5, 1e-12);
  // Thin ring under three equal radial loads: M = F R/2 (1/a - cot a), a = pi/3.
  const double a = 3.14159265358979 / 3.0;
  EXPECT_NEAR(g.M_load / (g.F_r * g.R), 0.5 * (1 / a - 1 / std::tan(a)), 1e-12);
  EXPECT_NEAR(g.M_mid / (g.F_r * g.R), 0.5 * (1 / a - 1 / std::sin(a)), 1e-12);
  EXPECT_NEAR(g.S_FstV, std::min({g.S_FstVb, g.S_FstViE, g.S_FstVaE}), 1e-12);
  EXPECT_LT(g.S_F2737, r.ph.gear[1].S_F);  // the rim bending adds to the root stress
  for (double s : {g.S_F2737, g.S_FstA, g.S_FstVb, g.S_FstViE, g.S_FstVaE}) EXPECT_GT(s, 0.5);
}

TEST(RatingRimModel, TwoPlanetsGiveTextbookMoments) {
  tPlanetaryInput st = Stage(2);
  const tPlanetaryRating r = RatePlanetary(st);
  EXPECT_NEAR(r.ring.M_load / (r.ring.F_r * r.ring.R), 0.31831, 1e-5);
  EXPECT_NEAR(r.ring.M_mid / (r.ring.F_r * r.ring.R), -0.18169, 1e-5);
}

TEST(RatingFailures, UnratableInputThrowsAClearError) {
  struct tCase {
    const char* what;
    void (*change)(tPairInput&);
  } cases[] = {
      {"centre distance too large", [](tPairInput& in) { in.a_w = 400.0; }},
      {"no tooth number", [](tPairInput& in) { in.gear[1].z = 0; }},
      {"internal pinion", [](tPairInput& in) { in.gear[0].z = -21; }},
      {"zero speed", [](tPairInput& in) { in.n1 = 0.0; }},
      {"no torque", [](tPairInput& in) { in.T1.reset(); }},
      {"negative width", [](tPairInput& in) { in.gear[0].b = -1.0; }},
      {"widths do not overlap", [](tPairInput& in) { in.mesh.b_mv = 40.0; }},
      {"no module", [](tPairInput& in) { in.m_n = 0.0; }},
      {"bad viscosity", [](tPairInput& in) { in.op.lubricant.nu100 = 500.0; }},
      {"tip inside base circle", [](tPairInput& in) { in.gear[0].d_a = 40.0; }},
      {"no material limit", [](tPairInput& in) { in.gear[0].material.sigma_Hlim = 0.0; }},
      {"negative spectrum share", [](tPairInput& in) { in.op.spectrum = {{1.0, 1.0, -1.0}}; }},
  };
  for (const tCase& c : cases) {
    tPairInput in = HelicalPair();
    c.change(in);
    EXPECT_THROW(RatePair(in), ERatingError) << c.what;
  }
  tPlanetaryInput st = Stage(3);
  st.n_S = 0.0;
  st.n_Z = 0.0;
  EXPECT_THROW(RatePlanetary(st), ERatingError);
  st = Stage(0);
  EXPECT_THROW(RatePlanetary(st), ERatingError);
}

TEST(RatingGeometryHelpers, ProfileShiftSumRootDiameterAndSplit) {
  // DIN example: x1 + x2 = 0.65 at a_w 248.50684.
  EXPECT_NEAR(ProfileShiftSum(19, 104, 4.0, 20.0, 0.0, 248.50684335517096), 0.65, 1e-9);
  tGearInput g;
  g.z = 19;
  g.x = 0.5;
  g.tool.h_aP0Star = 1.25;
  EXPECT_NEAR(RootDiameter(g, 4.0, 20.0, 0.0), 70.0, 1e-12);
  g.q = 0.1;  // finishing allowance: x_E0 = x + q/(m sin a)
  EXPECT_NEAR(RootDiameter(g, 4.0, 20.0, 0.0), 70.0 + 2 * 0.1 / std::sin(20 * 3.14159265358979 / 180), 1e-9);
  tGearInput ring;
  ring.z = -82;
  ring.x = 0.0;
  ring.tool.h_aP0Star = 1.25;
  EXPECT_NEAR(RootDiameter(ring, 2.5, 20.0, 0.0), -(205.0 + 2 * 2.5 * 1.25), 1e-9);
  // Pinion-type cutter with x0 = 0 cutting a ring with x = 0: a0 = (82 - z0) m/2, d_f = 2 a0 + d_a0.
  ring.tool.z0 = 25;
  EXPECT_NEAR(RootDiameter(ring, 2.5, 20.0, 0.0), -((82 - 25) * 2.5 + 25 * 2.5 + 2 * 2.5 * 1.25), 1e-9);

  tPairInput in = HelicalPair();
  const double sum = ProfileShiftSum(21, 42, 3.0, 20.0, 12.0, 97.5);
  SplitProfileShift(in, 7);
  EXPECT_NEAR(in.gear[0].x, sum / 2, 1e-12);
  EXPECT_NEAR(in.gear[0].x + in.gear[1].x, sum, 1e-12);
  for (int mode : {2, 3, 4, 5, 6}) {
    tPairInput t = HelicalPair();
    t.gear[0].d_a.reset();
    t.gear[1].d_a.reset();
    SplitProfileShift(t, mode);
    EXPECT_NEAR(t.gear[0].x + t.gear[1].x, sum, 1e-12) << mode;
    if (mode == 4) {
      const tPairRating r = RatePair(t);
      EXPECT_NEAR(r.gear[0].Y_F * r.gear[0].Y_S, r.gear[1].Y_F * r.gear[1].Y_S, 1e-6);
    }
    if (mode == 5) {
      const tPairRating r = RatePair(t);
      EXPECT_NEAR(r.eps_1, r.eps_2, 1e-6);
    }
  }
}

}  // namespace
