#include "app/userio.h"

#include <gtest/gtest.h>

#include <fstream>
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

TEST(ErrorBoundary, ShowsWhatHandlersThrow) {
  tScriptedUserIO io;
  tUserIOScope scope(io);
  EXPECT_FALSE(Guarded([] { StrToInt("x1"); }));
  EXPECT_TRUE(Guarded([] {}));
  ASSERT_EQ(io.Errors().size(), 1u);
  EXPECT_EQ(io.Errors()[0], "\"x1\" is an invalid integer");
}
