#include "sgs/sgsfinder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numbers>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "app/collectuserio.h"
#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/parallelrange.h"
#include "gearmodel/gearmath.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "sgs/sgsdesign.h"

namespace fs = std::filesystem;

namespace {

bool IsNumberText(const std::string& s) {
  double x = 0.0;
  return TryValFloat(s, x);
}

bool IsIntText(const std::string& s) {
  int v = 0;
  return TryStrToInt(s, v);
}

}  // namespace

tSgsFinderTexts ReadSgsFinderMem(const fs::path& dir) {
  tSgsFinderTexts t;
  const fs::path file = dir / "SgsFinder.mem";
  std::error_code ec;
  if (!fs::exists(file, ec)) return t;
  const std::vector<std::string> lines = ReadLines(file);
  auto line = [&](std::size_t n) -> const std::string* { return n <= lines.size() ? &lines[n - 1] : nullptr; };
  // A line that is there and fits its slot replaces the default of that slot.
  auto number = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n); s && IsNumberText(*s)) slot = *s;
  };
  auto integer = [&](std::size_t n, std::string& slot) {
    if (const std::string* s = line(n); s && IsIntText(*s)) slot = *s;
  };
  number(1, t.isoll);
  number(2, t.delta_i);
  integer(3, t.z1min);
  integer(4, t.z1max);
  number(5, t.beta);
  number(6, t.T1);
  number(7, t.n1);
  number(8, t.KStar);
  number(9, t.bd1);
  number(10, t.a);
  number(11, t.beta);
  if (const std::string* s = line(12); s && (*s == "KStar" || *s == "CenterDistance")) t.CalcMethod = *s;
  if (const std::string* s = line(13); s && (s->empty() || IsNumberText(*s))) t.b1 = *s;
  if (const std::string* s = line(14)) t.KindOfDelta = (*s == "%" || *s == "abs") ? *s : "%";
  return t;
}

void WriteSgsFinderMem(const fs::path& dir, const tSgsFinderTexts& t) {
  const std::string kind = (t.KindOfDelta == "%" || t.KindOfDelta == "abs") ? t.KindOfDelta : "Percent";
  WriteLinesCRLF(dir / "SgsFinder.mem", {t.isoll, t.delta_i, t.z1min, t.z1max, t.beta, t.T1, t.n1, t.KStar,
                                         t.bd1, t.a, t.beta, t.CalcMethod, t.b1, kind});
}

void CalcRatioRange(double isoll, double delta_i, std::string& kind, double& MinRatio, double& MaxRatio) {
  if (kind == "abs") {
    MinRatio = isoll - delta_i;
    MaxRatio = isoll + delta_i;
    return;
  }
  kind = "%";
  MinRatio = isoll - isoll / 100 * delta_i;
  MaxRatio = isoll + isoll / 100 * delta_i;
}

namespace {
// The pairs of one pinion tooth number, at most `limit` of them; false when the pinion lies
// beyond the range of tooth numbers (and so does every larger one).
bool PairsOfPinion(int z1, double isoll, double MinRatio, double MaxRatio, std::size_t limit,
                   std::vector<tToothPair>& pairs) {
  auto inWindow = [&](long long z2) {
    const double i = static_cast<double>(z2) / z1;
    return MinRatio <= i && i <= MaxRatio;
  };
  auto add = [&](long long z2) {
    if (pairs.size() >= limit) return false;
    pairs.push_back({z1, static_cast<int>(z2)});
    return true;
  };
  const double target = z1 * isoll;
  if (!(target < static_cast<double>(INT_MAX) - 1.0)) return false;
  const long long z2r = RoundHalfEven(target);
  if (z2r >= 1 && inWindow(z2r) && !add(z2r)) return true;
  for (long long z2 = z2r - 1; z2 >= 1 && inWindow(z2); --z2)
    if (!add(z2)) return true;
  // Tooth numbers below 1 are never listed.
  for (long long z2 = std::max(z2r + 1, 1LL); z2 <= INT_MAX && inWindow(z2); ++z2)
    if (!add(z2)) return true;
  return true;
}

// How many pinions (or pairs) a search works through between two looks at the cancel flag.
constexpr long long kPinionsBetweenLooks = 4096;

// The pairs of consecutive pinions.
struct tPinionPairs {
  std::vector<tToothPair> pairs;
  bool beyond = false;  // the block ends with a pinion that, like every larger one, lies beyond the range
};
}  // namespace

