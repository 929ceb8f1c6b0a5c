#include "pgs/pgstrace.h"

#include <initializer_list>

#include "app/numtext.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"

namespace {

// The label: the name right-aligned in 19 characters, then " = " (with one more blank for the
// labels that ask for it).
std::string Label(const std::string& name, bool extraBlank = false) {
  std::string l = name.size() < 19 ? std::string(19 - name.size(), ' ') + name : name;
  return l + (extraBlank ? " =  " : " = ");
}

// Values joined by the given numbers of blanks.
std::string Join(const std::vector<std::string>& values, std::initializer_list<int> seps) {
  std::string s;
  auto sep = seps.begin();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      const int n = sep != seps.end() ? *sep++ : 1;
      s += std::string(n, ' ');
    }
    s += values[i];
  }
  return s;
}

std::string F(double v, int w, int d) { return FloatToStrW(v, w, d); }

}  // namespace

std::vector<std::string> PgsTraceReport(const tPgsDesign& s) {
  const tZahnrad* g[3] = {&s.Sun, &s.Planet, &s.Ring};
  auto three = [&](double tZahnrad::*m, int w, int d, double factor = 1.0) {
    return std::vector<std::string>{F(g[0]->*m * factor, w, d), F(g[1]->*m * factor, w, d), F(g[2]->*m * factor, w, d)};
  };
  // Angles in degrees: the sun 15:8, planet and ring gear 18:8.
  auto angles = [&](double tZahnrad::*m) {
    return std::vector<std::string>{F(Deg(g[0]->*m), 15, 8), F(Deg(g[1]->*m), 18, 8), F(Deg(g[2]->*m), 18, 8)};
  };
  auto texts = [&](std::string tZahnrad::*m) {
    return std::vector<std::string>{g[0]->*m, g[1]->*m, g[2]->*m};
  };
  std::string rule;
  for (int i = 0; i < 40; ++i) rule += " -";

  std::vector<std::string> L;
  L.push_back("");
  L.push_back(rule);
  L.push_back("");
  L.push_back(" --- TPGS.WriteValuesInInfoForm ---");
  L.push_back("");
  L.push_back(" --- Radsatzdaten: ");
  L.push_back(Label("T_Z") + F(s.T_Z, 15, 4));
  L.push_back(Label("K_Star") + F(s.KStar, 15, 4));
  L.push_back(Label("bd1") + F(s.bd1, 15, 8));
  L.push_back("");
  L.push_back(Label("p") + std::to_string(s.p));
  L.push_back(Label("K_gammaZP K_gammaPH") + Join({F(s.K_gammaZP, 15, 4), F(s.K_gammaPH, 15, 4)}, {3}));
  L.push_back("");
  L.push_back(" --- Daten von Sonne, Planet und Hohlrad: ");
  L.push_back(Label("z") +
              Join({std::to_string(s.Sun.z), std::to_string(s.Planet.z), std::to_string(s.Ring.z)}, {12, 12}));
  L.push_back(Label("a") + F(s.a, 15, 4));
  L.push_back(Label("b") + Join(three(&tZahnrad::b, 15, 8), {3, 3}));
  L.push_back(Label("b_sbStar") + Join(three(&tZahnrad::b_sbStar, 15, 8), {3, 3}));
  L.push_back(Label("alpha_n") + Join(angles(&tZahnrad::alpha_n), {3, 3}));
  L.push_back(Label("alpha_t") + Join(angles(&tZahnrad::alpha_t), {3, 3}));
  L.push_back(Label("alpha_a") + Join(angles(&tZahnrad::alpha_a), {3, 3}));
  L.push_back(Label("beta") + Join(three(&tZahnrad::beta, 15, 8, 180 / kPi), {3, 3}));
  L.push_back(Label("beta_b") + Join(three(&tZahnrad::beta_b, 15, 8, 180 / kPi), {3, 3}));
  L.push_back("");
  L.push_back(Label("x", true) + Join(three(&tZahnrad::x, 15, 8), {4, 4}));
  L.push_back(Label("m_n", true) + Join(three(&tZahnrad::m_n, 15, 8), {4, 4}));
  L.push_back(Label("m_t", true) + Join(three(&tZahnrad::m_t, 15, 8), {4, 4}));
  L.push_back("");
  L.push_back(Label("h_K", true) + Join(three(&tZahnrad::h_K, 15, 8), {4, 4}));
  L.push_back(Label("b_K", true) + Join(three(&tZahnrad::b_K, 15, 8), {4, 4}));
  L.push_back("");
  const std::pair<const char*, double tZahnrad::*> diameters[] = {
      {"d", &tZahnrad::d},     {"d_a", &tZahnrad::d_a},   {"d_f", &tZahnrad::d_f},
      {"d_b", &tZahnrad::d_b}, {"d_bn", &tZahnrad::d_bn}, {"d_n", &tZahnrad::d_n}};
  for (const auto& [name, m] : diameters) L.push_back(Label(name) + Join(three(m, 15, 8), {3, 2}));
  L.push_back("");
  const std::pair<const char*, double tZahnrad::*> thicknesses[] = {
      {"s_a", &tZahnrad::s_a},           {"s_t", &tZahnrad::s_t},         {"s_an", &tZahnrad::s_an},
      {"s_anStar", &tZahnrad::s_anStar}, {"s_naBez", &tZahnrad::s_naBez}, {"s_rStar", &tZahnrad::s_rStar}};
  for (const auto& [name, m] : thicknesses) L.push_back(Label(name) + Join(three(m, 15, 8), {3, 2}));
  L.push_back("");
  L.push_back(Label("cStar") +
              Join({F(s.cStarZ, 15, 8), F(s.cStarPZ, 15, 8), F(s.cStarPH, 15, 8), F(s.cStarH, 15, 8)}, {3, 3, 3}));
  L.push_back(Label("k") + Join(three(&tZahnrad::k, 15, 8), {3, 2}));
  L.push_back("");
  const std::pair<const char*, double tZahnrad::*> surface[] = {{"q", &tZahnrad::q},
                                                                {"R_zH", &tZahnrad::R_zH},
                                                                {"R_zF", &tZahnrad::R_zF},
                                                                {"R_aH", &tZahnrad::R_aH},
                                                                {"R_aF", &tZahnrad::R_aF}};
  for (const auto& [name, m] : surface) L.push_back(Label(name) + Join(three(m, 15, 8), {3, 2}));
  L.push_back("");
  L.push_back(Label("Wkz0") + Join(texts(&tZahnrad::Wkz0), {1, 1}));
  const std::pair<const char*, double tZahnrad::*> tool0[] = {
      {"h_aP0Star", &tZahnrad::h_aP0Star},   {"rho_aP0Star", &tZahnrad::rho_aP0Star},
      {"h_fP0Star", &tZahnrad::h_fP0Star},   {"h_FfP0Star", &tZahnrad::h_FfP0Star},
      {"h_prP0Star", &tZahnrad::h_prP0Star}, {"alpha_tprP0", &tZahnrad::alpha_tprP0},
      {"pr_tP0Star", &tZahnrad::pr_tP0Star}};
  for (const auto& [name, m] : tool0) L.push_back(Label(name) + Join(three(m, 15, 8), {3, 2}));
  L.push_back(Label("Wkz1") + Join(texts(&tZahnrad::Wkz1), {1, 1}));
  const std::pair<const char*, double tZahnrad::*> tool1[] = {{"h_aP1Star", &tZahnrad::h_aP1Star},
                                                              {"rho_aP1Star", &tZahnrad::rho_aP1Star},
                                                              {"h_fP1Star", &tZahnrad::h_fP1Star}};
  for (const auto& [name, m] : tool1) L.push_back(Label(name) + Join(three(m, 15, 8), {3, 2}));
  L.push_back(" ");
  L.push_back(Label("DIN_Q") +
              Join({std::to_string(s.Sun.DIN_Q), std::to_string(s.Planet.DIN_Q), std::to_string(s.Ring.DIN_Q)}, {1, 1}));
  L.push_back(Label("Werkstoff") + Join(texts(&tZahnrad::Werkstoff), {1, 1}));
  L.push_back(Label("Nachbehandlung") + Join(texts(&tZahnrad::Nachbehandlung), {1, 1}));
  L.push_back(Label("Breiten_korrigiert") + Join({s.Breiten_korrigiertZP, s.Breiten_korrigiertPH}, {1}));
  L.push_back(Label("Flanken_geschnitten") + Join({s.Flanken_geschnittenZP, s.Flanken_geschnittenPH}, {1}));
  L.push_back(Label("Gruebchen_Zulaessig") + Join(texts(&tZahnrad::Gruebchen_Zulaessig), {1, 1}));
  L.push_back(Label("Y_A") + Join({F(s.Y_AZ, 15, 8), F(s.Y_AP, 15, 8), F(s.Y_AH, 15, 8)}, {3, 2}));
  L.push_back(Label("L_h") + Join({F(s.L_h, 15, 8), F(s.L_h, 15, 8), F(s.L_h, 15, 8)}, {3, 2}));
  L.push_back("");
  L.push_back(rule);
  L.push_back("");
  return L;
}
