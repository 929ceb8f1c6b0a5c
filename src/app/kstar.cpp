#include "app/kstar.h"

#include <system_error>

#include "app/numtext.h"
#include "app/textcode.h"
#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kExampleLineLength = 77;

std::string ExampleLine(double kstar, const std::string& description) {
  std::string line = FloatToStrW(kstar, 5, 2) + " " + description;
  if (line.size() < kExampleLineLength) line.append(kExampleLineLength - line.size(), ' ');
  return line;
}

}  // namespace

std::vector<std::string> BuiltInKStarExamples() {
  return {
      ExampleLine(1.80, "Industrial gbx, a up to 2500 mm, tempered, hobbed"),
      ExampleLine(2.10, "Industrial gbx, a up to 1500 mm, tempered, grinded"),
      ExampleLine(7.00, "Industrial gbx, a up to 1000 mm, case hard., grinded"),
      ExampleLine(24.00, "Truck, diesel engine, a up to 150 mm, case hardened, scraped, 1st gear"),
      ExampleLine(13.00, "Truck, 2nd gear"),
      ExampleLine(8.00, "Truck, 3rd gear"),
      ExampleLine(7.00, "Truck, 4th gear"),
      ExampleLine(7.00, "Truck, 5th gear"),
      ExampleLine(2.30, "Turbo pump, a up to 350 mm, nitrided, scraped"),
      ExampleLine(2.00, "Turbo compressor, a up to 350 mm, nitrided, scraped"),
  };
}

std::vector<std::string> LoadKStarExamples(const fs::path& dir) {
  const fs::path file = dir / "KStarExamples.mem";
  std::error_code ec;
  // The lines are UTF-8; a file saved in Windows-1252 is read as such (app/textcode.h).
  if (fs::exists(file, ec)) return ReadViewLines(file);
  std::vector<std::string> lines = BuiltInKStarExamples();
  try {
    WriteLinesCRLF(file, lines);
  } catch (const EFileError& e) {
    // The examples are still offered; the user learns why they were not kept.
    UserIO().ShowError(e.what());
  }
  return lines;
}

double KStarOfLine(const std::string& line) {
  double k = 0.0;
  if (TryValFloat(WordN(line, 1), k)) return k;
  return 1.01;
}