bool SgsToothPairs(int z1min, int z1max, double isoll, double MinRatio, double MaxRatio,
                   std::vector<tToothPair>& pairs, std::size_t maxPairs, unsigned threads,
                   const tCancelFlag* cancel) {
  pairs.clear();
  if (z1max < z1min) return true;
  // Tooth numbers below 1 are never listed.
  const long long from = std::max(1, z1min);
  if (from > z1max) return true;
  const std::size_t limit = maxPairs == SIZE_MAX ? maxPairs : maxPairs + 1;
  auto parts = SearchInParts<tPinionPairs>(
      z1max - from + 1, threads,
      [&](long long first, long long last) {
        tPinionPairs p;
        for (long long i = first; i < last && !p.beyond && p.pairs.size() < limit; ++i) {
          // A block may hold millions of pinions: the flag is looked at every few thousand.
          if ((i - first) % kPinionsBetweenLooks == 0) ThrowIfCancelled(cancel);
          p.beyond = !PairsOfPinion(static_cast<int>(from + i), isoll, MinRatio, MaxRatio, limit, p.pairs);
        }
        return p;
      },
      [](const tPinionPairs& p) { return p.pairs.size(); }, maxPairs, cancel);
  // Merged in the order of the pinions.
  for (const auto& p : parts) {
    for (const auto& pair : p.pairs) {
      if (pairs.size() >= maxPairs) return false;
      pairs.push_back(pair);
    }
    if (p.beyond) break;
  }
  return true;
}

std::string SgsFinderLine(int z1, int z2, double m_n) {
  return "z = " + IntToStrW(z1, 3) + "  " + IntToStrW(z2, 3) + "   i = " +
         FloatToStrW(static_cast<double>(z2) / z1, 7, 4) + "    m_n = " + FloatToStrW(m_n, 7, 4);
}

std::string GearsetListLine(int z1, int z2) {
  return "Sgs  " + IntToStrW(z1, 3) + " " + IntToStrW(z2, 3) + " i = " +
         FloatToStrW(static_cast<double>(z2) / z1, 7, 4);
}

// ---- the finder ----

tSgsFinder::tSgsFinder() = default;
tSgsFinder::~tSgsFinder() = default;

void tSgsFinder::Load(const fs::path& dir) {
  try {
    texts = ReadSgsFinderMem(dir);
  } catch (const EFileError& e) {
    // A memo file that cannot be read is reported; the finder starts with its defaults.
    texts = tSgsFinderTexts();
    UserIO().ShowError(e.what());
  }
  if (texts.CalcMethod == "KStar")
    SetKStarMode();
  else if (texts.CalcMethod == "CenterDistance")
    SetCenterDistanceMode();
  isoll = Str2Float(texts.isoll);
  delta_i = Str2Float(texts.delta_i);
  CalcRatioRange();
}

std::string tSgsFinder::Field(const std::string& edit) const {
  auto it = Fields.find(edit);
  return it != Fields.end() && !it->second.empty() ? it->second : EntryField(edit);
}

void tSgsFinder::Save(const fs::path& dir) const { WriteSgsFinderMem(dir, texts); }

// A typed ratio or deviation that is no number, or one that no double holds, is refused
// (TypedNumber) naming the field as its label does, never taken as 0.
void tSgsFinder::TakeIsoll() {
  isoll = TypedNumber<std::runtime_error>(texts.isoll, Field("Edit_isoll"));
  CalcRatioRange();
}

void tSgsFinder::TakeDelta_i() {
  delta_i = TypedNumber<std::runtime_error>(texts.delta_i, Field("Edit_delta_i"));
  CalcRatioRange();
}

