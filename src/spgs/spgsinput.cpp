#include "spgs/spgsinput.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "app/entryguard.h"
#include "app/numtext.h"
#include "gearmodel/gearentry.h"
#include "gearmodel/gearnames.h"
#include "gearmodel/zahnrad.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgsste.h"

namespace {

const char* const kGearSuffix[4] = {"Z", "PZ", "PH", "H"};

// One entry on a copy of the design, with the steps its entries share.
class tSpgsEntry : public tEntry<tSpgsDesign> {
public:
  using tEntry::tEntry;
  void Show(const std::string& edit, std::string text) {
    design.ShowText(edit, std::move(text));
    result.Shown.push_back(edit);
  }
  // Every value the design shows, after an entry that changed more than its own edit.
  void ShowAll() {
    for (auto& [edit, text] : design.ShowDataTexts()) Show(edit, std::move(text));
  }
  // The safety factors no longer belong to the design.
  void ClearResults() {
    for (const char* e : kSpgsResultEdits) result.Texts.emplace_back(e, "");
  }
};

// What the set would give STplus: the lines of its two ".ste" files (none when it gives none).
std::vector<std::string> RatedInput(const tSpgsDesign& d) {
  try {
    const auto files = SpgsSteLines(d, std::tm{});
    std::vector<std::string> lines = files[0];
    lines.push_back("");
    lines.insert(lines.end(), files[1].begin(), files[1].end());
    return lines;
  } catch (const std::exception&) {
    return {};
  }
}


// One entry on a copy of the design (app/entry.h); the safety factors go exactly when the entry
// changed what STplus is given (app/entryguard.h).
template <class tWork>
tEntryResult Commit(tSpgsDesign& design, tWork&& work) {
  const tRatedInputGuard<tSpgsDesign> rated(design, RatedInput);
  return CommitEntry<tSpgsEntry>(design, [&](tSpgsEntry& e) {
    work(e);
    if (rated.Changed(e.design)) e.ClearResults();
  });
}

// The entry of one edit: it runs only when the user changed the edit's text. A refusal starts
// with the field and the text the user typed, then says why, then the limit of the typed value
// where `limit` finds one.
template <class tWork>
tEntryResult CommitEdit(tSpgsDesign& design, const std::string& edit, tWork&& work,
                        const std::function<std::string(const tSpgsDesign&, double)>& limit = nullptr) {
  if (!design.EditTexts.Changed(edit)) return {};
  const std::string typed = design.Text(edit);
  try {
    return Commit(design, [&](tSpgsEntry& e) {
      e.design.EditTexts.Take(edit);
      work(e);
    });
  } catch (const std::exception& e) {
    std::function<std::string(double)> limitOf;
    if (limit) limitOf = [&](double v) { return limit(design, v); };
    const tRefusal refusal = EntryRefusal(e, design.EditTexts.Field(edit), typed, limitOf);
    if (dynamic_cast<const EGearCalcError*>(&e)) throw ERefused<EGearCalcError>(refusal);
    throw ERefused<std::runtime_error>(refusal);
  }
}

// The profile shift of gear g nearest the typed one that the set still takes, found by trying the
// entry (app/entryguard.h).
std::string ProfileShiftLimit(const tSpgsDesign& design, int g, double typed) {
  auto enter = [g](tSpgsDesign& trial, double x) {
    trial.xOld = trial.Gear(g).x;
    trial.SetProfileShift(g, x);
  };
  return TriedLimitSentence<tSpgsDesign>(design, design.Gear(g).x, typed, enter,
                                         "x of " + GearInSentence(tGearSetKind::SteppedPlanetary, g), "the set still takes", 4);
}

// The number typed into an edit: '.' as decimal mark. A text that is no number and a number that
// no double can hold are refused (TypedNumber): the entry's refusal (CommitEdit) names the field
// and the text.
// The edits whose 0 means "none" (the face-width offsets, the bores of sun and planet) take an
// empty text as 0.
double Num(const tSpgsDesign& design, const std::string& edit) {
  static const std::vector<std::string> none = {"Edit_bmvZP", "Edit_bmvPH", "Edit_dBiKaZ", "Edit_dBiKaPZ",
                                                "Edit_dBiKaPH"};
  if (std::find(none.begin(), none.end(), edit) != none.end())
    return TypedNumberOrNone<std::runtime_error>(design.Text(edit));
  return TypedNumber<std::runtime_error>(design.Text(edit));
}

using tNumberEntry = std::function<void(tSpgsEntry&, double)>;

const std::map<std::string, tNumberEntry>& NumberEntries() {
  static const std::map<std::string, tNumberEntry> entries = [] {
    std::map<std::string, tNumberEntry> m;
    m["Edit_alphanZ"] = [](auto& e, double v) { e.design.SetPressureAngle(0, v); };
    m["Edit_alphanH"] = [](auto& e, double v) { e.design.SetPressureAngle(1, v); };
    m["Edit_betaZ"] = [](auto& e, double v) {
      e.design.SetHelixZ(v);
      e.ShowAll();
    };
    m["Edit_betaH"] = [](auto& e, double v) {
      e.design.SetHelixH(v);
      e.ShowAll();
    };
    m["Edit_bmvZP"] = [](auto& e, double v) { e.design.SetWidthOffset(0, v); };
    m["Edit_bmvPH"] = [](auto& e, double v) { e.design.SetWidthOffset(1, v); };
    m["Edit_TZ"] = [](auto& e, double v) {
      e.design.SetTorque(v);
      // A static torque that follows the torque is shown anew.
      if (e.design.T_Zstat == 0)
        e.Show("Edit_TZstat", FloatToStrW(e.design.p * e.design.T_ZstatPerPlanet, 6, 4));
    };
    m["Edit_TZstat"] = [](auto& e, double v) { e.design.SetStaticTorque(v); };
    static const char* const kTipEdgeBreak[4] = {"Edit_hKZ", "Edit_hKPZ", "Edit_hkPH", "Edit_hkH"};
    for (int g = 0; g < 4; ++g) {
      const std::string suffix = kGearSuffix[g];
      // No gear has a tooth without width: 0, a negative width and an empty text are refused.
      m["Edit_b" + suffix] = [g](auto& e, double v) {
        RequirePositiveFaceWidth<std::runtime_error>(v);
        e.design.SetFaceWidth(g, v);
      };
      m[kTipEdgeBreak[g]] = [g](auto& e, double v) { e.design.SetTipEdgeBreak(g, v); };
      m["Edit_bk" + suffix] = [g](auto& e, double v) { e.design.SetChamfer(g, v); };
      m["Edit_dBiKa" + suffix] = [g](auto& e, double v) { e.design.SetRimDiameter(g, v); };
      m["Edit_x" + suffix] = [g](auto& e, double v) {
        const auto shift = e.design.SetProfileShift(g, v);
        if (!shift.changed) return;
        // The basic-rack factors, a tip the minimum tip thickness shortened and the tip clearances
        // follow the new shifts; the partner shows its new shift with six decimals.
        e.ShowAll();
        e.Show(std::string("Edit_x") + kGearSuffix[shift.partner], shift.partnerText);
      };
    }
    return m;
  }();
  return entries;
}

}  // namespace

