/*
 * Checks user rows, the "〓"-separated account records, on their way to a file and back, and the
 * login data taken from them. Writing names the file after the row's account id, protects the
 * passwords and encodes the text as letter pairs; reading undoes this and gives the passwords back
 * only on request. The file tests work in a temporary application folder of their own.
 */
#include "common/user_rows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/file_stamps.h"
#include "common/pieces.h"
#include "common/two_letter.h"
#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

// The account id 0000007 is the last field but one, and it gives the file its name,
// User0000007.txt.
std::string Row() {
  // username, 15 content fields, writetime
  return "wang〓secret1〓FA001234〓niiuser〓niipass〓CPYYYYYYYYYYN〓20150101〓20301231〓"
         "书库/阅览室〓王小明〓某某大学图书馆〓某大〓北京〓010-1234〓w@example.org〓0000007〓"
         "2015-03-04 05:06:07";
}

TEST(UserFlags, PositionsAndShortStrings) {
  EXPECT_TRUE(common::HasRight("CPYYN", common::kRightSearch));
  EXPECT_FALSE(common::HasRight("CPYYN", common::kRightSubmitHoldings));
  EXPECT_FALSE(common::HasRight("CPY", common::kRightSettings));   // short: not Y
  EXPECT_EQ('C', common::FlagAt("CPY", common::kFlagUserType));
  // A position beyond the end of the flags gives NUL, which is not 'Y', so a short flag string
  // grants no right there.
  EXPECT_EQ('\0', common::FlagAt("", 0));
  EXPECT_EQ(11u, common::RightLabels().size());
}

// Every colleague's address and telephone: the folder and its files are the
// owner's alone, also where they were there before, readable to others.
TEST(UserFile, FolderAndFilesAreOwnerOnly) {
  TempAppDir app;
  app.Write("User/User0000007.txt", "an older copy");
  ::chmod(app.File("User").c_str(), 0755);
  ::chmod(app.File("User/User0000007.txt").c_str(), 0644);
  // Under this mask new files would normally be readable to others, so the modes checked below
  // must be set by the code itself. The mask belongs to the whole process and is put back before
  // the assertion, since a failing ASSERT leaves the test at once.
  const mode_t saved = ::umask(022);
  bool written = common::WriteUserFile(app.path(), Row());
  ::umask(saved);
  ASSERT_TRUE(written);
  struct stat st;
  ASSERT_EQ(0, ::stat(app.File("User").c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);
  ASSERT_EQ(0, ::stat(app.File("User/User0000007.txt").c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);

  TempAppDir fresh;
  ::rmdir(fresh.File("User").c_str());
  // With the folder removed beforehand, writing has to create it, again with owner-only rights.
  ASSERT_TRUE(common::WriteUserFile(fresh.path(), Row()));
  ASSERT_EQ(0, ::stat(fresh.File("User").c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);
}

TEST(UserFile, PasswordsNeverRestReadable) {
  TempAppDir app;
  ASSERT_TRUE(common::WriteUserFile(app.path(), Row()));
  std::string stored = app.Read("User/User0000007.txt");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ('\n', stored.back());
  // The letter pairs can be decoded without any key, so the search for passwords runs on the
  // decoded text. The closing LF is not part of the pairs and is cut off first.
  std::string plain = common::DecodeTwoLetter(stored.substr(0, stored.size() - 1));
  EXPECT_EQ(std::string::npos, plain.find("secret1"));
  EXPECT_EQ(std::string::npos, plain.find("niipass"));
  EXPECT_NE(std::string::npos, plain.find("王小明"));
  // The file carries the row's writetime.
  EXPECT_EQ("20150304050607", common::GetFileStamp(app.File("User/User0000007.txt")));

  auto opened = common::ReadUserFile(app.path(), app.File("User/User0000007.txt"), true);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(Row(), *opened);
  // With false as the last argument the row keeps its shape, but the password field is empty.
  auto closed = common::ReadUserFile(app.path(), app.File("User/User0000007.txt"), false);
  EXPECT_EQ("", common::PieceOr(*closed, "〓", common::kRowPassword));
  EXPECT_EQ("王小明", common::PieceOr(*closed, "〓", common::kRowDisplayName));
}

TEST(UserFile, ABadAccountIdWritesNothing) {
  TempAppDir app;
  std::string row = Row();
  // The id becomes part of a file name, so one with path characters must be refused before
  // anything is written.
  row.replace(row.find("0000007"), 7, "../evil");
  EXPECT_FALSE(common::WriteUserFile(app.path(), row));
  EXPECT_FALSE(app.Exists("evil.txt"));
}

TEST(UserFile, ShortOrGarbledFilesReadWithoutCrashing) {
  TempAppDir app;
  // Three letters are one pair and a half: "DB" decodes to "1" and the odd letter is dropped.
  app.Write("User/User1.txt", "DBD");
  auto row = common::ReadUserFile(app.path(), app.File("User/User1.txt"), true);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ("1", common::PieceOr(*row, "〓", 0));
  app.Write("User/User2.txt", "");
  EXPECT_FALSE(common::ReadUserFile(app.path(), app.File("User/User2.txt"), true).has_value());
}

TEST(LoginFields, HandOverKeepsTheNiiPasswordOut) {
  auto login = common::LoginFields::FromUserRow(Row());
  EXPECT_EQ("0000007", login.vekid);
  EXPECT_EQ("niipass", login.niiPassword);
  std::string handOver = login.ToHandOver();
  EXPECT_EQ(std::string::npos, handOver.find("niipass"));
  EXPECT_EQ("0000007〓王小明〓某某大学图书馆〓书库/阅览室〓CPYYYYYYYYYYN〓FA001234〓niiuser〓〓", handOver);
  auto back = common::LoginFields::FromHandOver(handOver);
  EXPECT_EQ("niiuser", back.niiUser);
  // The password's place in the hand-over is empty, so reading it back restores the user name
  // alone.
  EXPECT_EQ("", back.niiPassword);
}

TEST(StopDate, TheStopDayItselfStillAdmits) {
  EXPECT_TRUE(common::AccountOpenOn("20261226", "20261226"));
  EXPECT_FALSE(common::AccountOpenOn("20261226", "20261227"));
}

}  // namespace
