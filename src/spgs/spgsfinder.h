// The stepped planetary finder without its window: its inputs as texts, "SpgsFinder.mem",
// the reading of the inputs, the info labels, the six ratio forms and the search.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/solutionlist.h"
#include "spgs/spgssearch.h"

// The 26 inputs that "SpgsFinder.mem" keeps, in the order of its lines.
struct tSpgsFinderInputs {
  std::string iZSsoll, iZSTol, zZmin, zZmax, zPZmin, zPZmax, zPHmin, zPHmax, zHmin, zHmax, iPlanets, TZ, nZ, a,
      alpha_nZ, alpha_nH, betaZ, betaH, bd1Z;
  bool AssemblyCondition = true;
  std::string h_aPStar, rho_fPStar, h_fPStar;
  bool DesignSpace = true, CheckBox_betaZ = false, CheckBox_betaH = true;
};

// The values when "SpgsFinder.mem" is missing.
tSpgsFinderInputs SpgsFinderDefaults();
// The 26 lines of "SpgsFinder.mem" ("true"/"false" for the check boxes).
std::vector<std::string> SpgsFinderMemLines(const tSpgsFinderInputs& in);
// Reads the lines into `in`: lines 1-19 and 21-23 as texts, 20 and 24-26 are "true" exactly
// or not. A shorter file leaves the values of the missing lines as they are in `in`.
// When both balance lines say "true", only the ring-side balance stays checked.
void ApplySpgsFinderMemLines(const std::vector<std::string>& lines, tSpgsFinderInputs& in);
// ProgramDir / "SpgsFinder.mem".
std::filesystem::path SpgsFinderMemPath();

// The finder's values, named as the finder's fields.
struct tSpgsFinderData {
  double a = 0, adH = 0, adZ = 0, alpha_nH = 0, alpha_nZ = 0, alpha_tH = 0, alpha_tZ = 0, alpha_wtZ = 0,
         alpha_wtH = 0, b = 0, bd1 = 0, betaH = 0, betaZ = 0, roomPZ = 0, roomPH = 0, d_aPZ = 0, dPZ = 0, d_aPH = 0,
         dPH = 0, dZ = 0, h_aPStar = 0, h_fPStar = 0, rho_fPStar = 0, i_ZH = 0, i_HS = 0, i_SZ = 0, i_HZ = 0,
         i_SH = 0, i_ZSnow = 0, i_ZSmin = 0, i_ZSmax = 0, i_ZSsoll = 0, i_ZSTol = 0, k = 0, m_nH = 0, m_nZ = 0,
         n_Z = 0, T_Z = 0, xSumZ = 0, xSumH = 0, xZ = 0, xPZ = 0, xH = 0, xPH = 0;
  int p = 0;
  int zZ = 0, zZmin = 0, zZmax = 0, zPZ = 0, zPZmin = 0, zPZmax = 0, zPH = 0, zPHmin = 0, zPHmax = 0, zH = 0,
      zHmin = 0, zHmax = 0;

  // Reads every input into its field; a tooth-number or planet-count text that is no
  // integer throws the integer conversion error.
  void ReadInputs(const tSpgsFinderInputs& in);
  // The search parameters from the fields and the check boxes of `in`.
  tSpgsSearchParams SearchParams(const tSpgsFinderInputs& in) const;
};

// The texts of the info panel.
struct tSpgsInputInfo {
  std::string iZSminFromInput, iZSmaxFromInput, EinbaubedingungMin, EinbaubedingungMax;
};
// ReadInputs, then the ratio range of the ranges (ring by magnitude) and the assembly test
// of the minimum tooth numbers.
tSpgsInputInfo SpgsInputInfo(tSpgsFinderData& f, const tSpgsFinderInputs& in);

// A number with thousands separators ',' and exactly `decimals` decimals ("1,234.5000");
// "-" for a value that is no finite number.
std::string FormatNumber(double x, int decimals);

// The six ratio edits, in the order sun to carrier, sun to ring, ring to carrier, carrier to
// sun, ring to sun, carrier to ring.
enum class tRatioForm { ZS, ZH, HS, SZ, HZ, SH };
// Sets the target from the value v entered in the edit of `form` (Str2Float of its text).
// Throws std::runtime_error, leaving the fields unchanged, when v allows no set of ratios.
void SetTargetRatio(tSpgsFinderData& f, tRatioForm form, double v);
// Derives the other five forms from i_ZSsoll; throws, leaving them unchanged, when one
// of them would be infinite. Returns the six texts (8 wide, 6 decimals) in enum order.
std::array<std::string, 6> ShowRatios(tSpgsFinderData& f);

class tSpgsDesign;

// The solutions of the finder's last search and their designs, each built the first time it is
// needed (its preview, its window).
using tSpgsList = tSolutionList<tSpgsSolution, tSpgsDesign>;

// The design of one solution with the finder's values, taking `language` when it is one of the
// three. Throws when a gear of the set cannot be computed.
std::unique_ptr<tSpgsDesign> BuildSpgsDesign(const tSpgsSolution& s, const tSpgsFinderData& f,
                                             const std::string& language);

// How the finder builds the designs of one search when they are needed: with the values of `f`
// and the language that language() names at the time of the build. What the gear model reports
// while a design is built is shown afterwards through UserIO, each message text once for all the
// designs of the list ("Material not found!" once per search, not once per gear or per set). A
// set that gives no design throws "This set cannot be computed: " and why.
tSpgsList::tBuild SpgsDesignBuilder(const tSpgsFinderData& f, std::function<std::string()> language);

// The list line of solution `index` of a search with p planets: the line SpgsListLine gives for
// its design, the ratio computed as the design computes it.
std::string SpgsSolutionLine(int index, const tSpgsSolution& s, int p);

// Before the search, on the calling thread: reads the inputs into `f` (a tooth-number or
// planet-count text that is no integer throws the integer conversion error) and checks them.
// Returns the search's parameters, or nothing when inputs that make the search meaningless were
// refused with a message.
std::optional<tSpgsSearchParams> SpgsSearchInputs(tSpgsFinderData& f, const tSpgsFinderInputs& in);

// After the search, on the calling thread: keeps the helix angles and face width the search used
// in `f`, lists the solutions in `list` (their designs built by SpgsDesignBuilder with `f` and
// `language`), traces the number of calculations and says when the list was cut or nothing was
// found. Returns whether solutions were listed.
bool ListSpgsSolutions(tSpgsFinderData& f, tSpgsSearchResult r, tSpgsList& list,
                       std::function<std::string()> language);