void tSgsFinder::CalcRatioRange() { ::CalcRatioRange(isoll, delta_i, texts.KindOfDelta, MinRatio, MaxRatio); }

std::string tSgsFinder::SwitchKindOfDelta() {
  if (texts.KindOfDelta == "%") {
    texts.KindOfDelta = "abs";
    texts.delta_i = FloatToStrW(delta_i, 0, 6);
  } else if (texts.KindOfDelta == "abs") {
    // The absolute deviation in percent of the required ratio: no ratio, no percent.
    if (isoll == 0.0) return "The required ratio is 0: the deviation cannot be converted to percent.";
    texts.KindOfDelta = "%";
    delta_i = delta_i / isoll * 100;
    texts.delta_i = FloatToStrW(delta_i, 0, 6);
  } else {
    texts.KindOfDelta = "%";
  }
  CalcRatioRange();
  return {};
}

void tSgsFinder::SetKStarMode() {
  texts.CalcMethod = "KStar";
  Edit_a_Enabled = false;
  Edit_b1_Enabled = false;
  Edit_KStar_Enabled = true;
  Edit_bd1_Enabled = true;
}

void tSgsFinder::SetCenterDistanceMode() {
  texts.CalcMethod = "CenterDistance";
  Edit_a_Enabled = true;
  Edit_KStar_Enabled = false;
}

void tSgsFinder::ChooseBd1() {
  Edit_bd1_Enabled = true;
  Edit_b1_Enabled = false;
}

bool tSgsFinder::ChooseB1() {
  if (!Edit_a_Enabled) return false;
  Edit_bd1_Enabled = false;
  Edit_b1_Enabled = true;
  return true;
}

tSgsSearchInputs tSgsFinder::ReadInputs() const {
  tSgsSearchInputs in;
  in.isoll = Str2Float(texts.isoll);
  in.delta_i = Str2Float(texts.delta_i);
  if (!TryStrToInt(texts.z1min, in.z1min)) in.z1min = 0;
  if (!TryStrToInt(texts.z1max, in.z1max)) in.z1max = 0;
  in.a = Str2Float(texts.a);
  in.beta = RadPiFirst(Str2Float(texts.beta));
  in.KStar = Str2Float(texts.KStar);
  in.useB1 = !Edit_bd1_Enabled;
  if (in.useB1)
    in.b1 = Str2Float(texts.b1);
  else
    in.bd1 = Str2Float(texts.bd1);
  in.T1 = Str2Float(texts.T1);
  in.n1 = Str2Float(texts.n1);
  return in;
}

