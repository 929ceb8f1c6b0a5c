// The program: creates the long-lived windows and runs the event loop until the main window closes;
// with "--mesh" (program/ui/meshcommand.h) it writes the set of a file in mesh and ends, without a
// window.
#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/ui/qtuserio.h"
#include "app/ui/wheelguard.h"
#include "program/ui/appstart.h"
#include "program/ui/meshcommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (IsMeshRun(args)) {
    // No window: the picture is painted offscreen, with or without a display.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunMeshCommand(args, std::cerr);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("GearSets");
  QApplication::setQuitOnLastWindowClosed(false);
  InstallWheelGuard();
  tQtUserIO io;
  tUserIOScope scope(io);
  int rc = 0;
  {
    tApplicationWindows windows;
    windows.Show();
    rc = QApplication::exec();
  }
  return rc;
}
