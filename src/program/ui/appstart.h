// The program start: creates the long-lived windows in their order and frees them at the end.
#pragma once

#include "app/ui/widgets.h"

class tApplicationWindows {
public:
  // Creates the main window (its creation sets up the shared state) and the other
  // long-lived windows, in the program's creation order. Only the main window is shown
  // (by Show()).
  tApplicationWindows();
  // Frees the main window first (it writes "Main.mem" and frees what it created), then the rest.
  ~tApplicationWindows();
  tApplicationWindows(const tApplicationWindows&) = delete;
  tApplicationWindows& operator=(const tApplicationWindows&) = delete;

  void Show();

private:
  tWindowPlacement placement_;  // every window placed whole on its screen as it is shown
};