std::string tSgsFinder::CheckInputs(const tSgsSearchInputs& in) const {
  // A refused input starts with its field and the text typed there (app/entryguard.h).
  auto refused = [this](const char* edit, const std::string& typed, const char* why) {
    return RefusalText(tRefusal{Field(edit), typed, why, {}});
  };
  // A number that no double holds, typed into an input the search reads, is never taken as 0.
  const bool kstar = texts.CalcMethod != "CenterDistance";
  const std::pair<const char*, const std::string*> numbers[] = {
      {"Edit_isoll", &texts.isoll},
      {"Edit_delta_i", &texts.delta_i},
      {"Edit_beta", &texts.beta},
      {"Edit_T1", &texts.T1},
      {"Edit_n1", &texts.n1},
      {kstar ? "Edit_KStar" : "Edit_a", kstar ? &texts.KStar : &texts.a},
      {in.useB1 && !kstar ? "Edit_b1" : "Edit_bd1", in.useB1 && !kstar ? &texts.b1 : &texts.bd1}};
  // Nor is a text that is no number.
  for (const auto& [field, text] : numbers) {
    double v = 0.0;
    if (!TryValFloat(*text, v)) return refused(field, *text, NumberOutOfRange(*text) ? kNumberOutOfRange : kNoNumber);
  }
  const char* teeth = "The numbers of teeth of gear 1 must be whole numbers greater than 0.";
  if (in.z1min <= 0) return refused("Edit_z1min", texts.z1min, teeth);
  if (in.z1max <= 0) return refused("Edit_z1max", texts.z1max, teeth);
  if (in.z1max < in.z1min)
    return refused("Edit_z1max", texts.z1max, "The range of teeth of gear 1 is empty: max. teeth is smaller than min. teeth.");
  if (!(in.isoll > 0)) return refused("Edit_isoll", texts.isoll, "The required ratio must be greater than 0.");
  if (!(in.delta_i > 0)) return refused("Edit_delta_i", texts.delta_i, "The permissible deviation must be greater than 0.");
  if (!(std::fabs(in.beta) < std::numbers::pi / 2))
    return refused("Edit_beta", texts.beta, "The helix angle must lie between -90° and 90°.");
  if (kstar) {
    if (!(in.KStar > 0)) return refused("Edit_KStar", texts.KStar, "K* must be greater than 0.");
    if (!(in.T1 > 0)) return refused("Edit_T1", texts.T1, "The torque of gear 1 must be greater than 0 for the sizing with K*.");
  } else {
    if (!(in.a > 0)) return refused("Edit_a", texts.a, "The center distance must be greater than 0.");
  }
  if (in.useB1 && !kstar) {
    if (!(in.b1 > 0)) return refused("Edit_b1", texts.b1, "The face width b_1 must be greater than 0.");
  } else if (!(in.bd1 > 0)) {
    return refused("Edit_bd1", texts.bd1, "The b / d factor must be greater than 0.");
  }
  return {};
}

double SgsModule(const tSgsSizing& sizing, const tToothPair& pair) {
  return sizing.kstar ? SgsModuleByKStar(pair.z1, pair.z2, sizing.beta, sizing.KStar, sizing.bd1, sizing.T1)
                      : SgsModuleByCentreDistance(pair.z1, pair.z2, sizing.beta, sizing.a);
}

std::unique_ptr<tSgsDesign> SgsDesign(const tSgsSizing& sizing, const tToothPair& p) {
  if (sizing.kstar)
    return std::make_unique<tSgsDesign>(
        tSgsDesign::CreateByKStar(p.z1, p.z2, sizing.beta, sizing.KStar, sizing.bd1, sizing.T1, sizing.n1));
  double bd1 = sizing.bd1;
  if (sizing.useB1) {
    // b1 over the reference diameter of gear 1 at this centre distance.
    const double d1 = 2 * sizing.a * p.z1 / (p.z1 + p.z2);
    bd1 = sizing.b1 / d1;
  }
  return std::make_unique<tSgsDesign>(
      tSgsDesign::CreateByCentreDistance(p.z1, p.z2, sizing.beta, sizing.a, bd1, sizing.T1, sizing.n1));
}

tSgsFound::tSgsFound() = default;
tSgsFound::tSgsFound(tSgsFound&&) noexcept = default;
tSgsFound& tSgsFound::operator=(tSgsFound&&) noexcept = default;
tSgsFound::~tSgsFound() = default;

namespace {
// The modules of a block of pairs, up to the first pair that cannot be sized.
struct tModules {
  std::vector<double> modules;
  std::size_t failed = SIZE_MAX;
  std::exception_ptr error;
};

using tDesigns = std::vector<std::unique_ptr<tSgsDesign>>;
}  // namespace

