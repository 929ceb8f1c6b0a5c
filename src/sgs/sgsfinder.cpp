#include "sgs/sgsfinder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numbers>
#include <cmath>
#include <system_error>

#include "app/collectuserio.h"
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

// The pairs of consecutive pinions.
struct tPinionPairs {
  std::vector<tToothPair> pairs;
  bool beyond = false;  // the block ends with a pinion that, like every larger one, lies beyond the range
};
}  // namespace

bool SgsToothPairs(int z1min, int z1max, double isoll, double MinRatio, double MaxRatio,
                   std::vector<tToothPair>& pairs, std::size_t maxPairs, unsigned threads) {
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
        for (long long i = first; i < last && !p.beyond && p.pairs.size() < limit; ++i)
          p.beyond = !PairsOfPinion(static_cast<int>(from + i), isoll, MinRatio, MaxRatio, limit, p.pairs);
        return p;
      },
      [](const tPinionPairs& p) { return p.pairs.size(); }, maxPairs);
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

void tSgsFinder::Save(const fs::path& dir) const { WriteSgsFinderMem(dir, texts); }

void tSgsFinder::TakeIsoll() {
  isoll = Str2Float(texts.isoll);
  CalcRatioRange();
}

void tSgsFinder::TakeDelta_i() {
  delta_i = Str2Float(texts.delta_i);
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
  if (in.z1min <= 0 || in.z1max <= 0) return "The numbers of teeth of gear 1 must be whole numbers greater than 0.";
  if (in.z1max < in.z1min) return "The range of teeth of gear 1 is empty: max. teeth is smaller than min. teeth.";
  if (!(in.isoll > 0)) return "The required ratio must be greater than 0.";
  if (!(in.delta_i > 0)) return "The permissible deviation must be greater than 0.";
  if (!(std::fabs(in.beta) < std::numbers::pi / 2)) return "The helix angle must lie between -90° and 90°.";
  const bool kstar = texts.CalcMethod != "CenterDistance";
  if (kstar) {
    if (!(in.KStar > 0)) return "K* must be greater than 0.";
    if (!(in.T1 > 0)) return "The torque of gear 1 must be greater than 0 for the sizing with K*.";
  } else {
    if (!(in.a > 0)) return "The center distance must be greater than 0.";
  }
  if (in.useB1 && !kstar) {
    if (!(in.b1 > 0)) return "The face width b_1 must be greater than 0.";
  } else if (!(in.bd1 > 0)) {
    return "The b / d factor must be greater than 0.";
  }
  return {};
}

void tSgsFinder::Clear() {
  lines_.clear();
  sgsList_.Clear();
}

std::unique_ptr<tSgsDesign> tSgsFinder::TakeDesign(std::size_t i) { return sgsList_.Take(i); }

bool tSgsFinder::Search(const std::function<void(std::unique_ptr<tSgsDesign>)>& toGearsetList) {
  Clear();
  const tSgsSearchInputs in = ReadInputs();
  if (std::string why = CheckInputs(in); !why.empty()) {
    UserIO().ShowMessage(why);
    return false;
  }
  std::vector<tToothPair> pairs;
  if (!SgsToothPairs(in.z1min, in.z1max, in.isoll, MinRatio, MaxRatio, pairs)) {
    UserIO().ShowMessage("More than " + std::to_string(kMaxSgsPairs) +
                         " gear pairs lie in the ratio window. Please narrow the window or the range of teeth.");
    return false;
  }
  const bool kstar = texts.CalcMethod != "CenterDistance";
  // The designs are built on every core, each block of pairs in its order; what the gear model
  // reports comes afterwards from this thread, in the order of the pairs.
  tUserIO& outer = UserIO();
  tCollectingUserIO collect;
  std::vector<std::vector<std::unique_ptr<tSgsDesign>>> blocks;
  auto handOn = [&] {
    // A message of the gear model (a missing material) is shown once per search, not per gear.
    tOnceMessagesUserIO once(outer);
    collect.HandOn(once);
  };
  try {
    tUserIOScope collecting(collect);
    blocks = SearchInParts<std::vector<std::unique_ptr<tSgsDesign>>>(
        static_cast<long long>(pairs.size()), 0,
        [&](long long first, long long last) {
          std::vector<std::unique_ptr<tSgsDesign>> block;
          block.reserve(static_cast<std::size_t>(last - first));
          for (long long i = first; i < last; ++i) {
            const tToothPair& p = pairs[static_cast<std::size_t>(i)];
            tCollectingUserIO::SetItem(static_cast<std::size_t>(i));
            if (kstar) {
              block.push_back(std::make_unique<tSgsDesign>(
                  tSgsDesign::CreateByKStar(p.z1, p.z2, in.beta, in.KStar, in.bd1, in.T1, in.n1)));
            } else {
              double bd1 = in.bd1;
              if (in.useB1) {
                // b1 over the reference diameter of gear 1 at this centre distance.
                const double d1 = 2 * in.a * p.z1 / (p.z1 + p.z2);
                bd1 = in.b1 / d1;
              }
              block.push_back(std::make_unique<tSgsDesign>(
                  tSgsDesign::CreateByCentreDistance(p.z1, p.z2, in.beta, in.a, bd1, in.T1, in.n1)));
            }
          }
          return block;
        },
        [](const std::vector<std::unique_ptr<tSgsDesign>>&) { return std::size_t{0}; });
  } catch (...) {
    handOn();  // what was reported before a pair failed, then the failure
    throw;
  }
  handOn();
  sgsList_.Reserve(pairs.size());
  lines_.reserve(pairs.size());
  std::size_t i = 0;
  for (auto& block : blocks)
    for (auto& design : block) {
      const tToothPair& p = pairs[i++];
      if (!kstar && toGearsetList) toGearsetList(std::make_unique<tSgsDesign>(*design));
      sgsList_.Add(std::move(design));
      lines_.push_back(SgsFinderLine(p.z1, p.z2, sgsList_.Last().Gear1.m_n));
    }
  return true;
}
