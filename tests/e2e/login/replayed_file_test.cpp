// Program files sent again after a newer one was put in place: the signature
// covers the stamp, and a file older than the installed one is never put in
// place, even when its signature is good; the newer file stays and the login
// goes on.
#include "common/file_stamps.h"
#include "tests/e2e/support/main_program_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;

struct ReplayCase {
  const char* name;
  const char* folder;     // where the file is delivered
  const char* file;       // under this name
  const char* installed;  // the file in place, newer than the delivered one
};

class ReplayedFile : public MainProgramTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayedFile, IsNeverPutInPlaceAndTheNewerFileStays) {
  const ReplayCase& c = GetParam();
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
  StartServer();
  RunMain(LogInScript("wang", "secret1"));
  EXPECT_TRUE(hl::MessageBoxes().empty()) << BoxTexts().at(0);
  EXPECT_EQ("newer program", app_.Read(c.installed));
  EXPECT_EQ("20260101000000", common::GetFileStamp(app_.File(c.installed)));
  std::string delivered = *c.folder ? std::string(c.folder) + "/" + c.file : std::string(c.file);
  if (delivered != c.installed) {
    EXPECT_FALSE(app_.Exists(delivered));
  }
  EXPECT_EQ("20260102000000\n", app_.Read("Vers/Update-File.txt"));   // nothing left to fetch
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplayedFile,
    testing::Values(ReplayCase{"AConfigFile", "Config", "Help.txt", "Config/Help.txt"},
                    ReplayCase{"TheMainProgram", "", "Tavrin.dll", "Tavrin.exe"}),
    [](const testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
