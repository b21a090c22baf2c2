#include "platform/fs/fs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

TEST(Fs, AtomicWriteReplacesWholeAndKeepsPermissions) {
  TempAppDir app;
  std::string path = app.File("Storage/Nii-Login.txt");
  ASSERT_TRUE(fs::WriteFileAtomic(path, "one"));
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(fs::WriteFileAtomic(path, "two"));
  EXPECT_EQ("two", fs::ReadFile(path));
  struct stat st;
  ::stat(path.c_str(), &st);
  EXPECT_EQ(0600u, st.st_mode & 0777);
  auto left = fs::List(app.File("Storage"));
  EXPECT_EQ(1u, left.size());   // no temporary file stays behind
}

TEST(Fs, ReadLinesAcceptsLfAndCrLfAndKeepsAnUnendedLastLine) {
  TempAppDir app;
  app.Write("a.txt", "one\r\ntwo\nthree");
  EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), *fs::ReadLines(app.File("a.txt")));
  EXPECT_FALSE(fs::ReadLines(app.File("missing.txt")).has_value());
}

TEST(Fs, ListingsMatchPatternsAndJoinTakesBackslashes) {
  TempAppDir app;
  app.Write("News/News1.txt", "");
  app.Write("News/News2.txt", "");
  app.Write("News/Other.txt", "");
  EXPECT_EQ(2u, fs::List(app.File("News"), "News*.txt").size());
  EXPECT_EQ(app.path() + "/Control/System.txt", fs::Join(app.path(), "Control\\System.txt"));
  EXPECT_FALSE(fs::Drives().empty());
}

}  // namespace

namespace {

TEST(Fs, InsideRelativePaths) {
  struct Case {
    const char* path;
    bool folders;
    bool inside;
  } cases[] = {
      {"Config", true, true},      {"Execute/Help.txt", true, true}, {"", true, true},
      {"", false, false},          {"../outside", true, false},      {"a/../b", true, false},
      {"/etc", true, false},       {"\\etc", true, false},           {"a\\..\\b", true, false},
      {"./x", true, false},        {"a//b", true, false},            {"User1.txt", false, true},
      {"dir/User1.txt", false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.inside, fs::IsInsideRelative(c.path, c.folders)) << c.path;
}

}  // namespace
