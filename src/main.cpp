// The program: creates the long-lived windows and runs the event loop until the main window closes;
// with the arguments of a run without a window (program/ui/commandline.h: a tooth form;
// program/ui/meshcommand.h: "--mesh", a set in mesh) it writes the file they ask for and ends.
#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/ui/qtuserio.h"
#include "app/ui/wheelguard.h"
#include "program/ui/commandline.h"
#include "program/ui/appstart.h"
#include "program/ui/meshcommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // No window: pictures are painted offscreen, with or without a display. "--mesh" is asked
  // first, since its arguments share "--out" with the tooth form's.
  const bool mesh = IsMeshRun(args);
  if (mesh || IsWindowlessRun(args)) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return mesh ? RunMeshCommand(args, std::cerr) : RunWindowless(args, std::cerr);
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
