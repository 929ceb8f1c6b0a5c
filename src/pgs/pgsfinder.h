// The planetary finder without its window: its inputs as texts, "PgsFinder.mem", the six ratio
// forms and their limits, the ratio search over tooth numbers, the ring-diameter search over
// modules and the list lines.
//
// A search yields solutions (the tooth numbers and what the search itself computed); each list
// line is made from its solution. The full stage of a solution is built the first time it is
// needed and then kept, owned by the finder, until the next search.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/parallelrange.h"
#include "app/solutionlist.h"

class tCollectingUserIO;
class tPgsDesign;

// The 13 texts that "PgsFinder.mem" keeps, in the order of its lines, with the defaults of a
// first start.
struct tPgsFinderTexts {
  std::string i_ZSsoll = "3.000000";
  std::string delta_iPGS = "0.010000";
  std::string z_ZminPGS = "23";
  std::string z_ZmaxPGS = "41";
  std::string zPmin = "15";
  std::string iPlanetsPGS = "3";
  std::string beta = "20.00";
  std::string TZPGS = "500.00";
  std::string nZPGS = "3000.00";
  std::string KStar = "7.20";
  std::string bd1ZPPGS = "1.00";
  std::string CalcMethod = "KStar";  // "KStar" or "CenterDistance"
  std::string pre_a = "65.00";
};

// The texts of the ring-diameter page, with the defaults of its layout.
struct tPgsRingTexts {
  std::string dRingOut = "180";
  std::string mnmin = "1.3";
  std::string mnmax = "1.4";
  std::string mnStep = "0.01";
  std::string beta = "20";
  std::string alphan = "20";
  std::string i0ZH = "-5.0";
  std::string p = "3";
  std::string haPStar = "1.0";
  std::string hfPStar = "1.4";
  std::string rhofPStar = "0.39";
  std::string sr = "3.95";
  std::string TZ = "225.0";
  std::string nZ = "17000.0";
};

// The 13 lines of "PgsFinder.mem".
std::vector<std::string> PgsFinderMemLines(const tPgsFinderTexts& t);
// Takes the lines of "PgsFinder.mem" into t, each with every ',' read as '.'. A line that is
// missing or does not fit its slot (a number line without a number, a tooth-number line without
// an integer, a ratio whose forms are not all finite, a method other than "KStar" and
// "CenterDistance") leaves the text t already holds; lines after the 13th are ignored.
void ApplyPgsFinderMemLines(const std::vector<std::string>& lines, tPgsFinderTexts& t);

// The six forms of a ratio, in the order of the window's edits: sun to carrier, ring to carrier,
// sun to ring, carrier to sun, ring to sun, carrier to ring.
enum class tPgsRatioForm { ZS, HS, ZH, SZ, HZ, SH };
// The six forms of the ratio sun to carrier i (ring gear fixed), in enum order.
std::array<double, 6> PgsRatioForms(double i);
// i_ZS from the value x entered in the edit of `form`; not finite when the entry gives none.
double PgsRatioFromEntry(tPgsRatioForm form, double x);

// One solution of a search: the tooth numbers (ring gear negative) and, for the ring-diameter
// search, the centre distance it computed.
struct tPgsSolution {
  int z_Z = 0;
  int z_P = 0;
  int z_H = 0;
  double a = 0.0;
  bool operator==(const tPgsSolution&) const = default;
};

// The most solutions one search keeps.
constexpr std::size_t kMaxPgsSolutions = 50000;
// The most module steps of one ring-diameter search.
constexpr long long kMaxPgsModuleSteps = 10000;
// The most sun tooth numbers one ratio search walks through.
constexpr long long kMaxPgsSunRange = 10000000;

// The tooth-number search. For each sun tooth number z_Z from z_Zmin to z_Zmax, every ring gear
// tooth number z_H (ascending) whose ratio 1 - z_H/z_Z lies in [MinRatio, MaxRatio] (both bounds
// inclusive), for which (z_Z - z_H) is a multiple of p when `assembly` is set, and whose planet
// tooth number z_P = round((-z_Z - z_H)/2) (a half to the even integer) is at least z_Pmin.
// `accept` is called with each triple in that order; it returns false to end the search.
// Needs z_Zmin >= 1, z_Pmin >= 1 and p >= 1; work is bounded by the sun range and the solutions.
// With `cancel` set, the walk ends by throwing tSearchCancelled.
void PgsToothTriples(int z_Zmin, int z_Zmax, double MinRatio, double MaxRatio, int z_Pmin, int p, bool assembly,
                     const std::function<bool(const tPgsSolution&)>& accept, const tCancelFlag* cancel = nullptr);

// The list forms: with ratios and planet numbers (after each search), with ratios only, with the
// planet numbers 2 to 9.
enum class tPgsListForm { Full, Ratios, PlanetNumbers };
// The list line n (counted from 1) of a solution with p planets.
std::string PgsListLine(int n, const tPgsSolution& s, int p, tPgsListForm form);

// The trace line of one solution of the ring-diameter search at module m_n.
std::string PgsRingTraceLine(double m_n, const tPgsSolution& s, double a_dZP, double a_dPH);

class tPgsFinder {
public:
  tPgsFinder();
  ~tPgsFinder();
  tPgsFinder(const tPgsFinder&) = delete;
  tPgsFinder& operator=(const tPgsFinder&) = delete;

  tPgsFinderTexts texts;
  tPgsRingTexts ring;
  bool AssemblyCondition = true;
  // Enabled state of the sizing edits.
  bool Edit_pre_a_Enabled = false;
  bool Edit_KStar_Enabled = true;

  double i_ZS = 0.0;
  double delta_i = 0.0;
  double MinRatio = 0.0, MaxRatio = 0.0;

