#include "app/userio.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/textfile.h"

namespace fs = std::filesystem;

namespace {

class tConsoleUserIO : public tUserIO {
public:
  void ShowMessage(const std::string& text) override { std::cerr << text << "\n"; }
  void ShowError(const std::string& text) override { std::cerr << "Error: " << text << "\n"; }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::optional<fs::path> OpenDialog(const std::string&, const std::string&, const fs::path&) override {
    return std::nullopt;
  }
  std::optional<fs::path> SaveDialog(const std::string&, const std::string&, const fs::path&) override {
    return std::nullopt;
  }
  std::tm Now() override { return LocalNow(); }
  tRunResult Run(const fs::path& program, const fs::path& workDir) override {
    return RunProgramAndWait(program, workDir);
  }
};

tConsoleUserIO& ConsoleIO() {
  static tConsoleUserIO io;
  return io;
}

tUserIO* g_io = nullptr;

}  // namespace

std::tm LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  return tm;
}

thread_local tUserIO* t_io = nullptr;

tUserIO& UserIO() {
  if (t_io) return *t_io;
  return g_io ? *g_io : ConsoleIO();
}
tUserIO* ThreadUserIO() { return t_io; }
void SetUserIO(tUserIO* io) { g_io = io; }

bool Guarded(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    UserIO().ShowError(e.what());
  } catch (...) {
    UserIO().ShowError("Unknown error.");
  }
  return false;
}

tRunResult RunProgramAndWait(const fs::path& program, const fs::path& workDir, const std::function<void()>& idle) {
  tRunResult r;
#ifdef _WIN32
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = L"\"" + program.wstring() + L"\"";
  if (!CreateProcessW(program.wstring().c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workDir.wstring().c_str(), &si, &pi)) {
    r.error = "Cannot start \"" + PathString(program) + "\".";
    return r;
  }
  r.started = true;
  while (WaitForSingleObject(pi.hProcess, 20) == WAIT_TIMEOUT) {
    if (idle) idle();
  }
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  r.exitCode = static_cast<int>(code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return r;
#else
  std::string prog = program.string();
  std::string dir = workDir.string();
  // A pipe that closes on exec tells the parent whether chdir or exec failed in the child.
  int fds[2];
  if (pipe(fds) != 0) {
    r.error = std::string("Cannot start \"") + prog + "\": " + std::strerror(errno);
    return r;
  }
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    r.error = std::string("Cannot start \"") + prog + "\": " + std::strerror(errno);
    return r;
  }
  if (pid == 0) {
    close(fds[0]);
    int stage = 0;
    if (!dir.empty() && chdir(dir.c_str()) != 0) {
      stage = 1;
    } else {
      char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};
      execv(prog.c_str(), argv);
      stage = 2;
    }
    int err[2] = {stage, errno};
    ssize_t w = write(fds[1], err, sizeof err);
    (void)w;
    _exit(127);
  }
  close(fds[1]);
  int err[2] = {0, 0};
  ssize_t n = read(fds[0], err, sizeof err);
  close(fds[0]);
  if (n == static_cast<ssize_t>(sizeof err)) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (err[0] == 1)
      r.error = "Cannot change to the folder \"" + dir + "\": " + std::strerror(err[1]);
    else
      r.error = "Cannot start \"" + prog + "\": " + std::strerror(err[1]);
    return r;
  }
  r.started = true;
  int status = 0;
  for (;;) {
    pid_t w = waitpid(pid, &status, idle ? WNOHANG : 0);
    if (w == pid) break;
    if (w < 0 && errno != EINTR) {
      r.error = "Lost the program \"" + prog + "\".";
      return r;
    }
    if (idle) {
      idle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (WIFEXITED(status)) {
    r.exitCode = WEXITSTATUS(status);
  } else {
    r.exitCode = -1;
    r.error = "\"" + prog + "\" did not end normally.";
  }
  return r;
#endif
}

void tScriptedUserIO::ShowMessage(const std::string& text) { shown.push_back({"message", "", text}); }
void tScriptedUserIO::ShowError(const std::string& text) { shown.push_back({"error", "", text}); }
bool tScriptedUserIO::AskYesNo(const std::string& caption, const std::string& text) {
  shown.push_back({"question", caption, text});
  if (answers.empty()) return false;
  bool a = answers.front();
  answers.pop_front();
  return a;
}
std::vector<fs::path> tUserIO::OpenFilesDialog(const std::string& title, const std::string& filter,
                                               const fs::path& initial) {
  auto one = OpenDialog(title, filter, initial);
  if (!one) return {};
  return {*one};
}

std::vector<fs::path> tScriptedUserIO::OpenFilesDialog(const std::string& title, const std::string& filter,
                                                       const fs::path& initial) {
  shown.push_back({"open", title, filter});
  dialogInitials.push_back(initial);
  if (openFilesAnswers.empty()) return {};
  auto a = openFilesAnswers.front();
  openFilesAnswers.pop_front();
  return a;
}

std::optional<fs::path> tScriptedUserIO::OpenDialog(const std::string& title, const std::string& filter,
                                                    const fs::path& initial) {
  shown.push_back({"open", title, filter});
  dialogInitials.push_back(initial);
  if (openAnswers.empty()) return std::nullopt;
  auto a = openAnswers.front();
  openAnswers.pop_front();
  return a;
}
std::optional<fs::path> tScriptedUserIO::SaveDialog(const std::string& title, const std::string& filter,
                                                    const fs::path& initial) {
  shown.push_back({"save", title, filter});
  dialogInitials.push_back(initial);
  if (saveAnswers.empty()) return std::nullopt;
  auto a = saveAnswers.front();
  saveAnswers.pop_front();
  return a;
}
std::tm tScriptedUserIO::Now() {
  if (clock) return *clock;
  return ConsoleIO().Now();
}
tRunResult tScriptedUserIO::Run(const fs::path& program, const fs::path& workDir) {
  runs.emplace_back(program, workDir);
  if (runner) return runner(program, workDir);
  return RunProgramAndWait(program, workDir);
}
std::vector<std::string> tScriptedUserIO::Messages() const {
  std::vector<std::string> v;
  for (const auto& s : shown)
    if (s.kind == "message") v.push_back(s.text);
  return v;
}
std::vector<std::string> tScriptedUserIO::Errors() const {
  std::vector<std::string> v;
  for (const auto& s : shown)
    if (s.kind == "error") v.push_back(s.text);
  return v;
}

void tOnceMessagesUserIO::ShowMessage(const std::string& text) {
  for (const auto& t : shown_)
    if (t == text) return;
  shown_.push_back(text);
  inner_.ShowMessage(text);
}

tUserIOScope::tUserIOScope(tUserIO& io) : previous_(g_io) { g_io = &io; }
tUserIOScope::~tUserIOScope() { g_io = previous_; }

tThreadUserIOScope::tThreadUserIOScope(tUserIO* io) : previous_(t_io) { t_io = io; }
tThreadUserIOScope::~tThreadUserIOScope() { t_io = previous_; }
