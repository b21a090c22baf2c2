/*
 * Checks the fourteen-digit local time stamps that are set on files and read back from their
 * modification times, the version stamps kept in text files under Vers, and the listing of user
 * files with their stamps. The tests share a fixture that fixes the time zone before each one and
 * puts the old zone back afterwards, since the digits depend on it. Each test works in a folder of
 * its own.
 */
#include "common/file_stamps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/support/temp_app_dir.h"

namespace {

using testing_support::TempAppDir;

class StampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer getenv returned. had_ keeps an
    // unset TZ apart from an empty one, as both leave saved_ empty.
    saved_ = tz ? tz : "";
    had_ = tz != nullptr;
    // A zone with summer time, so a stamp in July and one in January both
    // have to come back as the local digits they were set from.
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the changed TZ.
    tzset();
  }
  void TearDown() override {
    if (had_) setenv("TZ", saved_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::string saved_;
  bool had_ = false;
  TempAppDir app_;
};

TEST_F(StampTest, MissingFileHasTheFixedStamp) {
  EXPECT_EQ("19010101080808", common::GetFileStamp(app_.File("nothing.txt")));
}

TEST_F(StampTest, StampRoundTripsThroughTheModificationTime) {
  app_.Write("f.txt", "x");
  // On 30 October 2016 the clocks in Berlin went back, so 02:30 came twice; either moment gives
  // the same digits.
  for (std::string stamp : {"20150304050607", "20150705235959", "20161030023000", "19991231000000"}) {
    ASSERT_TRUE(common::SetFileStamp(app_.File("f.txt"), stamp)) << stamp;
    EXPECT_EQ(stamp, common::GetFileStamp(app_.File("f.txt")));
  }
}

TEST_F(StampTest, MalformedStampsAreRefused) {
  app_.Write("f.txt", "x");
  // Empty, 13 digits, 14 characters with a letter, and 15 digits.
  for (std::string bad : {"", "2015030405060", "2015030405060x", "201503040506070"})
    EXPECT_FALSE(common::SetFileStamp(app_.File("f.txt"), bad)) << bad;
}

TEST_F(StampTest, WritetimeBecomesFourteenDigits) {
  EXPECT_EQ("20150304050607", common::WritetimeToStamp("2015-03-04 05:06:07"));
}

TEST_F(StampTest, VersionStampFiles) {
  // Must come before the write: a missing file counts as different.
  EXPECT_TRUE(common::VersionStampDiffers(app_.path(), "20200101000000", "File"));
  common::WriteVersionStamp(app_.path(), "20200101000000", "File");
  EXPECT_EQ("20200101000000\n", app_.Read("Vers/Update-File.txt"));
  EXPECT_FALSE(common::VersionStampDiffers(app_.path(), "20200101000000", "File"));
  EXPECT_TRUE(common::VersionStampDiffers(app_.path(), "20200101000001", "File"));
  EXPECT_TRUE(common::VersionStampDiffers(app_.path(), "20200101000000", "User"));
  app_.Write("Vers/Update-User.txt", "20200101000000\r\n");
  EXPECT_FALSE(common::VersionStampDiffers(app_.path(), "20200101000000", "User"));
}

TEST_F(StampTest, ListUserFilesOnlyMatchesUserFiles) {
  app_.Write("User/User0000001.txt", "a");
  app_.Write("User/User0000002.txt", "b");
  app_.Write("User/Other.txt", "c");
  // This makes a folder with a matching name, which must not be listed.
  app_.Write("User/User0000003.txt/inner", "dir");
  common::SetFileStamp(app_.File("User/User0000001.txt"), "20150304050607");
  // The lists are appended to, so what they held stays at index 0.
  std::vector<std::string> names = {"kept"}, times = {"kept"};
  common::ListUserFiles(app_.path(), names, times);
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ("User0000001.txt", names[1]);
  EXPECT_EQ("20150304050607", times[1]);
  EXPECT_EQ("User0000002.txt", names[2]);
}

}  // namespace