tSgsFound FindSgsPairs(const tSgsSearch& search, const tCancelFlag* cancel, unsigned threads) {
  tSgsFound found;
  if (!SgsToothPairs(search.z1min, search.z1max, search.isoll, search.MinRatio, search.MaxRatio, found.pairs,
                     kMaxSgsPairs, threads, cancel)) {
    found.tooMany = true;
    found.pairs.clear();
    return found;
  }
  const std::vector<tToothPair>& pairs = found.pairs;
  const auto count = static_cast<long long>(pairs.size());
  // Every pair is sized now, so that a pair that cannot be sized refuses the search.
  const auto modules = SearchInParts<tModules>(
      count, threads,
      [&](long long first, long long last) {
        tModules part;
        part.modules.reserve(static_cast<std::size_t>(last - first));
        for (long long i = first; i < last; ++i) {
          if ((i - first) % kPinionsBetweenLooks == 0) ThrowIfCancelled(cancel);
          try {
            part.modules.push_back(SgsModule(search.sizing, pairs[static_cast<std::size_t>(i)]));
          } catch (...) {
            part.failed = static_cast<std::size_t>(i);
            part.error = std::current_exception();
            break;
          }
        }
        return part;
      },
      [](const tModules&) { return std::size_t{0}; }, SIZE_MAX, cancel);
  found.modules.reserve(pairs.size());
  for (const tModules& part : modules) {
    found.modules.insert(found.modules.end(), part.modules.begin(), part.modules.end());
    if (part.error) {
      found.failed = part.failed;
      found.error = part.error;
      return found;
    }
  }
  if (search.sizing.kstar) return found;
  // The like designs for the gear set list, each block of pairs in its order.
  try {
    auto blocks = SearchInParts<tDesigns>(
        count, threads,
        [&](long long first, long long last) {
          tDesigns block;
          block.reserve(static_cast<std::size_t>(last - first));
          for (long long i = first; i < last; ++i) {
            ThrowIfCancelled(cancel);
            tCollectingUserIO::SetItem(static_cast<std::size_t>(i));
            block.push_back(SgsDesign(search.sizing, pairs[static_cast<std::size_t>(i)]));
          }
          return block;
        },
        [](const tDesigns&) { return std::size_t{0}; }, SIZE_MAX, cancel);
    found.likeDesigns.reserve(pairs.size());
    for (auto& block : blocks)
      for (auto& d : block) found.likeDesigns.push_back(std::move(d));
  } catch (const tSearchCancelled&) {
    throw;
  } catch (...) {
    found.likeDesigns.clear();
    found.error = std::current_exception();
  }
  return found;
}

// ---- the finder's list ----

namespace {
// Passes on what the designs of one search report: each message text once per search (a missing
// material is reported once, not per gear), errors always.
class tSearchReportsUserIO : public tUserIO {
public:
  tSearchReportsUserIO(tUserIO& inner, std::vector<std::string>& shown) : inner_(inner), shown_(shown) {}
  void ShowMessage(const std::string& text) override {
    if (std::find(shown_.begin(), shown_.end(), text) != shown_.end()) return;
    shown_.push_back(text);
    inner_.ShowMessage(text);
  }
  void ShowError(const std::string& text) override { inner_.ShowError(text); }
  bool AskYesNo(const std::string& caption, const std::string& text) override { return inner_.AskYesNo(caption, text); }
  std::optional<fs::path> OpenDialog(const std::string& title, const std::string& filter,
                                     const fs::path& initial) override {
    return inner_.OpenDialog(title, filter, initial);
  }
  std::optional<fs::path> SaveDialog(const std::string& title, const std::string& filter,
                                     const fs::path& initial) override {
    return inner_.SaveDialog(title, filter, initial);
  }
  tClockReading ReadClock() override { return inner_.ReadClock(); }
  tRunResult Run(const fs::path& program, const fs::path& workDir) override { return inner_.Run(program, workDir); }

private:
  tUserIO& inner_;
  std::vector<std::string>& shown_;
};
}  // namespace

void tSgsFinder::ShowReports(tCollectingUserIO& reports) {
  tSearchReportsUserIO once(UserIO(), shownMessages_);
  reports.HandOn(once);
}

std::unique_ptr<tSgsDesign> tSgsFinder::BuildShown(const tToothPair& pair) {
  tCollectingUserIO reports;
  std::unique_ptr<tSgsDesign> design;
  try {
    tUserIOScope collecting(reports);
    design = SgsDesign(sizing_, pair);
  } catch (...) {
    ShowReports(reports);  // what was reported before the failure, then the failure
    throw;
  }
  ShowReports(reports);
  return design;
}

