// Reads a gear's DXF file back with ezdxf (tests/support/dxf_gear_check.py, run by the python3 that
// has it) and gives what the script reports as key -> value.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::map<std::string, std::string> DxfGearCheck(const std::filesystem::path& file, const std::string& layer,
                                                       double radius, bool internal = false) {
  const std::string python = PYTHON3_EXE;
  if (python.empty()) throw std::runtime_error("no python3 with ezdxf was found when the build was configured");
  auto quoted = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  std::ostringstream r;
  r.precision(17);
  r << radius;
  const std::string command = quoted(python) + " " + quoted(std::string(TEST_SUPPORT_DIR) + "/dxf_gear_check.py") +
                              " " + quoted(file.string()) + " " + quoted(layer) + " " + r.str() +
                              (internal ? " internal" : "") + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + python);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int rc = pclose(pipe);
  if (rc != 0) throw std::runtime_error("the ezdxf check failed: " + out);
  std::map<std::string, std::string> values;
  std::istringstream lines(out);
  std::string key, value;
  while (lines >> key && std::getline(lines >> std::ws, value)) values[key] = value;
  return values;
}
