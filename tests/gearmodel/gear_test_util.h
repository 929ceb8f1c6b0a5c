// Helpers shared by the gear model tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/userio.h"
#include "app/wstlist.h"
#include "gearmodel/gearmath.h"


// Agreement to about six significant digits (the expectations carry six or more).
#define EXPECT_REL(actual, expected) \
  EXPECT_NEAR((actual), (expected), 1e-5 * std::max(1.0, std::fabs(expected))) << #actual

// Installs a scripted user interface and a materials list holding 16MnCr5.
class GearTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = WstList;
    WstList.clear();
    tWst w;
    w.Name = "16MnCr5";
    w.Waermebehandlung = "EINSATZGEHAERTET";
    WstList.push_back(w);
  }
  void TearDown() override { WstList = saved_; }
  tScriptedUserIO io;
  tUserIOScope scope{io};

private:
  std::vector<tWst> saved_;
};
