// Extraction of the main results of KissSoft's German text reports into one table: 15 rows,
// one column per report. Reports are Windows-1252 text; the values are copied byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The 15 rows with their labels only (" 0.    S_F1: ;   " ... "14.    beta: ;   ").
std::vector<std::string> KissSoftTable();

// The words of a report line: split at blanks only (runs count as one), then every tab removed
// from each word (a word of tabs alone stays as an empty word).
std::vector<std::string> KissSoftWords(std::string_view line);

// Appends the values that the report (its whole bytes) holds to the rows of the table: each value
// followed by ";   ", a missing word as an empty value.
void AddKissSoftReport(std::vector<std::string>& table, std::string_view reportBytes);
