#include "gearmodel/gearwatch.h"

#include "app/numtext.h"
#include "gearmodel/zahnrad.h"

void AddGearWatchedValues(tWatchedValues& values, const tZahnrad& g, const std::string& gear,
                          const tGearWatchEdits& edits) {
  auto add = [&](const std::string& what, const std::string& edit, double v, const char* unit,
                 std::string reason = {}) {
    values.push_back({gear + ": " + what, {edit}, v, 4, unit, std::move(reason), tWatchedValue::tKind::Value});
  };
  add("profile shift", edits.x, g.x, "");
  add("tip diameter", edits.d_a, g.d_a, "mm",
      g.TipReduced() ? "tip reduced: the top land must reach s_an* m_n = " + NumberForMessage(g.s_anStar * g.m_n, 4) +
                           " mm"
                     : std::string());
  add("root diameter", edits.d_f, g.d_f, "mm");
  add("root radius factor", edits.rho_fP, g.rho_fPStar, "");
  // The tools' factors as the tooling page labels them.
  struct tTool {
    const char* tool;
    const char* label;
    const char* edit;
    double tZahnrad::*member;
  };
  static const tTool tools[] = {
      {"pre toothing tool", "Wkz.-Kopfhöhenfaktor", "Edit_h_aP0Star", &tZahnrad::h_aP0Star},
      {"pre toothing tool", "Wkz.-Kopfradiusfaktor", "Edit_rho_aP0Star", &tZahnrad::rho_aP0Star},
      {"pre toothing tool", "Wkz.-Fußhöhenfaktor", "Edit_h_fP0Star", &tZahnrad::h_fP0Star},
      {"pre toothing tool", "Wkz.-Fußformhöhenfaktor", "Edit_h_FfP0Star", &tZahnrad::h_FfP0Star},
      {"final toothing tool", "Wkz.-Kopfhöhenfaktor", "Edit_h_aP1Star", &tZahnrad::h_aP1Star},
      {"final toothing tool", "Wkz.-Kopfradiusfaktor", "Edit_rho_aP1Star", &tZahnrad::rho_aP1Star},
      {"final toothing tool", "Wkz.-Fußhöhenfaktor", "Edit_h_fP1Star", &tZahnrad::h_fP1Star},
      {"final toothing tool", "Wkz.-Fußformhöhenfaktor", "Edit_h_FfP1Star", &tZahnrad::h_FfP1Star},
  };
  for (const tTool& t : tools)
    add(std::string(t.tool) + " " + t.label, t.edit + edits.toolSuffix, g.*t.member, "");
}
