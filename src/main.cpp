// The program: creates the long-lived windows and runs the event loop until the main window closes.
#include <QApplication>

#include "app/ui/qtuserio.h"
#include "app/ui/wheelguard.h"
#include "program/ui/appstart.h"

int main(int argc, char** argv) {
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
