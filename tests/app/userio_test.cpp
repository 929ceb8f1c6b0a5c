#include "app/userio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>
#include <sys/stat.h>

#include "app/numtext.h"
#include "app/textfile.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {
fs::path Script(const fs::path& dir, const std::string& name, const std::string& body) {
  fs::path p = dir / name;
  WriteFileAtomic(p, "#!/bin/sh\n" + body + "\n");
  fs::permissions(p, fs::perms::owner_all);
  return p;
}
}  // namespace

TEST(RunProgram, ExitCodesFolderAndFailures) {
  tTempDir dir;
  fs::path work = dir.path() / "work dir";
  fs::create_directory(work);
  auto ok = Script(dir.path(), "ok", "pwd > here.txt; exit 0");
  auto r = RunProgramAndWait(ok, work);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 0);
  auto here = ReadLines(work / "here.txt");
  ASSERT_EQ(here.size(), 1u);
  EXPECT_EQ(fs::canonical(here[0]), fs::canonical(work));

  auto bad = Script(dir.path(), "bad", "exit 3");
  r = RunProgramAndWait(bad, work);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 3);

  r = RunProgramAndWait(dir.path() / "missing", work);
  EXPECT_FALSE(r.started);
  EXPECT_NE(r.error.find("missing"), std::string::npos);

  r = RunProgramAndWait(ok, dir.path() / "no such folder");
  EXPECT_FALSE(r.started);
  EXPECT_NE(r.error.find("no such folder"), std::string::npos);

  int idles = 0;
  auto slow = Script(dir.path(), "slow", "sleep 0.1");
  r = RunProgramAndWait(slow, work, [&] { ++idles; });
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_GT(idles, 0);
}

// The program's standard error output is captured, at most kMaxRunErrorOutput bytes of it, with
// or without waiting in steps; a program that writes more than a pipe holds still ends, and its
// other output goes where the caller's goes.
TEST(RunProgram, CapturesTheStandardErrorOutput) {
  tTempDir dir;
  struct tCase {
    const char* name;
    const char* body;
    int exitCode;
    std::string errorOutput;  // expected exactly, or its size when `big`
    bool big;
  } cases[] = {
      {"reason and exit code", "echo 'STplus: the tooth number is missing' >&2; echo to stdout; exit 1", 1,
       "STplus: the tooth number is missing\n", false},
      {"nothing said", "exit 0", 0, "", false},
      // 200,000 bytes: more than a pipe holds, so the program ends only when they are read.
      {"more than is kept", "i=0; while [ $i -lt 2000 ]; do printf '%0100d' 0 >&2; i=$((i+1)); done; exit 2", 2,
       std::string(kMaxRunErrorOutput, '0'), true},
  };
  for (const tCase& c : cases) {
    for (bool withIdle : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withIdle ? ", with idle" : ""));
      const fs::path p = Script(dir.path(), "p", c.body);
      int idles = 0;
      const tRunResult r = withIdle ? RunProgramAndWait(p, dir.path(), [&] { ++idles; }) : RunProgramAndWait(p, dir.path());
      EXPECT_TRUE(r.started);
      EXPECT_EQ(r.error, "");
      EXPECT_EQ(r.exitCode, c.exitCode);
      EXPECT_EQ(r.errorOutput, c.errorOutput);
    }
  }
}

// Runs on several threads at once each get their own program's error output, however their
// starts and ends interleave.
TEST(RunProgram, ThreadsRunProgramsSideBySide) {
  tTempDir dir;
  std::vector<fs::path> programs;
  for (int i = 0; i < 4; ++i)
    programs.push_back(Script(dir.path(), "p" + std::to_string(i),
                              "sleep 0.0" + std::to_string(i) + "; echo run " + std::to_string(i) + " >&2; exit " +
                                  std::to_string(i)));
  std::vector<tRunResult> results(programs.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < programs.size(); ++i)
    threads.emplace_back([&, i] { results[i] = RunProgramAndWait(programs[i], dir.path()); });
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < programs.size(); ++i) {
    EXPECT_EQ(results[i].exitCode, static_cast<int>(i));
    EXPECT_EQ(results[i].errorOutput, "run " + std::to_string(i) + "\n");
  }
}

TEST(ErrorBoundary, ShowsWhatHandlersThrow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  EXPECT_FALSE(Guarded([] { StrToInt("x1"); }));
  EXPECT_TRUE(Guarded([] {}));
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(io.Errors()[0], "\"x1\" is an invalid integer");
}
