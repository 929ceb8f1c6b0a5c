// The single-stage finder: tooth-number pairs z1/z2 whose ratio lies in a window around the
// required ratio, one design per pair, sized by K* and torque or by a given centre distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "app/parallelrange.h"
#include "app/solutionlist.h"

class tCollectingUserIO;
class tSgsDesign;

// The texts of the finder's entries as they stand (the window keeps them in step), and the
// two texts that are no edits: the sizing method and the kind of the permissible deviation.
struct tSgsFinderTexts {
  std::string isoll = "3.036500";
  std::string delta_i = "0.010000";
  std::string z1min = "17";
  std::string z1max = "30";
  std::string beta = "0.000000";
  std::string T1 = "444.500000";
  std::string n1 = "15000.000000";
  std::string KStar = "8.337000";
  std::string bd1 = "1.000000";
  std::string a = "150.000000";
  std::string b1;                       // face width b_1, empty by default
  std::string CalcMethod = "KStar";     // "KStar" or "CenterDistance"
  std::string KindOfDelta = "abs";      // caption of the deviation-kind button: "%" or "abs"
};

// Reads dir / "SgsFinder.mem": one value per line in the fixed order of WriteSgsFinderMem.
// A missing file gives the defaults; a missing line, a number line that holds no number and a
// method that is neither "KStar" nor "CenterDistance" give the default of that line. A deviation
// kind other than "%" and "abs" becomes "%". Lines after the 14th are ignored.
tSgsFinderTexts ReadSgsFinderMem(const std::filesystem::path& dir);
// Writes the 14 lines: isoll, delta_i, z1min, z1max, beta, T1, n1, KStar, bd1, a, beta (again),
// CalcMethod, b1, the deviation kind ("%", "abs", or "Percent" for any other text).
void WriteSgsFinderMem(const std::filesystem::path& dir, const tSgsFinderTexts& t);

// The ratio window. kind "abs": isoll -/+ delta_i; "%": isoll -/+ isoll/100 * delta_i; any other
// kind is replaced by "%".
void CalcRatioRange(double isoll, double delta_i, std::string& kind, double& MinRatio, double& MaxRatio);

struct tToothPair {
  int z1 = 0;
  int z2 = 0;
  bool operator==(const tToothPair&) const = default;
};

// The most pairs one search lists.
constexpr std::size_t kMaxSgsPairs = 50000;

// The pairs of a search, in list order: for each z1 from z1min to z1max the wheel tooth number
// z2 = z1 * isoll rounded (a half to the even integer), then the smaller z2 in falling order, then
// the larger ones in rising order, each while MinRatio <= z2/z1 <= MaxRatio (both bounds
// inclusive). Only z2 >= 1 is taken. Returns false (pairs then hold the first maxPairs) when the
// window admits more than maxPairs pairs. The pinions are shared out over `threads` threads
// (0: one per core) and merged in their order: the pairs are the same for any number of threads.
// With `cancel` set the search ends with tSearchCancelled, also within a long run of pinions.
bool SgsToothPairs(int z1min, int z1max, double isoll, double MinRatio, double MaxRatio,
                   std::vector<tToothPair>& pairs, std::size_t maxPairs = kMaxSgsPairs, unsigned threads = 0,
                   const tCancelFlag* cancel = nullptr);

// The finder's list line: 'z =  23   70   i =  3.0435    m_n =  3.1234'.
std::string SgsFinderLine(int z1, int z2, double m_n);
// The gear set list's line: 'Sgs   17  53 i =  3.1176'.
std::string GearsetListLine(int z1, int z2);

// The inputs of one search, read from the texts ('.' as decimal mark; a text that is no number
// counts as 0).
struct tSgsSearchInputs {
  double isoll = 0, delta_i = 0;
  int z1min = 0, z1max = 0;
  double a = 0, beta = 0 /* radians */, KStar = 0, bd1 = 0, b1 = 0, T1 = 0, n1 = 0;
  bool useB1 = false;  // face width from b1 (Edit_b1 enabled) instead of bd1
};

// How the designs of a search are sized: by K* and the torque, or by the centre distance (with
// the face width from bd1, or from b1 when useB1).
struct tSgsSizing {
  bool kstar = true;
  double beta = 0 /* radians */, KStar = 0, bd1 = 0, b1 = 0, a = 0, T1 = 0, n1 = 0;
  bool useB1 = false;
};
// The normal module of gear 1 of the pair's design, as the design gets it; throws ESgsError where
// the design's sizing does (tooth numbers, helix angle, K*, b/d, a pinion diameter that is not finite).
double SgsModule(const tSgsSizing& sizing, const tToothPair& pair);
// The design of a pair (throws when it cannot be built).
std::unique_ptr<tSgsDesign> SgsDesign(const tSgsSizing& sizing, const tToothPair& pair);

// A search whose inputs are read and checked: the pinions, the ratio window and the sizing.
struct tSgsSearch {
  int z1min = 0, z1max = 0;
  double isoll = 0, MinRatio = 0, MaxRatio = 0;
  tSgsSizing sizing;
};

// What a search found, not yet listed.
struct tSgsFound {
  tSgsFound();
  tSgsFound(tSgsFound&&) noexcept;
  tSgsFound& operator=(tSgsFound&&) noexcept;
  ~tSgsFound();

