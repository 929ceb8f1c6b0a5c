#include "spgs/spgsinput.h"

#include <functional>
#include <map>

#include "app/numtext.h"
#include "spgs/spgsdesign.h"

namespace {

const char* const kGearSuffix[4] = {"Z", "PZ", "PH", "H"};

using tNumberEntry = std::function<void(tEntry<tSpgsDesign>&, double)>;

// The safety factors no longer belong to the design.
void ClearResults(tEntryResult& result) {
  for (const char* e : kSpgsResultEdits) result.Texts.emplace_back(e, "");
}

// Every value the design shows, after an entry that changed more than its own edit.
void ShowAll(tEntry<tSpgsDesign>& entry) { entry.result.Texts = entry.design.ShowDataTexts(); }

const std::map<std::string, tNumberEntry>& NumberEntries() {
  static const std::map<std::string, tNumberEntry> entries = [] {
    std::map<std::string, tNumberEntry> m;
    m["Edit_alphanZ"] = [](auto& e, double v) { e.design.SetPressureAngle(0, v); };
    m["Edit_alphanH"] = [](auto& e, double v) { e.design.SetPressureAngle(1, v); };
    m["Edit_betaZ"] = [](auto& e, double v) {
      e.design.SetHelixZ(v);
      ShowAll(e);
    };
    m["Edit_betaH"] = [](auto& e, double v) {
      e.design.SetHelixH(v);
      ShowAll(e);
    };
    m["Edit_bmvZP"] = [](auto& e, double v) { e.design.SetWidthOffset(0, v); };
    m["Edit_bmvPH"] = [](auto& e, double v) { e.design.SetWidthOffset(1, v); };
    m["Edit_TZ"] = [](auto& e, double v) { e.design.SetTorque(v); };
    m["Edit_TZstat"] = [](auto& e, double v) { e.design.SetStaticTorque(v); };
    static const char* const kTipEdgeBreak[4] = {"Edit_hKZ", "Edit_hKPZ", "Edit_hkPH", "Edit_hkH"};
    for (int g = 0; g < 4; ++g) {
      const std::string suffix = kGearSuffix[g];
      m["Edit_b" + suffix] = [g](auto& e, double v) { e.design.SetFaceWidth(g, v); };
      m[kTipEdgeBreak[g]] = [g](auto& e, double v) { e.design.SetTipEdgeBreak(g, v); };
      m["Edit_bk" + suffix] = [g](auto& e, double v) { e.design.SetChamfer(g, v); };
      m["Edit_dBiKa" + suffix] = [g](auto& e, double v) { e.design.SetRimDiameter(g, v); };
      m["Edit_x" + suffix] = [g](auto& e, double v) {
        const auto shift = e.design.SetProfileShift(g, v);
        if (!shift.changed) return;
        ClearResults(e.result);
        e.result.Texts.emplace_back(std::string("Edit_x") + kGearSuffix[shift.partner], shift.partnerText);
      };
    }
    return m;
  }();
  return entries;
}

}  // namespace

namespace SpgsInput {

const std::vector<std::string>& EditingDoneEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v{"Edit_nZ"};
    for (const auto& [name, entry] : NumberEntries()) v.push_back(name);
    return v;
  }();
  return edits;
}

tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit, const std::string& text) {
  // The speed takes the text itself: its trace shows the text as typed.
  if (edit == "Edit_nZ") return CommitEntry(design, [&](auto& e) { e.design.SetSpeed(text); });
  const auto it = NumberEntries().find(edit);
  if (it == NumberEntries().end()) return {};
  const double v = Str2Float(text);
  return CommitEntry(design, [&](tEntry<tSpgsDesign>& e) { it->second(e, v); });
}

const std::array<const char*, 5>& ToothCountEdits() {
  static const std::array<const char*, 5> edits = {"Edit_z_Z", "Edit_z_PZ", "Edit_z_PH", "Edit_z_H", "Edit_p"};
  return edits;
}

tEntryResult ToothCounts(tSpgsDesign& design, const std::array<std::string, 5>& texts) {
  return CommitEntry(design, [&](auto& e) { e.result.Texts = e.design.UpdateToothCounts(texts); });
}

void ProfileShiftEdited(tSpgsDesign& design, const std::string& text) { design.xOld = Str2Float(text); }

tEntryResult BasicRackChosen(tSpgsDesign& design, int mesh, int row) {
  return CommitEntry(design, [&](auto& e) {
    e.design.SetBasicRack(mesh, row);
    ClearResults(e.result);
  });
}

}  // namespace SpgsInput
