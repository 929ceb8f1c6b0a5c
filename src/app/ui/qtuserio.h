// The Qt implementation of the user-interaction interface, the error boundary for
// handlers, and small helpers shared by every window.
#pragma once

#include <QString>
#include <string>

#include "app/ui/editevents.h"
#include "app/userio.h"

class QWidget;
class QLineEdit;

class tQtUserIO : public tUserIO {
public:
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  std::optional<std::filesystem::path> OpenDialog(const std::string& title, const std::string& filter,
                                                  const std::filesystem::path& initial) override;
  std::optional<std::filesystem::path> SaveDialog(const std::string& title, const std::string& filter,
                                                  const std::filesystem::path& initial) override;
  std::vector<std::filesystem::path> OpenFilesDialog(const std::string& title, const std::string& filter,
                                                     const std::filesystem::path& initial) override;
  tClockReading ReadClock() override;
  tRunResult Run(const std::filesystem::path& program, const std::filesystem::path& workDir) override;
};

// "text files|*.txt|all files|*.*" -> "text files (*.txt);;all files (*.*)".
QString QtFilter(const std::string& filter);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// Wraps a handler of a window that keeps no state of its own in the error boundary
// (EditEvents::Run): whatever it throws is shown, never escapes. A design window's handlers pass
// the window (EditEvents::Handler), so that a throw leaves its design as it was.
template <class F>
auto Handler(F f) {
  return [f](auto&&... args) { EditEvents::Run(nullptr, [&] { f(args...); }); };
}
