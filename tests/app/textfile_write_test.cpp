// Saving over a file: the replace through a temporary keeps what the user set up around the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/textfile.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// A file saved through a symbolic link (relative or absolute, or a chain of two) goes to the
// link's target; the link stays a link.
TEST(TextFileWrite, SavingThroughASymbolicLinkWritesItsTarget) {
  tTempDir dir;
  fs::create_directories(dir.path() / "real");
  const fs::path target = dir.path() / "real" / "Sgs.ste";
  WriteFileAtomic(target, "old\r\n");
  struct C {
    const char* link;
    fs::path to;
  } cases[] = {{"relative.ste", fs::path("real") / "Sgs.ste"}, {"absolute.ste", target}, {"chain.ste", "relative.ste"}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const fs::path link = dir.path() / c.link;
    fs::create_symlink(c.to, link);
    const std::string bytes = "new " + std::to_string(++n) + "\r\n";
    WriteFileAtomic(link, bytes);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), c.to);
    EXPECT_EQ(ReadFileBytes(target), bytes);
  }
  // Nothing is left beside the link or the target.
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) files += (!e.is_symlink() && e.is_regular_file()) ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// A link pointing nowhere yet makes the file it names; a loop of links is reported by name.
TEST(TextFileWrite, DanglingLinkCreatesItsTargetAndALoopIsReported) {
  tTempDir dir;
  fs::create_symlink("made.txt", dir.path() / "link.txt");
  WriteFileAtomic(dir.path() / "link.txt", "x");
  EXPECT_EQ(ReadFileBytes(dir.path() / "made.txt"), "x");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));

  fs::create_symlink("b", dir.path() / "a");
  fs::create_symlink("a", dir.path() / "b");
  try {
    WriteFileAtomic(dir.path() / "a", "y");
    ADD_FAILURE() << "a loop of links was written";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(PathString(dir.path() / "a")), std::string::npos) << e.what();
  }
}

// Saving over an existing file keeps its permissions (a file shared with the group, one made
// read-only for others); a new file gets the usual ones.
TEST(TextFileWrite, SavingOverAFileKeepsItsPermissions) {
  tTempDir dir;
  using P = fs::perms;
  for (P p : {P::owner_read | P::owner_write | P::group_read | P::group_write,
              P::owner_read | P::owner_write,
              P::owner_all | P::group_read | P::others_read}) {
    const fs::path f = dir.path() / "Result.txt";
    WriteFileAtomic(f, "a");
    fs::permissions(f, p, fs::perm_options::replace);
    WriteFileAtomic(f, "b");
    EXPECT_EQ(ReadFileBytes(f), "b");
    EXPECT_EQ(fs::status(f).permissions() & P::all, p);
    fs::remove(f);
  }
  // Through a link, the target's permissions are the ones kept.
  const fs::path target = dir.path() / "t.ste";
  WriteFileAtomic(target, "a");
  fs::permissions(target, P::owner_read | P::owner_write | P::group_read, fs::perm_options::replace);
  fs::create_symlink("t.ste", dir.path() / "l.ste");
  WriteFileAtomic(dir.path() / "l.ste", "b");
  EXPECT_EQ(fs::status(target).permissions() & P::all, P::owner_read | P::owner_write | P::group_read);
}

}  // namespace
