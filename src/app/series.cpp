#include "app/series.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/angles.h"
#include "app/entryguard.h"
#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/userio.h"

namespace {

// The most values one range may give.
constexpr double kMaxValues = 10000;

std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

// The interface of a series' thread: reports are kept for the calling thread, the clock and the
// start of programs are the calling thread's.
class tSeriesUserIO : public tUserIO {
public:
  explicit tSeriesUserIO(tUserIO& caller) : caller_(caller) {}
  void ShowMessage(const std::string& text) override { Keep(false, text); }
  void ShowError(const std::string& text) override { Keep(true, text); }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<std::filesystem::path> OpenDialog(const std::string&, const std::string&,
                                                  const std::filesystem::path&) override {
    return std::nullopt;
  }
  std::optional<std::filesystem::path> SaveDialog(const std::string&, const std::string&,
                                                  const std::filesystem::path&) override {
    return std::nullopt;
  }
  tClockReading ReadClock() override { return caller_.ReadClock(); }
  tRunResult Run(const std::filesystem::path& program, const std::filesystem::path& workDir) override {
    return caller_.Run(program, workDir);
  }
  // Shows what was kept through the calling thread's interface, in order.
  void HandOn() {
    for (const auto& [error, text] : kept_) error ? caller_.ShowError(text) : caller_.ShowMessage(text);
    kept_.clear();
  }

private:
  void Keep(bool error, const std::string& text) {
    for (const auto& k : kept_)
      if (k.first == error && k.second == text) return;
    kept_.emplace_back(error, text);
  }
  tUserIO& caller_;
  std::vector<std::pair<bool, std::string>> kept_;
};

}  // namespace

bool RunSeriesWork(const tSeriesRunner& run, const tSeriesWork& work) {
  tSeriesUserIO io(UserIO());
  auto onItsThread = [&io, &work](const tCancelFlag* cancel, const tSeriesProgress& progress) {
    const tThreadUserIOScope reporting(&io);
    work(cancel, progress);
  };
  bool finished = true;
  try {
    if (run)
      finished = run(onItsThread);
    else
      onItsThread(nullptr, [](int, int) {});
  } catch (...) {
    io.HandOn();
    throw;
  }
  io.HandOn();
  return finished;
}

std::string SeriesProgressText(int done, int total) {
  if (done >= total) return std::to_string(total) + " of " + std::to_string(total) + " variants";
  return "variant " + std::to_string(done + 1) + " of " + std::to_string(total);
}

bool SeriesEndsWith(const std::exception& e) {
  return dynamic_cast<const ESTplusRunError*>(&e) != nullptr && dynamic_cast<const ESTplusRefused*>(&e) == nullptr;
}

std::string SeriesFailedLine(const std::string& header, const std::string& name, const tResultColumns& values,
                             const std::string& why) {
  return ResultLineInColumns(header, name, values, "could not be rated: " + why);
}

std::string SeriesFailedSummary(int failed, int planned, const std::string& items) {
  return std::to_string(failed) + " of " + std::to_string(planned) + " " + items +
         " of the series could not be rated; their lines in the table say why.";
}

std::string SeriesRatedLine(std::string line, const std::vector<std::string>& warnings) {
  const char* joint = " - STplus warns: ";
  for (const std::string& w : warnings) {
    line += joint + ResultFieldText(w);
    joint = " | ";
  }
  return line;
}

std::string SeriesCancelledText(const tSeriesOutcome& o, const std::string& items) {
  const std::string planned = std::to_string(o.Planned) + " " + items;
  if (o.Run <= 0) return "The series was cancelled before the first of its " + planned + ".";
  return "The series was cancelled after " + std::to_string(o.Run) + " of its " + planned + ".";
}

std::string SeriesCancelledLine(const std::string& header, const tSeriesOutcome& o, const std::string& items) {
  return ResultLineInColumns(header, "", {}, SeriesCancelledText(o, items));
}