  // Receives the trace lines (the program points it at the trace window). Called only from the
  // thread that takes a search's result (Search, RingSearch, Apply), never from a search's worker.
  std::function<void(const std::string&)> trace;

  // Reads "PgsFinder.mem" from dir: missing, the trace line 'attention: "PgsFinder.mem" not
  // found' and the defaults; unreadable, a message and the defaults. Then the edit mode of the
  // method and i_ZS from its text.
  void Load(const std::filesystem::path& dir);
  // Writes the 13 lines to dir / "PgsFinder.mem" (EFileError when it cannot be written).
  void Save(const std::filesystem::path& dir) const;

  void SetModeKStar();
  void SetModeCenterDistance();

  // A ratio entered in the edit of `form` (the typed number): i_ZS from it and the six ratio
  // texts renewed. An entry that gives a ratio whose forms are not all finite is refused
  // (ERefused<EPgsError>, naming no field: the edit's entry names it), nothing changed.
  void EnterRatio(tPgsRatioForm form, double typed);
  // The six ratio texts (8 wide, 6 decimals) of i_ZS, in enum order.
  std::array<std::string, 6> RatioTexts() const;
  // The twelve limit labels from i_ZS and the tolerance (a number the tolerance edit took): for
  // each form in enum order its "min" and its "max" text (15 wide, 6 decimals; "----" for a form
  // that is not finite).
  std::array<std::array<std::string, 2>, 6> RatioLimitTexts(double tolerance) const;

  // How one search builds its stages.
  enum class tBuildKind { KStar, CenterDistance, RefProfile };
  struct tBuild {
    tBuildKind kind = tBuildKind::KStar;
    int p = 0;
    double beta = 0, KStar = 0, bd1 = 0, T_Z = 0, n_Z = 0, a = 0;
    double h_aPStar = 1.0, h_fPStar = 1.4, rho_fPStar = 0.0;
  };
  // The stage of a solution as the search of `b` builds it (throws when it cannot be built).
  static tPgsDesign BuildDesign(const tBuild& b, const tPgsSolution& s);

  // A search read from the texts and checked: everything it needs to run on another thread.
  struct tQuery {
    bool ringSearch = false;
    tBuild build;
    // The ratio search (no sizing method known: nothing is searched).
    int z_Zmin = 0, z_Zmax = 0, z_Pmin = 0;
    double i = 0, d = 0;
    bool assembly = true;
    bool sized = true;
    // The ring-diameter search.
    double d_out = 0, m_min = 0, m_max = 0, step = 0, i0 = 0, sr = 0;
  };
  // What a search found: the solutions in list order, the candidates left out because their
  // stage cannot be computed, whether the bound on solutions ended it, and the trace lines.
  struct tFound {
    std::vector<tPgsSolution> solutions;
    std::size_t leftOut = 0;
    bool capped = false;
    std::vector<std::string> trace;
  };
  // Reads and checks the inputs of the ratio search (of the ring-diameter search): the message
  // naming the unfit field, or empty when q holds a search that can run. A text that is not the
  // number its field needs (empty, no number, no integer where one is needed, beyond the range of
  // numbers or of integers) throws EConvertError naming the field (FieldInt, FieldFloat). Changes
  // nothing of the finder.
  std::string ReadSearch(tQuery& q) const;
  std::string ReadRingSearch(tQuery& q) const;
  // Runs the search of q: on any thread, showing nothing and tracing nothing itself. What the
  // stage constructions report goes to UserIO(), which a caller off the main thread has made a
  // tCollectingUserIO (its items are the candidates). With `cancel` set it ends early by
  // throwing tSearchCancelled.
  static tFound Find(const tQuery& q, const tCancelFlag* cancel = nullptr);
  // Takes a search's result as the finder's last search, on the thread of the user interface:
  // what the stage constructions reported (each message once), the report of the left out and
  // capped candidates or of nothing found, and the trace lines. Clears the last search first.
  void Apply(const tQuery& q, tFound found, tCollectingUserIO& reported);
  // Shows what a search reported, each message once.
  static void HandOn(tCollectingUserIO& reported);

  // The ratio search: clears the last search, reads the inputs (a text that is not its field's
  // number throws EConvertError naming the field), checks them (a message naming the field and
  // false when they are unfit), then keeps each triple whose stage can be computed. Reports once, after the
  // search, the triples left out and the bound on solutions; "Keine Lösung vorhanden!" and the
  // trace line "Keine Lösung gefunden:" when nothing is found.
  bool Search();
  // The ring-diameter search over the modules of the second page, with a trace line per solution.
  bool RingSearch();

  const std::vector<tPgsSolution>& Solutions() const { return list_.Solutions(); }
  int Planets() const { return build_.p; }
  // List line i (counted from 0) of the last search in one of the forms.
  std::string Line(std::size_t i, tPgsListForm form) const;
  // The list lines of the last search in one of the forms.
  std::vector<std::string> Lines(tPgsListForm form) const;
  // The stage of solution i, built the first time it is asked for; null for no such solution.
  // Throws EPgsError when it cannot be built.
  tPgsDesign* Design(std::size_t i);
  // True when the stage of solution i has been built.
  bool IsBuilt(std::size_t i) const { return list_.IsBuilt(i); }
  // The built stage of solution i, now owned by the caller (null when it was not built).
  std::unique_ptr<tPgsDesign> TakeDesign(std::size_t i);
  void Clear();

private:
  tBuild build_;
  tSolutionList<tPgsSolution, tPgsDesign> list_;

  void Trace(const std::string& line) const;
  // With the inputs read (why: their message, empty when fit), finds on this thread and applies.
  bool SearchHere(const std::string& why, const tQuery& q);
};