  std::vector<tToothPair> pairs;
  std::vector<double> modules;  // the module of each pair's design
  bool tooMany = false;         // the window admits more than kMaxSgsPairs pairs (none kept)
  // The first pair (in list order) that cannot be sized, or the failure of building the like
  // designs; SIZE_MAX and null when there is none.
  std::size_t failed = SIZE_MAX;
  std::exception_ptr error;
  // Centre-distance mode: the second, like design of every pair, for the gear set list.
  std::vector<std::unique_ptr<tSgsDesign>> likeDesigns;
  // What building them reported, to be shown afterwards from the calling thread.
  std::unique_ptr<tCollectingUserIO> reports;
};

// The search itself, for any thread: it shows nothing and touches no finder. Pairs, the module of
// each, and in centre-distance mode the like designs, built on `threads` threads (0: one per
// core); what the designs report goes to the user-interaction interface set when it starts, which
// should collect it (found.reports). Throws tSearchCancelled once `cancel` is set.
tSgsFound FindSgsPairs(const tSgsSearch& search, const tCancelFlag* cancel = nullptr, unsigned threads = 0);

class tSgsFinder {
public:
  tSgsFinder();
  ~tSgsFinder();
  tSgsFinder(const tSgsFinder&) = delete;
  tSgsFinder& operator=(const tSgsFinder&) = delete;

  tSgsFinderTexts texts;
  // The names of the inputs' fields, by edit name, as the finder window's labels read them (the
  // window gives them); a refusal of an input names its field so. An edit without one is named by
  // its name without "Edit_".
  std::map<std::string, std::string> Fields;
  std::string Field(const std::string& edit) const;
  // Enabled state of the edits that choose how a design is sized.
  bool Edit_a_Enabled = false;
  bool Edit_b1_Enabled = false;
  bool Edit_KStar_Enabled = true;
  bool Edit_bd1_Enabled = true;

  double isoll = 0, delta_i = 0;
  double MinRatio = 0, MaxRatio = 0;

  // Loads "SgsFinder.mem" from dir (defaults when missing; when it cannot be read, the defaults
  // and a message), applies the edit mode of the method, takes isoll and delta_i and computes the
  // ratio window.
  void Load(const std::filesystem::path& dir);
  void Save(const std::filesystem::path& dir) const;

  // isoll and delta_i from their texts, then the window.
  void TakeIsoll();
  void TakeDelta_i();
  void CalcRatioRange();
  // Switches the deviation kind: "%" -> "abs" (the number kept, now absolute); "abs" -> "%" (the
  // number converted to percent of isoll); any other kind -> "%". Then the window.
  // Returns an error text (nothing changed) when the conversion would divide by a zero isoll.
  std::string SwitchKindOfDelta();
  void SetKStarMode();
  void SetCenterDistanceMode();
  void ChooseBd1();
  // False (nothing changed) in K* mode, where b1 cannot size the design.
  bool ChooseB1();

  tSgsSearchInputs ReadInputs() const;
  // An empty text when the inputs make a search meaningful, otherwise why not.
  std::string CheckInputs(const tSgsSearchInputs& in) const;

  // The pairs of the last search, in list order, and line i of the list.
  std::size_t Count() const { return list_.size(); }
  const tToothPair& Pair(std::size_t i) const { return list_.Solution(i); }
  std::string Line(std::size_t i) const;
  // The design of pair i, built the first time it is asked for (what building it reports is
  // shown then, each message once per search); null for no such pair. Throws when it cannot be built.
  tSgsDesign* Design(std::size_t i);
  bool IsBuilt(std::size_t i) const { return list_.IsBuilt(i); }
  // The built design of pair i, now owned by the caller (null when it was not built); its line stays.
  std::unique_ptr<tSgsDesign> TakeDesign(std::size_t i);
  void Clear();

  using tToGearsetList = std::function<void(std::unique_ptr<tSgsDesign>)>;
  // Runs its argument (the search) and returns false when the user cancelled it.
  using tRunner = std::function<bool(const std::function<void(const tCancelFlag*)>&)>;

  // The search in three steps. ReadSearch reads and checks the inputs: an empty text and the
  // search, or why there is none. Find runs it through `run` (on this thread without one) and
  // returns false, nothing found, when it was cancelled; what building designs reports meanwhile
  // is collected. List then lists what was found, in place of the last search: the collected
  // reports, the designs of the like pairs to toGearsetList (centre-distance mode), the pairs.
  // It shows a message and returns false when the window admits too many pairs, and throws
  // (after the reports, nothing listed) when a pair's design cannot be sized.
  std::string ReadSearch(tSgsSearch& search) const;
  bool Find(const tSgsSearch& search, tSgsFound& found, const tRunner& run = {}) const;
  bool List(const tSgsSearch& search, tSgsFound found, const tToGearsetList& toGearsetList = {});

  // The three steps on this thread. Inputs unfit for a search: the last search is cleared, a
  // message through the user-interaction interface, false.
  bool Search(const tToGearsetList& toGearsetList = {});

private:
  tSolutionList<tToothPair, tSgsDesign> list_;
  std::vector<double> modules_;  // the module of each listed pair's design
  tSgsSizing sizing_;
  // The message texts shown for the designs of this search: each is shown once.
  std::vector<std::string> shownMessages_;

  std::unique_ptr<tSgsDesign> BuildShown(const tToothPair& pair);
  void ShowReports(tCollectingUserIO& reports);
};