std::string SeriesCancelledSummary(const tSeriesOutcome& o, const std::string& items) {
  std::string text = SeriesCancelledText(o, items);
  if (o.Run <= 0) return text;
  text.pop_back();
  if (o.Failed <= 0) return text + "; all of them were rated.";
  if (o.Failed >= o.Run) return text + "; none of them could be rated, their lines in the table say why.";
  return text + "; " + std::to_string(o.Failed) + " of them could not be rated, their lines in the table say why.";
}

void CloseSeries(tSeriesOutcome& o, const std::string& items) {
  auto add = [](std::string& to, const std::string& text) { to = to.empty() ? text : to + "\n" + text; };
  if (!o.Cancelled && o.Failed > 0) add(o.Failure, SeriesFailedSummary(o.Failed, o.Planned, items));
  o.Closing = o.Failure;
  if (o.Cancelled) add(o.Closing, SeriesCancelledSummary(o, items));
  o.ClosingIsError = !o.Failure.empty() || o.Failed > 0;
}

void ShowSeriesClosing(const tSeriesOutcome& o) {
  if (o.Closing.empty()) return;
  if (o.ClosingIsError)
    UserIO().ShowError(o.Closing);
  else
    UserIO().ShowMessage(o.Closing);
}

tSeriesStamp SeriesNow() { return UserIO().ReadClock(); }

std::string SeriesStampText(const tSeriesStamp& t) {
  return Pad(t.time.tm_year + 1900, 4) + "-" + Pad(t.time.tm_mon + 1, 2) + "-" + Pad(t.time.tm_mday, 2) + "-" +
         Pad(t.time.tm_hour, 2) + "-" + Pad(t.time.tm_min, 2) + "-" + Pad(t.time.tm_sec, 2) + "-" + Pad(t.ms, 3);
}

std::string SeriesNumber(int number) { return Pad(number, 3); }

std::string SeriesVariantName(int number) { return "Variant " + SeriesNumber(number) + " of the series"; }

int SeriesCount(double max, double min, double step) {
  const double q = (max - min) / step;
  if (step == 0 || !std::isfinite(q) || std::fabs(q) > kMaxValues) return 0;
  // The quotient of decimal texts carries binary noise (2.5 steps may come out as 2.5000000000000004);
  // it is taken to 9 decimals first, so that a half rounds to the even neighbour as written.
  return static_cast<int>(RoundHalfEven(std::nearbyint(q * 1e9) / 1e9)) + 1;
}

tSeriesRange ReadSeriesRange(const std::string& max, const std::string& min, const std::string& delta,
                             bool degrees) {
  auto read = [degrees](const std::string& t) { return degrees ? Rad(Str2Float(t)) : Str2Float(t); };
  tSeriesRange r;
  r.max = read(max);
  r.min = read(min);
  if (r.max < r.min) std::swap(r.max, r.min);
  r.delta = read(delta);
  r.count = SeriesCount(r.max, r.min, r.delta);
  return r;
}

std::string SeriesRangeError(const tSeriesRange& r, const std::string& quantity) {
  if (r.delta == 0) return "The step of the " + quantity + " must not be 0.";
  if (r.count < 1) {
    const double q = (r.max - r.min) / r.delta;
    if (!std::isfinite(q) || std::fabs(q) > kMaxValues)
      return "The range of the " + quantity + " gives too many values for its step.";
    return "The range of the " + quantity + " gives no value: its step is negative.";
  }
  return "";
}

std::string SeriesTextsError(std::initializer_list<std::pair<const std::string*, const char*>> fields) {
  for (const auto& [text, label] : fields) {
    double v = 0;
    if (!TryValFloat(*text, v))
      return RefusalText(tRefusal{label, *text, NumberOutOfRange(*text) ? kNumberOutOfRange : kNoNumber, {}});
  }
  return "";
}

std::string SeriesTotalError(long long total) {
  if (total <= kSeriesMaxCalcs) return "";
  return "The series would make " + std::to_string(total) + " calculations; at most " +
         std::to_string(kSeriesMaxCalcs) + " are possible.";
}
