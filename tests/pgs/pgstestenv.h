// Test surroundings of the planetary tests: the materials list holds the shipped materials and
// the user interface is a scripted one, for one scope.
#pragma once

#include <string>
#include <vector>

#include "app/userio.h"
#include "app/wstlist.h"

class tPgsTestData {
public:
  tPgsTestData() : oldWst_(WstList), scope_(io) {
    WstList.clear();
    ReadWstFile(std::string(TEST_DATA_DIR) + "/STplus.wst");
  }
  ~tPgsTestData() { WstList = oldWst_; }
  tPgsTestData(const tPgsTestData&) = delete;
  tPgsTestData& operator=(const tPgsTestData&) = delete;

  tScriptedUserIO io;

private:
  std::vector<tWst> oldWst_;
  tUserIOScope scope_;
};
