// The planetary window's commands on files and listings: opening a ".ste" file into the stage and
// the listing of the stage in the trace window.
#include <QString>
#include <filesystem>
#include <string>

#include "app/textfile.h"
#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/userio.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgslisting.h"
#include "pgs/pgsstereader.h"
#include "pgs/ui/pgsform.h"

namespace fs = std::filesystem;

namespace {

// The filter with its n-th pair ("text|pattern", from 1) first, so that the dialog offers it.
std::string WithPairFirst(const std::string& filter, int n) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  const size_t i = 2 * static_cast<size_t>(n - 1);
  if (n < 1 || i + 1 >= parts.size()) return filter;
  std::string out = parts[i] + "|" + parts[i + 1];
  for (size_t k = 0; k + 1 < parts.size(); k += 2)
    if (k != i) out += "|" + parts[k] + "|" + parts[k + 1];
  return out;
}

}  // namespace

void TPGS::OpenSteFile() {
  const auto file = UserIO().OpenDialog("Open", WithPairFirst(MyOpenDialogFilter, 2), fs::path());
  if (!file) return;
  tPgsDesign next = Design();
  if (!OpenPgsSteFile(next, *file)) return;
  Design() = std::move(next);
  setWindowTitle(QString::fromStdString("Pgs " + PathString(*file)));
  // Every edit shows the stage read, none what the stage before held; then the stage is rated
  // (the calculation writes the working input file, never the file just read).
  ShowData();
  STplusCalculation();
}

void TPGS::MenuItemOutpuPgsDataClick() {
  TakeShownStage();
  const std::vector<std::string> lines = PgsDataListing(Design());
  if (MyInfoForm)
    for (const auto& line : lines) MyInfoForm->AddLine(line);
}
