#include "app/entryguard.h"

#include <cmath>

#include "app/numtext.h"

namespace {
std::string Trimmed(const std::string& t) {
  const size_t b = t.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return t.substr(b, t.find_last_not_of(" \t") - b + 1);
}
}  // namespace

std::string RefusedEntry(const std::string& field, const std::string& typed) {
  return field + " = " + Trimmed(typed) + ": ";
}

std::string EntryField(const std::string& edit, const std::vector<std::pair<std::string, std::string>>& captions) {
  for (const auto& [name, field] : captions)
    if (name == edit) return field;
  return edit.rfind("Edit_", 0) == 0 ? edit.substr(5) : edit;
}

std::optional<double> EntryLimit(double good, double bad, int decimals, const std::function<bool(double)>& works) {
  if (!std::isfinite(good) || !std::isfinite(bad) || good == bad) return std::nullopt;
  if (!works(good) || works(bad)) return std::nullopt;
  // Halving ends when no double lies between the two; from the widest finite interval that takes
  // about 2100 steps, an interval of ordinary size about 60.
  for (int i = 0; i < 2200; ++i) {
    const double mid = good + (bad - good) / 2;
    if (mid == good || mid == bad) break;
    (works(mid) ? good : bad) = mid;
  }
  const double scale = std::pow(10.0, decimals);
  const double rounded = bad > good ? std::floor(good * scale) / scale : std::ceil(good * scale) / scale;
  if (works(rounded)) return rounded;
  return good;
}

std::string LimitSentence(const std::string& what, const std::string& does, double typed,
                          std::optional<double> limit, int decimals) {
  if (!limit) return {};
  return std::string(" The ") + (*limit < typed ? "largest " : "smallest ") + what + " that " + does + " is " +
         FloatToStrW(*limit, 0, decimals) + ".";
}
