// Test main for window tests: one QApplication (offscreen unless a platform is set) for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/ui/wheelguard.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallWheelGuard();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
