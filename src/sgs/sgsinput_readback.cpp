// The read-back of the gear-pair window: the edits the user changed, read into the design.
#include "sgs/sgsinput_internal.h"

using namespace SgsInputDetail;

namespace {

// One edit the read-back reads (an edit without an entry of its own): what its text does.
struct tReadBackEdit {
  std::string edit;
  std::function<void(tSgsDesign&, const std::string&)> take;
};

// A tool name is one word of the ".ste" file: it may be neither empty nor hold a blank. A refusal
// names the field and the typed text (Named).
std::string ToolName(tSgsDesign& s, const std::string& edit, const std::string& text) {
  return Named(s, edit, [&text](tSgsDesign&) {
    const std::string name = Trim(text);
    if (name.empty() || name.find_first_of(" \t") != std::string::npos)
      Refuse<ESgsError>("A tool name must be one word without blanks.");
    return name;
  });
}

// The number typed into a read-back edit; a refusal names the field and the typed text (Named).
double NumberOf(tSgsDesign& s, const std::string& edit) {
  return Named(s, edit, [&edit](tSgsDesign& d) { return Num(d, edit); });
}

int IntOf(tSgsDesign& s, const std::string& edit, const std::string& text) {
  return Named(s, edit, [&text](tSgsDesign&) {
    int v = 0;
    if (!TryStrToInt(Trim(text), v)) Refuse<ESgsError>(kNoInteger);
    return v;
  });
}

const std::vector<tReadBackEdit>& ReadBackTable() {
  static const std::vector<tReadBackEdit> table = [] {
    std::vector<tReadBackEdit> t;
    using tField = double tZahnrad::*;
    for (int i = 0; i < 2; ++i) {
      const std::string n = std::to_string(i + 1);
      auto gear = [i](tSgsDesign& s) -> tZahnrad& { return i == 0 ? s.Gear1 : s.Gear2; };
      auto number = [&](const std::string& edit, tField f) {
        t.push_back({edit, [gear, f, edit](tSgsDesign& s, const std::string&) { gear(s).*f = NumberOf(s, edit); }});
      };
      number("Edit_h_aP0Star" + n, &tZahnrad::h_aP0Star);
      number("Edit_rho_aP0Star" + n, &tZahnrad::rho_aP0Star);
      number("Edit_h_fP0Star" + n, &tZahnrad::h_fP0Star);
      number("Edit_h_FfP0Star" + n, &tZahnrad::h_FfP0Star);
      number("Edit_q0_" + n, &tZahnrad::q);
      number("Edit_h_aP1Star" + n, &tZahnrad::h_aP1Star);
      number("Edit_rho_aP1Star" + n, &tZahnrad::rho_aP1Star);
      number("Edit_h_fP1Star" + n, &tZahnrad::h_fP1Star);
      number("Edit_h_FfP1Star" + n, &tZahnrad::h_FfP1Star);
      number("Edit_s_anStar" + n, &tZahnrad::s_anStar);
      number("Edit_RzH" + n, &tZahnrad::R_zH);
      number("Edit_RzF" + n, &tZahnrad::R_zF);
      number("Edit_RaH" + n, &tZahnrad::R_aH);
      number("Edit_RaF" + n, &tZahnrad::R_aF);
      // The protuberance is shown in mm and kept as a factor of the module; its angle in degrees.
      t.push_back({"Edit_pr_tP0_" + n, [gear, n](tSgsDesign& s, const std::string&) {
                     tZahnrad& g = gear(s);
                     RequireModule(g.m_n);
                     g.pr_tP0Star = NumberOf(s, "Edit_pr_tP0_" + n) / g.m_n;
                   }});
      t.push_back({"Edit_alpha_tprP0_" + n, [gear, n](tSgsDesign& s, const std::string&) {
                     gear(s).alpha_tprP0 = Rad(NumberOf(s, "Edit_alpha_tprP0_" + n));
                   }});
      t.push_back({"Edit_Wkz0_Bez_" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).Wkz0 = ToolName(s, "Edit_Wkz0_Bez_" + n, text);
                   }});
      t.push_back({"Edit_Wkz1_Bez_" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).Wkz1 = ToolName(s, "Edit_Wkz1_Bez_" + n, text);
                   }});
      t.push_back({"Edit_DIN_Q" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).DIN_Q = IntOf(s, "Edit_DIN_Q" + n, text);
                   }});
      t.push_back({"Edit_ISO_Q" + n, [gear, n](tSgsDesign& s, const std::string& text) {
                     gear(s).ISO_Q = IntOf(s, "Edit_ISO_Q" + n, text);
                   }});
      t.push_back({"Edit_ATR_" + n,
                   [gear](tSgsDesign& s, const std::string& text) { gear(s).Abmass_Tol_Reihe = Trim(text); }});
    }
    t.push_back({"Edit_b_mv", [](tSgsDesign& s, const std::string&) { s.b_mv = NumberOf(s, "Edit_b_mv"); }});
    // The user texts are written as the edits hold them.
    for (const char* key : kSteUserTextKeys)
      t.push_back({std::string("Edit_") + key, [](tSgsDesign&, const std::string&) {}});
    return t;
  }();
  return table;
}

}  // namespace

namespace SgsInput {

void ReadBack(tSgsDesign& design) {
  tSgsDesign next = design;
  // The entries of their own, in the order their values build on each other.
  for (const char* edit : {"Edit_alpha_n", "Edit_mn", "Edit_x1", "Edit_x2", "Edit_a", "Edit_beta", "Edit_z1",
                           "Edit_T1", "Edit_T_stat"})
    EditingDone(next, edit);
  for (const auto& [edit, set] : Setters()) EditingDone(next, edit);
  // The tool data, names, qualities and roughness: what they change is rated anew.
  Apply(next, [](tSgsEntry& entry) {
    tSgsDesign& s = entry.design;
    bool taken = false;
    for (const tReadBackEdit& e : ReadBackTable())
      taken |= TakeIfChanged(s.EditTexts, e.edit, [&](const std::string& text) { e.take(s, text); });
    // A typed tool factor below 0 makes a tool that cannot exist.
    if (taken) entry.RequireGears();
  });
  design = std::move(next);
}

const std::vector<std::string>& ReadBackEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v;
    for (const tReadBackEdit& e : ReadBackTable()) v.push_back(e.edit);
    return v;
  }();
  return edits;
}

}  // namespace SgsInput
