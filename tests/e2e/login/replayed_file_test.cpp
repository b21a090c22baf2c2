// Program files older than the file in place: the signature covers the
// stamp, and what an older signed file is compared with is the record of the
// stamps this program installed, not the file's time. A file this program
// put in place is never rolled back (and the File stamp stays unwritten, so
// the next login looks again); a file it never installed takes the server's
// file, however new its local time looks.
#include "common/file_stamps.h"
#include "common/installed_stamps.h"
#include "tests/e2e/support/main_program_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;

struct ReplayCase {
  const char* name;
  const char* folder;     // where the file is delivered
  const char* file;       // under this name
  const char* installed;  // the file in place, its time newer than the delivered stamp
  const char* recorded;   // the record's path for it; empty: never installed by this program
};

class ReplayedFile : public MainProgramTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayedFile, IsPutInPlaceOnlyOverAFileThisProgramNeverInstalled) {
  const ReplayCase& c = GetParam();
  const bool refused = *c.recorded != '\0';
  ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
  app_.Write("server-data/old", "old program, signed in its day");
  std::vector<std::string> publish = {"file", app_.File("server-data/old"), "--name", c.file, "--key", secretFile_,
                                      "--stamp", "20250101000000"};
  if (*c.folder) publish.insert(publish.end(), {"--folder", c.folder});
  ASSERT_TRUE(Seed(publish));
  ASSERT_TRUE(Seed({"stamp", "File", "20260102000000"}));
  ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
  app_.Write("Vers/Update-User.txt", "20260101000000\n");
  app_.Write(c.installed, "newer program");
  ASSERT_TRUE(common::SetFileStamp(app_.File(c.installed), "20260101000000"));
  if (refused) {
    ASSERT_TRUE(common::RecordInstalledStamp(app_.path(), c.recorded, "20260101000000"));
  }
  StartServer();
  for (int login = 0; login < 2; ++login) {
    SCOPED_TRACE(login);
    RunMain(LogInScript("wang", "secret1"));
    EXPECT_TRUE(hl::MessageBoxes().empty()) << BoxTexts().at(0);
    if (refused) {
      EXPECT_EQ("newer program", app_.Read(c.installed));
      EXPECT_EQ("20260101000000", common::GetFileStamp(app_.File(c.installed)));
      // Skipped, so not done: every login looks again until the server is mended.
      EXPECT_FALSE(app_.Exists("Vers/Update-File.txt"));
    } else {
      EXPECT_EQ("old program, signed in its day", app_.Read(c.installed));
      EXPECT_EQ("20250101000000", common::GetFileStamp(app_.File(c.installed)));
      EXPECT_EQ("20250101000000", common::InstalledStamp(app_.path(), c.installed));
      EXPECT_EQ("20260102000000\n", app_.Read("Vers/Update-File.txt"));
    }
  }
  std::string delivered = *c.folder ? std::string(c.folder) + "/" + c.file : std::string(c.file);
  if (delivered != c.installed) {
    EXPECT_FALSE(app_.Exists(delivered));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayedFile,
    testing::Values(ReplayCase{"AConfigFileNeverInstalled", "Config", "Help.txt", "Config/Help.txt", ""},
                    ReplayCase{"AConfigFileInstalled", "Config", "Help.txt", "Config/Help.txt", "Config/Help.txt"},
                    ReplayCase{"TheMainProgramInstalledAsDelivered", "", "Tavrin.dll", "Tavrin.exe", "Tavrin.dll"},
                    ReplayCase{"TheMainProgramSwappedIn", "", "Tavrin.dll", "Tavrin.exe", "Tavrin.exe"}),
    [](const testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
