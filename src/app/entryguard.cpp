#include "app/entryguard.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/numtext.h"

namespace {
std::string Trimmed(const std::string& t) {
  const size_t b = t.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}
}  // namespace

const char* const kNumberOutOfRange = "This number lies outside the range of numbers.";
const char* const kNoNumber = "this is no number.";
const char* const kNoInteger = "this is no integer.";

bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

std::string RefusedEntry(const std::string& field, const std::string& typed) {
  return field + " = " + Trimmed(typed) + ": ";
}

namespace {
// The refusal up to its closing: the field and the text where it names a field, then the reason.
std::string Stated(const tRefusal& r) { return (r.field.empty() ? "" : RefusedEntry(r.field, r.typed)) + r.reason; }
}  // namespace

std::string StatedRefusal(const tRefusal& refusal) { return Stated(refusal); }

std::string RefusalText(const tRefusal& refusal) {
  const std::string& why = refusal.reason;
  const bool sentence = !why.empty() && why.back() == '.';
  return Stated(refusal) + (sentence ? " Nothing was changed." : ": nothing was changed.") + refusal.limit;
}

tRefusal RefusalOf(const std::exception& error) {
  if (const auto* carrier = dynamic_cast<const tRefusalCarrier*>(&error)) return carrier->Refusal();
  return tRefusal{{}, {}, error.what(), {}};
}

tRefusal EntryRefusal(const std::exception& error, const std::string& field, const std::string& typed,
                      const std::function<std::string(double)>& limit) {
  const tRefusal inner = RefusalOf(error);
  const bool same = inner.field == field && Trimmed(inner.typed) == Trimmed(typed);
  tRefusal r{field, typed, inner.field.empty() || same ? inner.reason : Stated(inner), inner.limit};
  double v = 0.0;
  if (r.limit.empty() && limit && TryValFloat(typed, v)) r.limit = limit(v);
  return r;
}

std::string EntryField(const std::string& edit, const std::vector<std::pair<std::string, std::string>>& captions) {
  for (const auto& [name, field] : captions)
    if (name == edit) return field;
  return edit.rfind("Edit_", 0) == 0 ? edit.substr(5) : edit;
}

namespace {

std::atomic<long long> trials{0};

// The midpoint of two finite doubles in the order of their bit patterns: halving that order
// reaches two neighbouring doubles in at most 64 steps, whatever their sizes.
double OrdinalMidpoint(double a, double b) {
  auto key = [](double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  auto value = [](std::int64_t k) {
    return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k : k);
  };
  const std::int64_t ka = key(a), kb = key(b);
  // Half the distance first, so that the sum cannot overflow.
  return value(ka + (kb / 2 - ka / 2) + ((kb % 2 - ka % 2) / 2));
}

}  // namespace

long long EntryLimitTrials() { return trials.load(); }

std::optional<double> EntryLimit(double good, double bad, int decimals, const std::function<bool(double)>& works) {
  if (!std::isfinite(good) || !std::isfinite(bad) || good == bad) return std::nullopt;
  auto tried = [&works](double v) {
    ++trials;
    return works(v);
  };
  if (!tried(good) || tried(bad)) return std::nullopt;
  const double dir = bad > good ? 1.0 : -1.0;
  const double unit = std::pow(10.0, -decimals);
  // Outwards from `good` by steps of one unit, two, four, ... until the entry refuses or the step
  // reaches `bad`: afterwards `good` works, `bad` does not, and they lie at most the last step
  // apart.
  constexpr int kDoublings = 60;
  double step = unit;
  int doublings = 0;
  for (; doublings < kDoublings; ++doublings, step *= 2) {
    const double next = good + dir * step;
    if (!(dir * (bad - next) > 0)) break;
    if (next == good) continue;  // a step too small for the size of `good`
    if (tried(next)) {
      good = next;
    } else {
      bad = next;
      break;
    }
  }
  // Then halving, until less than a unit lies between them (or no double does). A gap that the
  // doubling could not bridge is halved in the order of the doubles, which ends within 64 steps.
  const bool far = doublings == kDoublings;
  for (int i = 0; i < 64 + kDoublings; ++i) {
    if (!far && std::fabs(bad - good) < unit) break;
    const double mid = far ? OrdinalMidpoint(good, bad) : good + (bad - good) / 2;
    if (mid == good || mid == bad) break;
    (tried(mid) ? good : bad) = mid;
  }
  // Beyond 2^53 units the numbers with `decimals` decimals are no longer doubles: no limit then.
  const double scale = std::pow(10.0, decimals);
  if (!(std::fabs(bad) * scale < 0x1p53)) return std::nullopt;
  // The number with `decimals` decimals next to the limit on the side of `good`: the one that lies
  // between them, if any, else the one before it; each as its text reads, and tried unless it is
  // the value that already worked.
  auto asTyped = [decimals](double v) { return Str2Float(FloatToStrW(v, 0, decimals)); };
  const double onGrid = (dir > 0 ? std::floor(bad * scale) : std::ceil(bad * scale)) / scale;
  double candidate = asTyped(onGrid == bad ? bad - dir * unit : onGrid);
  for (int i = 0; i < 4; ++i, candidate = asTyped(candidate - dir * unit)) {
    if (!(dir * (bad - candidate) > 0)) continue;
    if (candidate == good || tried(candidate)) return candidate;
  }
  return std::nullopt;
}

std::string LimitSentence(const std::string& what, const std::string& does, double typed,
                          std::optional<double> limit, int decimals, const std::string& unit) {
  if (!limit) return {};
  return std::string(" The ") + (*limit < typed ? "largest " : "smallest ") + what + " that " + does + " is " +
         FloatToStrW(*limit, 0, decimals) + unit + ".";
}
