/*
 * Checks the two files kept under Storage: the login handle, stored behind its date, and the
 * record text, stored in two-letter code. Both are written for the owner alone. Loading a handle
 * has three outcomes: no value without a file, an empty handle when the file is of no use today,
 * and the handle itself.
 */
#include "remote/nii/nii_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/two_letter.h"
#include "tests/support/temp_app_dir.h"

namespace nii {
namespace {

using testing_support::TempAppDir;

int Mode(const std::string& path) {
  struct stat st;
  // Only the permission bits are compared; -1 stands for a file that cannot be read by stat.
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(NiiLogin, HandleOfTheDayOnly) {
  TempAppDir app;
  EXPECT_FALSE(LoadNiiHandle(app.path(), "20240607"));   // no file
  ASSERT_TRUE(WriteNiiLogin(app.path(), "20240607", "K3F9Q2ZP1A"));
  EXPECT_EQ("20240607K3F9Q2ZP1A\n", app.Read("Storage/Nii-Login.txt"));
  EXPECT_EQ("K3F9Q2ZP1A", LoadNiiHandle(app.path(), "20240607"));
  EXPECT_EQ("", LoadNiiHandle(app.path(), "20240608"));   // another day: the empty handle
  app.Write("Storage/Nii-Login.txt", "20240607K3F9Q2ZP1A\r\n");
  EXPECT_EQ("K3F9Q2ZP1A", LoadNiiHandle(app.path(), "20240607"));
  app.Write("Storage/Nii-Login.txt", "");
  EXPECT_EQ("", LoadNiiHandle(app.path(), "20240607"));
  // Shorter than the eight characters of a date, so there is no handle part to cut off.
  app.Write("Storage/Nii-Login.txt", "2024");
  EXPECT_EQ("", LoadNiiHandle(app.path(), "20240607"));
  EXPECT_EQ(8u, TodayStamp().size());
}

TEST(NiiFiles, AreOwnerOnlyAlsoWhenTheyStoodOpenBefore) {
  TempAppDir app;
  ASSERT_TRUE(WriteNiiLogin(app.path(), "20240607", "K3F9Q2ZP1A"));
  EXPECT_EQ(0600, Mode(app.File("Storage/Nii-Login.txt")));
  // A mode given when opening applies only to a file being created, so one that already stands at
  // 0644 has to be narrowed separately.
  app.Write("Storage/Nii-Text.txt", "old");
  ::chmod(app.File("Storage/Nii-Text.txt").c_str(), 0644);
  ASSERT_TRUE(WriteNiiText(app.path(), "ID=BA1\x1E"));
  EXPECT_EQ(0600, Mode(app.File("Storage/Nii-Text.txt")));
  EXPECT_EQ(common::EncodeTwoLetter("ID=BA1\x1E") + "\n", app.Read("Storage/Nii-Text.txt"));
  ASSERT_TRUE(WriteNiiText(app.path(), ""));
  EXPECT_EQ("\n", app.Read("Storage/Nii-Text.txt"));
}

}  // namespace
}  // namespace nii
