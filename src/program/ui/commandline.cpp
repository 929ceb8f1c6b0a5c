#include "program/ui/commandline.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>

#include "app/textfile.h"
#include "app/ui/drawingexport.h"
#include "gearmodel/toothformdrawing.h"
#include "gearmodel/ui/toothformwindow.h"
#include "program/toothformste.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage =
    "Usage: GearSets --tooth-form FILE.ste --gear NAME --out FILE.dxf|.svg|.pdf|.png\n"
    "  NAME: 1 or 2 for a gear pair, sun, planet or ring for a planetary stage.\n";

// Each pane of a picture the command writes (the whole gear and the tooth space side by side).
constexpr double kPanePixels = 800;

int ToothFormCommand(const std::map<std::string, std::string>& options, std::ostream& err) {
  const fs::path ste = fs::path(options.at("--tooth-form"));
  const std::string gear = options.at("--gear");
  const fs::path out = fs::path(options.at("--out"));
  // What can be told before the gear is cut is told first.
  if (const std::string refusal = ExportTargetRefusal(out); !refusal.empty()) {
    err << refusal << "\n";
    return 1;
  }
  std::error_code ec;
  if (!fs::is_regular_file(ste, ec)) {
    err << "Cannot read \"" << PathString(ste) << "\": there is no such file.\n";
    return 1;
  }
  if (gear != "1" && gear != "2" && gear != "sun" && gear != "planet" && gear != "ring") {
    err << "There is no gear \"" << gear << "\": the gears are 1 and 2 of a gear pair, sun, planet and ring of a "
           "planetary stage.\n";
    return 1;
  }
  const tToothForm form = ToothFormFromSte(ste, gear, kDrawingChordTolerance);
  auto drawing = std::make_shared<const tDrawing>(ToothFormDrawing(form));
  ExportDrawing(out, *drawing, ToothFormPanes(drawing, form, QSizeF(kPanePixels, kPanePixels)));
  return 0;
}

}  // namespace

bool IsWindowlessRun(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--tooth-form" || a == "--gear" || a == "--out") return true;
  return false;
}

int RunWindowless(const std::vector<std::string>& args, std::ostream& err) {
  std::map<std::string, std::string> options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--tooth-form" && a != "--gear" && a != "--out") {
      err << "Unknown argument \"" << a << "\".\n" << kUsage;
      return 2;
    }
    if (i + 1 >= args.size()) {
      err << "The option " << a << " needs a value.\n" << kUsage;
      return 2;
    }
    if (options.count(a)) {
      err << "The option " << a << " is given twice.\n" << kUsage;
      return 2;
    }
    options[a] = args[++i];
  }
  for (const char* needed : {"--tooth-form", "--gear", "--out"})
    if (!options.count(needed)) {
      err << "The option " << needed << " is missing.\n" << kUsage;
      return 2;
    }
  try {
    return ToothFormCommand(options, err);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}