void tSgsFinder::Clear() {
  list_.Clear();
  modules_.clear();
  shownMessages_.clear();
}

std::string tSgsFinder::Line(std::size_t i) const {
  const tToothPair& p = list_.Solution(i);
  return SgsFinderLine(p.z1, p.z2, modules_[i]);
}

tSgsDesign* tSgsFinder::Design(std::size_t i) { return list_.Design(i); }

std::unique_ptr<tSgsDesign> tSgsFinder::TakeDesign(std::size_t i) { return list_.Take(i); }

std::string tSgsFinder::ReadSearch(tSgsSearch& search) const {
  const tSgsSearchInputs in = ReadInputs();
  if (std::string why = CheckInputs(in); !why.empty()) return why;
  search.z1min = in.z1min;
  search.z1max = in.z1max;
  search.isoll = in.isoll;
  search.MinRatio = MinRatio;
  search.MaxRatio = MaxRatio;
  tSgsSizing& s = search.sizing;
  s.kstar = texts.CalcMethod != "CenterDistance";
  s.beta = in.beta;
  s.KStar = in.KStar;
  s.bd1 = in.bd1;
  s.b1 = in.b1;
  s.useB1 = in.useB1;
  s.a = in.a;
  s.T1 = in.T1;
  s.n1 = in.n1;
  return {};
}

bool tSgsFinder::Find(const tSgsSearch& search, tSgsFound& found, const tRunner& run) const {
  // What the like designs report is collected while they are built on other threads (nothing is
  // shown meanwhile) and shown when the search is listed.
  auto reports = std::make_unique<tCollectingUserIO>();
  tSgsFound result;
  bool finished = true;
  {
    // Only the search's own threads report into the collection: the calling thread goes on
    // showing and running through its own interface while it waits.
    auto work = [&](const tCancelFlag* cancel) {
      const tThreadUserIOScope collecting(reports.get());
      result = FindSgsPairs(search, cancel);
    };
    if (run)
      finished = run(work);
    else
      work(nullptr);
  }
  if (!finished) return false;
  result.reports = std::move(reports);
  found = std::move(result);
  return true;
}

bool tSgsFinder::List(const tSgsSearch& search, tSgsFound found, const tToGearsetList& toGearsetList) {
  Clear();
  sizing_ = search.sizing;
  if (found.reports) ShowReports(*found.reports);
  if (found.tooMany) {
    UserIO().ShowMessage("More than " + std::to_string(kMaxSgsPairs) +
                         " gear pairs lie in the ratio window. Please narrow the window or the range of teeth.");
    return false;
  }
  if (found.error) {
    // A pair that cannot be sized: what the designs before it report (the gear model reports the
    // same for each: the first stands for them all), then the failure of its own design.
    if (found.failed < found.pairs.size()) {
      if (found.failed > 0) {
        try {
          BuildShown(found.pairs[0]);
        } catch (...) {
        }
      }
      BuildShown(found.pairs[found.failed]);
    }
    std::rethrow_exception(found.error);
  }
  if (toGearsetList)
    for (auto& d : found.likeDesigns) toGearsetList(std::move(d));
  modules_ = std::move(found.modules);
  list_.Assign(std::move(found.pairs), [this](const tToothPair& p) { return BuildShown(p); });
  if (sizing_.kstar && list_.size() > 0) {
    // The first design is built with the search: what the gear model reports for it (a missing
    // material) it reports for every design, and so is shown once, with the search. A design
    // that cannot be built reports that when it is needed.
    try {
      list_.Design(0);
    } catch (...) {
    }
  }
  return true;
}

bool tSgsFinder::Search(const tToGearsetList& toGearsetList) {
  tSgsSearch search;
  if (std::string why = ReadSearch(search); !why.empty()) {
    Clear();
    UserIO().ShowMessage(why);
    return false;
  }
  tSgsFound found;
  Find(search, found);
  return List(search, std::move(found), toGearsetList);
}
