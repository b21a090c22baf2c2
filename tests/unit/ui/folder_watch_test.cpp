// The folder change watch: every kind of change in the folder is seen once,
// a change on the way to the folder stops the watch, and paths it cannot
// stand for are never watched.
#include "platform/fs/folder_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/fs/fs.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

TEST(FolderWatch, EachChangeInTheFolderIsSeenOnce) {
  TempAppDir app;
  const std::string dir = app.File("Config");
  const std::string file = dir + "/List(A).txt";
  ASSERT_TRUE(fs::WriteFile(file, "one"));
  ASSERT_TRUE(fs::WriteFile(app.File("Other.txt"), "x"));
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"written in place", [&] { ASSERT_TRUE(fs::WriteFile(file, "two")); }},
      {"appended to", [&] { ASSERT_TRUE(fs::AppendFile(file, "more")); }},
      {"replaced by rename", [&] { ASSERT_TRUE(fs::WriteFileAtomic(file, "three")); }},
      {"made unreadable", [&] { ASSERT_EQ(0, ::chmod(file.c_str(), 0)); }},
      {"renamed away", [&] { ASSERT_TRUE(fs::RenameFile(file, app.File("Away.txt"))); }},
      {"renamed in", [&] { ASSERT_TRUE(fs::RenameFile(app.File("Away.txt"), file)); }},
      {"deleted", [&] { ASSERT_TRUE(fs::RemoveFile(file)); }},
      {"created", [&] { ASSERT_TRUE(fs::WriteFile(dir + "/New.txt", "")); }},
  };
  fs::FolderWatch watch(dir);
  ASSERT_TRUE(watch.Watching());
  EXPECT_TRUE(watch.Quiet());
  // Reading the folder's files, and changes beside the folder, are no change.
  ASSERT_TRUE(fs::ReadFile(file));
  ASSERT_TRUE(fs::WriteFile(app.File("Other.txt"), "y"));
  EXPECT_TRUE(watch.Quiet());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_FALSE(watch.Quiet());
    EXPECT_TRUE(watch.Watching());
    EXPECT_TRUE(watch.Quiet());
  }
}

// The path could lead to another folder now: the watch stops for good.
TEST(FolderWatch, ChangesOnTheWayStopTheWatch) {
  struct Case {
    const char* what;
    std::function<void(const TempAppDir&)> change;
  };
  const Case cases[] = {
      {"folder renamed", [](const TempAppDir& a) {
         ASSERT_TRUE(fs::RenameFile(a.File("Config"), a.File("Old")));
       }},
      {"folder removed", [](const TempAppDir& a) { ASSERT_EQ(0, ::rmdir(a.File("Config").c_str())); }},
      {"application folder renamed", [](const TempAppDir& a) {
         ASSERT_TRUE(fs::RenameFile(a.path(), a.path() + "-old"));
         ASSERT_TRUE(fs::RenameFile(a.path() + "-old", a.path()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempAppDir app;
    fs::FolderWatch watch(app.File("Config"));
    ASSERT_TRUE(watch.Quiet());
    c.change(app);
    EXPECT_FALSE(watch.Quiet());
    EXPECT_FALSE(watch.Watching());
    EXPECT_FALSE(watch.Quiet());
  }
  // Other entries of the folders on the way do not matter.
  TempAppDir app;
  fs::FolderWatch watch(app.File("Config"));
  ASSERT_TRUE(fs::WriteFile(app.File("Storage/x.txt"), "x"));
  ASSERT_TRUE(fs::RenameFile(app.File("Storage"), app.File("Storage2")));
  EXPECT_TRUE(watch.Quiet());
}

TEST(FolderWatch, PathsItCannotStandForAreNotWatched) {
  TempAppDir app;
  ASSERT_EQ(0, ::symlink(app.File("Config").c_str(), app.File("Linked").c_str()));
  for (const std::string& dir :
       {app.File("Linked"), app.File("Missing"), std::string("Config"), app.path() + "/../x/Config",
        app.path() + "/./Config"}) {
    SCOPED_TRACE(dir);
    fs::FolderWatch watch(dir);
    EXPECT_FALSE(watch.Watching());
    EXPECT_FALSE(watch.Quiet());
  }
  // A doubled or closing slash is the same folder.
  EXPECT_TRUE(fs::FolderWatch(app.path() + "//Config/").Watching());
}

TEST(FolderWatch, CoversOnlyFilesWithoutOtherNames) {
  TempAppDir app;
  const std::string plain = app.File("Config/Plain.txt");
  const std::string target = app.File("Storage/Target.txt");
  ASSERT_TRUE(fs::WriteFile(plain, "p"));
  ASSERT_TRUE(fs::WriteFile(target, "t"));
  ASSERT_EQ(0, ::symlink(target.c_str(), app.File("Config/Link.txt").c_str()));
  ASSERT_EQ(0, ::link(target.c_str(), app.File("Config/Hard.txt").c_str()));
  EXPECT_TRUE(fs::WatchCovers(plain));
  EXPECT_TRUE(fs::WatchCovers(app.File("Config/Absent.txt")));
  EXPECT_FALSE(fs::WatchCovers(app.File("Config/Link.txt")));
  EXPECT_FALSE(fs::WatchCovers(app.File("Config/Hard.txt")));
  EXPECT_FALSE(fs::WatchCovers(app.File("Storage")));
}

// Each watch gives back its descriptors when it goes.
TEST(FolderWatch, GivesBackItsDescriptor) {
  TempAppDir app;
  auto openDescriptors = [] { return fs::List("/proc/self/fd").size(); };
  const size_t before = openDescriptors();
  for (int i = 0; i < 50; ++i) {
    fs::FolderWatch watch(app.File("Config"));
    ASSERT_TRUE(watch.Watching());
  }
  EXPECT_EQ(before, openDescriptors());
}

}  // namespace
