// Program-wide state: the program folder and the language, and "Main.mem".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The current folder at start; every ".mem" file lives here.
extern std::filesystem::path ProgramDir;
// "Chinese", "Deutsch" or "English" (any other text read from "Main.mem" is kept as it is).
extern std::string Language;

// The first line of "Main.mem" in dir; "English" when the file is missing or holds no line.
std::string ReadMainMem(const std::filesystem::path& dir);
// Writes "Main.mem" in dir: the one line `language`, CR LF.
void WriteMainMem(const std::filesystem::path& dir, const std::string& language);

// ProgramDir / name.
std::filesystem::path MemFile(const std::string& name);

// The save dialog with the overwrite question: asks for a file with the save dialog (opened on
// `initial`, or on ProgramDir when that is empty) and, when the file exists, asks "Datei bereits
// vorhanden - überschreiben?" (caption "Achtung!"). The chosen file, or nothing when the dialog is
// cancelled or the question answered No.
std::optional<std::filesystem::path> ChooseSaveFile(const std::string& filter, const std::string& title = "",
                                                    const std::filesystem::path& initial = {});
// The overwrite question of ChooseSaveFile on its own, for a file chosen otherwise: true when the
// file does not exist or the user answers Yes.
bool MayOverwrite(const std::filesystem::path& file);

// The shared memo save: asks for a file with the save dialog, asks "Datei bereits vorhanden -
// überschreiben?" (caption "Achtung!") when it exists, and writes the lines (CR LF) only on Yes.
// The file is Windows-1252: characters the code page cannot hold are named first, and the file is
// written only when the user answers Yes.
// Returns true when the file was written. A write failure is thrown (EFileError).
// The dialog opens on `initial` (a proposed file name) or, when that is empty, on ProgramDir.
bool SaveMemoLines(const std::vector<std::string>& lines, const std::string& filter,
                   const std::string& title = "", const std::filesystem::path& initial = {});

// The shared memo open: asks for a file with the open dialog and returns its lines as a window shows
// them (TextForView: UTF-8 as it is, anything else read as Windows-1252); false when cancelled.
bool OpenMemoLines(std::vector<std::string>& lines, const std::string& filter, const std::string& title = "");
