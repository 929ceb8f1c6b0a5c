// The one interface through which the core and the windows talk to the user and the
// platform: message boxes, questions, file dialogs, the clock, starting a program.
// The program installs a Qt implementation; tests install tScriptedUserIO.
#pragma once

#include <cstddef>
#include <ctime>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct tRunResult {
  bool started = false;     // false: the program could not be started (see error)
  int exitCode = -1;        // exit code when it ended normally; -1 when killed by a signal
  std::string error;        // why it could not be started or did not end normally
  std::string errorOutput;  // what it wrote to its standard error output (at most kMaxRunErrorOutput bytes)
};

// The most bytes of a program's standard error output that a run keeps; the rest is read and dropped.
inline constexpr std::size_t kMaxRunErrorOutput = 4096;

// Starts `program` without arguments and without a shell, with `workDir` as its current
// folder, and waits for its end; its standard error output is captured, its other streams are
// the caller's. Without `idle` the calling thread sleeps until the program ends (or writes to its
// standard error output); with it, `idle` is called every few milliseconds while the program runs,
// and the end is noticed at once all the same.
tRunResult RunProgramAndWait(const std::filesystem::path& program, const std::filesystem::path& workDir,
                             const std::function<void()>& idle = {});

// A reading of the local clock: the date and time, and the milliseconds of its second.
struct tClockReading {
  std::tm time{};
  int ms = 0;
};

// The local date and time now, with its milliseconds, from one reading of the system clock.
tClockReading LocalClock();
// The local date and time now.
std::tm LocalNow();

class tUserIO {
public:
  virtual ~tUserIO() = default;
  // Information message box.
  virtual void ShowMessage(const std::string& text) = 0;
  // Error message box (the error boundary of every handler shows through it).
  virtual void ShowError(const std::string& text) = 0;
  // Confirmation box with Yes and No; true only for Yes.
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
  // Open and save dialogs; filter in the form "text files|*.txt|all files|*.*".
  // Empty on cancel. The save dialog asks no overwrite question of its own.
  virtual std::optional<std::filesystem::path> OpenDialog(const std::string& title, const std::string& filter,
                                                          const std::filesystem::path& initial) = 0;
  virtual std::optional<std::filesystem::path> SaveDialog(const std::string& title, const std::string& filter,
                                                          const std::filesystem::path& initial) = 0;
  // Open dialog that lets the user choose several files; empty on cancel. By default the
  // single-file dialog.
  virtual std::vector<std::filesystem::path> OpenFilesDialog(const std::string& title, const std::string& filter,
                                                             const std::filesystem::path& initial);
  // Local date and time with the milliseconds of its second, from one reading of the clock (so
  // that the seconds and the milliseconds of a time stamp always belong to the same moment).
  virtual tClockReading ReadClock() = 0;
  // Local date and time: a reading of the clock without its milliseconds.
  std::tm Now() { return ReadClock().time; }
  // Starts a program and waits for it (see RunProgramAndWait).
  virtual tRunResult Run(const std::filesystem::path& program, const std::filesystem::path& workDir) = 0;
};

// The installed interface (a console one that answers No and cancels when none is installed).
tUserIO& UserIO();
// Installs `io` (not owned); nullptr brings back the console one.
void SetUserIO(tUserIO* io);

// Runs f; an error it throws is shown through UserIO().ShowError and goes no further.
// Returns false when f threw.
bool Guarded(const std::function<void()>& f);

// Records what was shown and answers as scripted. Unscripted questions get No, unscripted
// dialogs are cancelled, the clock gives the scripted readings one by one, then the fixed time
// when set, programs really run unless `runner` is set.
class tScriptedUserIO : public tUserIO {
public:
  struct tShown {
    std::string kind;     // "message", "error", "question", "open", "save"
    std::string caption;  // question caption or dialog title
    std::string text;     // message text, question text or dialog filter
  };
  std::vector<tShown> shown;
  std::vector<std::filesystem::path> dialogInitials;  // the file or folder each dialog was opened on
  std::deque<bool> answers;
  std::deque<std::optional<std::filesystem::path>> openAnswers;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
  std::deque<std::vector<std::filesystem::path>> openFilesAnswers;  // several-file open dialogs
  std::deque<tClockReading> clockReadings;  // each reading of the clock takes the first
  std::optional<std::tm> clock;              // once they are used up: this time, with 0 ms
  std::function<tRunResult(const std::filesystem::path&, const std::filesystem::path&)> runner;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> runs;  // program, folder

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

  // The texts of all messages and errors, in order.
  std::vector<std::string> Messages() const;
  std::vector<std::string> Errors() const;
};

// Passes everything on to the interface it wraps, but shows each message text only once:
// a search that builds thousands of designs reports a missing material once, not per gear.
class tOnceMessagesUserIO : public tUserIO {
public:
  explicit tOnceMessagesUserIO(tUserIO& inner) : inner_(inner) {}
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override { inner_.ShowError(text); }
  bool AskYesNo(const std::string& caption, const std::string& text) override { return inner_.AskYesNo(caption, text); }
  std::optional<std::filesystem::path> OpenDialog(const std::string& title, const std::string& filter,
                                                  const std::filesystem::path& initial) override {
    return inner_.OpenDialog(title, filter, initial);
  }
  std::optional<std::filesystem::path> SaveDialog(const std::string& title, const std::string& filter,
                                                  const std::filesystem::path& initial) override {
    return inner_.SaveDialog(title, filter, initial);
  }
  tClockReading ReadClock() override { return inner_.ReadClock(); }
  tRunResult Run(const std::filesystem::path& program, const std::filesystem::path& workDir) override {
    return inner_.Run(program, workDir);
  }

private:
  tUserIO& inner_;
  std::vector<std::string> shown_;
};

// Installs `io` for the calling thread alone, for the lifetime of the scope (nullptr: none), in
// front of the interface of the whole program. Work on a worker thread reports through it while
// the program's own thread goes on showing, asking, timing and running through its own. The
// threads a split search starts take the one of the thread that starts them.
class tThreadUserIOScope {
public:
  explicit tThreadUserIOScope(tUserIO* io);
  ~tThreadUserIOScope();
  tThreadUserIOScope(const tThreadUserIOScope&) = delete;
  tThreadUserIOScope& operator=(const tThreadUserIOScope&) = delete;

private:
  tUserIO* previous_;
};
// The interface installed for the calling thread alone, or nullptr.
tUserIO* ThreadUserIO();

// Installs an interface for the lifetime of the scope.
class tUserIOScope {
public:
  explicit tUserIOScope(tUserIO& io);
  ~tUserIOScope();
  tUserIOScope(const tUserIOScope&) = delete;
  tUserIOScope& operator=(const tUserIOScope&) = delete;

private:
  tUserIO* previous_;
};
