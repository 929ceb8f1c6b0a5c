// Test surroundings of the gear-pair tests: the settings point at the fixture materials and
// lubricant files, and the materials list holds the fixture materials, for one scope.
#pragma once

#include <string>
#include <vector>

#include "app/stplussettings.h"
#include "app/wstlist.h"

class tSgsTestData {
public:
  tSgsTestData() : oldWst_(WstList) {
    for (const auto& s : STplusSettings()) old_.push_back(*s.value);
    ClearSTplusSettings();
    STplusWstFile = std::string(TEST_FIXTURES_DIR) + "/sgs/materials.wst";
    STplusOelFile = std::string(TEST_FIXTURES_DIR) + "/sgs/lubricants.oel";
    WstList.clear();
    ReadWstFile(STplusWstFile);
  }
  ~tSgsTestData() {
    size_t i = 0;
    for (const auto& s : STplusSettings()) *s.value = old_[i++];
    WstList = oldWst_;
  }
  tSgsTestData(const tSgsTestData&) = delete;
  tSgsTestData& operator=(const tSgsTestData&) = delete;

private:
  std::vector<std::string> old_;
  std::vector<tWst> oldWst_;
};

// The ';'-separated columns of a result line or header.
inline std::vector<std::string> SplitColumns(const std::string& s) {
  std::vector<std::string> parts;
  size_t b = 0;
  for (;;) {
    size_t e = s.find(';', b);
    parts.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (e == std::string::npos) break;
    b = e + 1;
  }
  return parts;
}
