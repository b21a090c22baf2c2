// File names are GBK inside the program and UTF-8 on the disk: what the
// file layer writes and lists under Chinese names, and what it does with a
// disk name that has no GBK form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/fs/disk_names.h"
#include "platform/fs/fs.h"
#include "platform/fs/tree_walk.h"
#include "tests/support/temp_app_dir.h"

namespace {

namespace stdfs = std::filesystem;

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(DiskNames, GbkNamesLandOnTheDiskInUtf8AndAreListedInGbk) {
  testing_support::TempAppDir app;
  const std::string gbkFolder = fs::FromDiskMarked(app.path()) + "/书目";
  ASSERT_TRUE(fs::WriteFileAtomic(gbkFolder + "/图书馆.txt", "a"));
  ASSERT_TRUE(fs::AppendFile(gbkFolder + "/图书馆.txt", "b"));
  EXPECT_EQ("ab", app.Read(Utf8(u8"书目/图书馆.txt")));
  EXPECT_TRUE(fs::Exists(gbkFolder + "/图书馆.txt"));
  EXPECT_TRUE(fs::IsDirectory(gbkFolder));
  EXPECT_EQ("ab", fs::ReadFile(gbkFolder + "/图书馆.txt"));
  ASSERT_TRUE(fs::CopyFile(gbkFolder + "/图书馆.txt", gbkFolder + "/书.txt"));
  ASSERT_TRUE(fs::RenameFile(gbkFolder + "/书.txt", gbkFolder + "/乗.txt"));
  std::ofstream(app.File(Utf8(u8"书目/한글.txt"))) << "c";
  std::vector<std::string> names;
  for (const fs::Entry& e : fs::List(gbkFolder)) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  // The name without a GBK form is not one the program could name: not listed.
  EXPECT_EQ((std::vector<std::string>{"乗.txt", "图书馆.txt"}), names);
  EXPECT_TRUE(fs::RemoveFile(gbkFolder + "/乗.txt"));
  EXPECT_FALSE(stdfs::exists(app.File(Utf8(u8"书目/乗.txt"))));
}

// "乗" ends in the byte 0x5C, which is '\' where a character begins.
TEST(DiskNames, BackslashesBecomeSlashesOnlyWhereACharacterBegins) {
  EXPECT_EQ("/app/Storage/乗/x.iso", fs::Join("/app", "Storage\\乗\\x.iso"));
  EXPECT_TRUE(fs::IsInsideRelative("乗\\x.iso", true));
  EXPECT_FALSE(fs::IsInsideRelative("乗\\x.iso", false));
  EXPECT_TRUE(fs::IsInsideRelative("乗.iso", false));
}

class Seen : public fs::TreeVisitor {
 public:
  bool KeepGoing() override { return true; }
  void EnterFolder(const std::string&) override {}
  void SeeFile(const std::string& folder, const std::string& name, bool exact) override {
    files.push_back(folder + name + (exact ? "" : " (marked)"));
  }
  std::vector<std::string> files;
};

TEST(DiskNames, ATreeWalkMarksWhatHasNoGbkForm) {
  testing_support::TempAppDir app;
  for (const char8_t* name : {u8"书目/a.iso", u8"한글/b.iso", u8"한글/书/c.iso", u8"d/한.iso"}) {
    stdfs::path p = app.path() + "/" + Utf8(name);
    stdfs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  Seen seen;
  const std::string root = fs::FromDiskMarked(app.path());
  fs::WalkTree(root, seen);
  std::vector<std::string> files;
  for (const std::string& f : seen.files) files.push_back(f.substr(root.size()));
  std::sort(files.begin(), files.end());
  EXPECT_EQ((std::vector<std::string>{"/?\?/b.iso (marked)", "/?\?/书/c.iso (marked)", "/d/?.iso (marked)",
                                      "/书目/a.iso"}),
            files);
}

TEST(DiskNames, TheWorkingFolderWithoutAGbkFormIsNoFolderOfTheProgram) {
  testing_support::TempAppDir app(false, Utf8(u8"도서"));
  const auto saved = stdfs::current_path();
  stdfs::current_path(app.path());
  std::string shown;
  std::optional<std::string> folder = fs::CurrentDirectory(&shown);
  stdfs::current_path(saved);
  EXPECT_FALSE(folder);
  EXPECT_EQ(fs::FromDiskMarked(app.path()), shown);
  EXPECT_EQ("??", shown.substr(shown.size() - 2));
}

}  // namespace