namespace SpgsInput {

void ShowData(tSpgsDesign& design) {
  for (auto& [edit, text] : design.ShowDataTexts()) design.ShowText(edit, std::move(text));
}

tEntryResult FormShow(tSpgsDesign& design) {
  for (auto& [edit, text] : design.FormShowTexts()) design.ShowText(edit, std::move(text));
  return ToothCounts(design);
}

const std::vector<std::string>& EditingDoneEdits() {
  static const std::vector<std::string> edits = [] {
    std::vector<std::string> v{"Edit_nZ"};
    for (const auto& [name, entry] : NumberEntries()) v.push_back(name);
    return v;
  }();
  return edits;
}

tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit) {
  // The speed takes the text itself: its trace shows the text as typed.
  if (edit == "Edit_nZ")
    return CommitEdit(design, edit, [&](tSpgsEntry& e) { e.design.SetSpeed(Num(e.design, edit), e.design.Text(edit)); });
  const auto it = NumberEntries().find(edit);
  if (it == NumberEntries().end()) return {};
  std::function<std::string(const tSpgsDesign&, double)> limit;
  for (int g = 0; g < 4; ++g)
    if (edit == std::string("Edit_x") + kGearSuffix[g])
      limit = [g](const tSpgsDesign& d, double x) { return ProfileShiftLimit(d, g, x); };
  return CommitEdit(
      design, edit, [&](tSpgsEntry& e) { it->second(e, Num(e.design, edit)); }, limit);
}

tEntryResult EditingDone(tSpgsDesign& design, const std::string& edit, const std::string& text) {
  design.SetText(edit, text);
  return EditingDone(design, edit);
}

const std::array<const char*, 5>& ToothCountEdits() {
  static const std::array<const char*, 5> edits = {"Edit_z_Z", "Edit_z_PZ", "Edit_z_PH", "Edit_z_H", "Edit_p"};
  return edits;
}

tEntryResult ToothCounts(tSpgsDesign& design) {
  return Commit(design, [&](tSpgsEntry& e) {
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = e.design.Text(ToothCountEdits()[i]);
    for (auto& [edit, text] : e.design.UpdateToothCounts(texts)) e.Show(edit, std::move(text));
    for (const char* edit : ToothCountEdits()) e.design.EditTexts.Take(edit);
  });
}

void ProfileShiftEdited(tSpgsDesign& design, int gear) {
  const std::string edit = std::string("Edit_x") + kGearSuffix[gear];
  // A text that is no number leaves the gear's own shift: its entry refuses it.
  double typed = 0.0;
  const bool number = design.EditTexts.Changed(edit) && TryValFloat(design.Text(edit), typed);
  design.xOld = number ? typed : design.Gear(gear).x;
}

tEntryResult BasicRackChosen(tSpgsDesign& design, int mesh, int row) {
  return Commit(design, [&](tSpgsEntry& e) {
    e.design.SetBasicRack(mesh, row);
    e.design.BasicRackRow[mesh] = row;
    // The tip and root diameters, the basic-rack factors and the tip clearances of the new rack.
    e.ShowAll();
  });
}

}  // namespace SpgsInput
