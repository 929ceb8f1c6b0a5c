#include "app/appstate.h"

#include <system_error>

#include "app/textcode.h"
#include "app/textfile.h"
#include "app/userio.h"

namespace fs = std::filesystem;

fs::path ProgramDir;
std::string Language;

std::string ReadMainMem(const fs::path& dir) {
  fs::path p = dir / "Main.mem";
  std::error_code ec;
  if (!fs::exists(p, ec)) return "English";
  auto lines = ReadLines(p);
  if (lines.empty()) return "English";
  return lines[0];
}

void WriteMainMem(const fs::path& dir, const std::string& language) {
  WriteLinesCRLF(dir / "Main.mem", {language});
}

fs::path MemFile(const std::string& name) { return ProgramDir / name; }

std::optional<fs::path> ChooseSaveFile(const std::string& filter, const std::string& title, const fs::path& initial) {
  auto file = UserIO().SaveDialog(title, filter, initial.empty() ? ProgramDir : initial);
  if (!file) return std::nullopt;
  if (!MayOverwrite(*file)) return std::nullopt;
  return file;
}

bool MayOverwrite(const fs::path& file) {
  std::error_code ec;
  return !fs::exists(file, ec) || UserIO().AskYesNo("Achtung!", "Datei bereits vorhanden - überschreiben?");
}

bool SaveMemoLines(const std::vector<std::string>& lines, const std::string& filter, const std::string& title,
                   const fs::path& initial) {
  const auto file = ChooseSaveFile(filter, title, initial);
  if (!file) return false;
  // The file is Windows-1252: a character the code page cannot hold would become '?'. The user
  // learns which ones and may keep the file as it was.
  const auto lost = UnstorableInWindows1252(lines);
  if (!lost.empty()) {
    std::string list;
    for (const auto& ch : lost) list += (list.empty() ? "\"" : ", \"") + ch + "\"";
    if (!UserIO().AskYesNo("Achtung!", "These characters cannot be stored in the file (Windows-1252) and would "
                                       "be written as \"?\": " + list + ". Save anyway?"))
      return false;
  }
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& l : lines) out.push_back(Utf8ToWin1252(l));
  WriteLinesCRLF(*file, out);
  return true;
}

bool OpenMemoLines(std::vector<std::string>& lines, const std::string& filter, const std::string& title) {
  auto file = UserIO().OpenDialog(title, filter, ProgramDir);
  if (!file) return false;
  lines = ReadViewLines(*file);
  return true;
}
