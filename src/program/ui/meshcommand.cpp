#include "program/ui/meshcommand.h"

#include <QString>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>

#include "app/textfile.h"
#include "app/ui/drawingexport.h"
#include "gearmodel/ui/meshwindow.h"
#include "program/meshste.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage = "Usage: GearSets --mesh FILE.ste --out FILE.dxf|.svg|.pdf|.png\n";

// The picture's size in pixels (SVG, PDF, PNG).
constexpr double kPixels = 1000;

int Mesh(const fs::path& ste, const fs::path& out, std::ostream& err) {
  // What can be told before the set is read is told first.
  if (const std::string refusal = ExportTargetRefusal(out); !refusal.empty()) {
    err << refusal << "\n";
    return 1;
  }
  const tMeshPicture picture = MeshPictureFromSte(ste);
  const std::shared_ptr<const tDrawing> drawing = picture.NewDrawing(0.0);
  ExportDrawing(out, *drawing, MeshPanes(drawing, QString::fromStdString(picture.Title()), QSizeF(kPixels, kPixels)));
  return 0;
}

}  // namespace

bool IsMeshRun(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--mesh") return true;
  return false;
}

int RunMeshCommand(const std::vector<std::string>& args, std::ostream& err) {
  std::map<std::string, std::string> options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--mesh" && a != "--out") {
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
  for (const char* needed : {"--mesh", "--out"})
    if (!options.count(needed)) {
      err << "The option " << needed << " is missing.\n" << kUsage;
      return 2;
    }
  try {
    return Mesh(fs::path(options.at("--mesh")), fs::path(options.at("--out")), err);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
}
