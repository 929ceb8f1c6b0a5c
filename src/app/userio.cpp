#include "app/userio.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/textfile.h"

#ifndef _WIN32
extern char** environ;
#endif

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
  tClockReading ReadClock() override { return LocalClock(); }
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

tClockReading LocalClock() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const system_clock::time_point second = floor<seconds>(now);
  const std::time_t t = system_clock::to_time_t(second);
  tClockReading r;
#ifdef _WIN32
  localtime_s(&r.time, &t);
#else
  localtime_r(&t, &r.time);
#endif
  r.ms = static_cast<int>(duration_cast<milliseconds>(now - second).count());
  return r;
}

std::tm LocalNow() { return LocalClock().time; }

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

namespace {

// Keeps the first kMaxRunErrorOutput bytes of a program's standard error output.
void KeepErrorOutput(std::string& kept, const char* data, std::size_t n) {
  if (kept.size() < kMaxRunErrorOutput) kept.append(data, std::min(n, kMaxRunErrorOutput - kept.size()));
}

}  // namespace

#ifdef _WIN32

tRunResult RunProgramAndWait(const fs::path& program, const fs::path& workDir, const std::function<void()>& idle) {
  tRunResult r;
  // The program's standard error output goes into a pipe whose writing end alone is inherited.
  SECURITY_ATTRIBUTES sa{};
  sa.nLength = sizeof sa;
  sa.bInheritHandle = TRUE;
  HANDLE errRead = nullptr, errWrite = nullptr;
  if (!CreatePipe(&errRead, &errWrite, &sa, 1 << 16)) {
    r.error = "Cannot start \"" + PathString(program) + "\".";
    return r;
  }
  SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = errWrite;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = L"\"" + program.wstring() + L"\"";
  const BOOL created = CreateProcessW(program.wstring().c_str(), cmd.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      workDir.wstring().c_str(), &si, &pi);
  CloseHandle(errWrite);
  if (!created) {
    CloseHandle(errRead);
    r.error = "Cannot start \"" + PathString(program) + "\".";
    return r;
  }
  r.started = true;
  auto drain = [&] {
    DWORD avail = 0;
    while (PeekNamedPipe(errRead, nullptr, 0, nullptr, &avail, nullptr) && avail > 0) {
      char buf[4096];
      DWORD got = 0;
      const DWORD want = static_cast<DWORD>(std::min<std::size_t>(avail, sizeof buf));
      if (!ReadFile(errRead, buf, want, &got, nullptr) || got == 0) break;
      KeepErrorOutput(r.errorOutput, buf, got);
    }
  };
  // The wait returns as soon as the program ends; the steps only empty the pipe and let windows repaint.
  while (WaitForSingleObject(pi.hProcess, idle ? 20 : 100) == WAIT_TIMEOUT) {
    drain();
    if (idle) idle();
  }
  drain();
  CloseHandle(errRead);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  r.exitCode = static_cast<int>(code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return r;
}

#else

namespace {

// A pipe whose ends are closed in every program started later, whichever thread starts it.
bool MakePipe(int fds[2]) {
#ifdef __linux__
  return pipe2(fds, O_CLOEXEC) == 0;
#else
  if (pipe(fds) != 0) return false;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  return true;
#endif
}

// A descriptor that becomes readable when the child ends, or -1 where the system has none.
int OpenPidFd(pid_t pid) {
#if defined(__linux__) && defined(SYS_pidfd_open)
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Reads what is there without waiting; false once the pipe has no writer left (or failed).
bool ReadAvailable(int fd, std::string& kept) {
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      KeepErrorOutput(kept, buf, static_cast<std::size_t>(n));
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

}  // namespace

tRunResult RunProgramAndWait(const fs::path& program, const fs::path& workDir, const std::function<void()>& idle) {
  tRunResult r;
  const std::string prog = program.string();
  const std::string dir = workDir.string();
  // The child's standard error output goes into a pipe that closes when the child ends, which
  // wakes the waiting parent at once.
  int err[2];
  if (!MakePipe(err)) {
    r.error = "Cannot start \"" + prog + "\": " + std::strerror(errno);
    return r;
  }
  // The child is spawned without copying the parent's memory: a fork of a large program costs
  // the parent its page tables and a fault on every page it writes afterwards.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);  // the copy stays open across exec
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  char* argv[] = {const_cast<char*>(prog.c_str()), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  if (failed != 0) {
    close(err[0]);
    std::error_code ec;
    if (!dir.empty() && !fs::is_directory(workDir, ec))
      r.error = "Cannot change to the folder \"" + dir + "\": " + std::strerror(failed);
    else
      r.error = "Cannot start \"" + prog + "\": " + std::strerror(failed);
    return r;
  }
  r.started = true;
  fcntl(err[0], F_SETFL, fcntl(err[0], F_GETFL) | O_NONBLOCK);
  // The wait sleeps until something happens: the child writes to its error output, closes it or
  // ends (the error pipe and, where the system has one, a descriptor of the child's own wake it).
  const int ended = OpenPidFd(pid);
  bool errOpen = true;
  int st = 0;
  for (;;) {
    pollfd p[2];
    nfds_t count = 0;
    if (errOpen) p[count++] = {err[0], POLLIN, 0};
    if (ended >= 0) p[count++] = {ended, POLLIN, 0};
    // Without such a descriptor, a child that has closed its error output is looked after in
    // short steps (it normally ends at once), and one that left the pipe to a program of its own
    // in longer ones.
    int timeout = -1;
    if (idle)
      timeout = ended >= 0 || errOpen ? 20 : 2;
    else if (ended < 0)
      timeout = errOpen ? 100 : 2;
    const int rc = poll(p, count, timeout);
    if (rc < 0 && errno != EINTR) errOpen = false;  // no more waiting on the pipe
    if (errOpen && rc > 0 && p[0].revents != 0) errOpen = ReadAvailable(err[0], r.errorOutput);
    const pid_t w = waitpid(pid, &st, WNOHANG);
    if (w == pid) break;
    if (w < 0 && errno != EINTR) {
      if (ended >= 0) close(ended);
      close(err[0]);
      r.error = "Lost the program \"" + prog + "\".";
      return r;
    }
    if (idle) idle();
  }
  if (ended >= 0) close(ended);
  ReadAvailable(err[0], r.errorOutput);
  close(err[0]);
  if (WIFEXITED(st)) {
    r.exitCode = WEXITSTATUS(st);
  } else {
    r.exitCode = -1;
    r.error = "\"" + prog + "\" did not end normally.";
  }
  return r;
}

#endif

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
tClockReading tScriptedUserIO::ReadClock() {
  if (!clockReadings.empty()) {
    const tClockReading r = clockReadings.front();
    clockReadings.pop_front();
    return r;
  }
  if (clock) return {*clock, 0};
  return ConsoleIO().ReadClock();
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
