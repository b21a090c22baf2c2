// The start-up update when the user rows that arrive do not add up to the
// server's count: a relay in front of the stand-in project server drops a
// row from a page or changes the count, and the worker must then delete no
// user file and leave the User stamp unwritten.
#include <string>

#include "common/two_letter.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "tests/e2e/login/relay.h"

namespace e2e {
namespace {

namespace hl = ui::headless;

// The body without its last row.
std::string DropLastRow(const std::string& body, int = 0) {
  std::string cut = body;
  while (!cut.empty() && cut.back() == '\n') cut.pop_back();
  return cut.substr(0, cut.rfind('\n') + 1);
}

// The body with its last line (the count) replaced.
Relay::Change CountOf(const std::string& count) {
  return [count](const std::string& body, int) { return DropLastRow(body) + count + "\n"; };
}

struct PartialCase {
  const char* name;
  const char* way;
  Relay::Change change;
  const char* title;
};

class PartialUserRows : public MainProgramTest, public testing::WithParamInterface<PartialCase> {
 protected:
  void SetUp() override {
    MainProgramTest::SetUp();
    ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
    ASSERT_TRUE(Seed({"user", "li", Content("secret2", "CPYYYYYYYYYYN", "20991231", "0000008")}));
    ASSERT_TRUE(Seed({"user", "zhao", Content("secret3", "CPYYYYYYYYYYN", "20991231", "0000009")}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260105000000"}));
    app_.Write("Vers/Update-File.txt", "20260101000000\n");
    app_.Write("Vers/Update-User.txt", "20260101000000\n");
    for (const char* vekid : {"0000007", "0000008", "0000009"})
      app_.Write(std::string("User/User") + vekid + ".txt", std::string("old row ") + vekid);
    StartServer();
  }
  void LogIn() {
    RunMain(LogInScript("wang", "secret1"));
  }
};

TEST_P(PartialUserRows, DeleteNoUserFileAndLeaveTheStampUnwritten) {
  Relay relay(server_->port(), GetParam().way, GetParam().change);
  WriteServerConfig(relay.port());
  LogIn();
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ(GetParam().title, hl::MessageBoxes()[0].title);
  for (const char* vekid : {"0000007", "0000008", "0000009"})
    EXPECT_TRUE(app_.Exists(std::string("User/User") + vekid + ".txt")) << vekid;
  EXPECT_EQ("20260101000000\n", app_.Read("Vers/Update-User.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PartialUserRows,
    testing::Values(PartialCase{"APageShortOfARow", "ways=BROWSE", DropLastRow, "系统异常 MAIN-018"},
                    PartialCase{"MoreRowsThanCounted", "ways=NUMBER", CountOf("2"), "系统异常 MAIN-018"},
                    PartialCase{"ACountPastTheIntegers", "ways=NUMBER", CountOf("4294967295"), "系统异常 MAIN-017"},
                    PartialCase{"ANegativeCount", "ways=NUMBER", CountOf("-1"), "系统异常 MAIN-017"}),
    [](const testing::TestParamInfo<PartialCase>& info) { return info.param.name; });

// The same relay passing every reply unchanged: the rows add up, so the
// update finishes, a vanished row's file goes and the stamp is written.
TEST_F(PartialUserRows, AWholeListStillPrunesAndStamps) {
  app_.Write("User/User0000099.txt", "a row that left the server");
  Relay relay(server_->port(), "ways=NONE", [](const std::string& body, int) { return body; });
  WriteServerConfig(relay.port());
  LogIn();
  EXPECT_TRUE(hl::MessageBoxes().empty());
  EXPECT_FALSE(app_.Exists("User/User0000099.txt"));
  EXPECT_EQ("20260105000000\n", app_.Read("Vers/Update-User.txt"));
}

}  // namespace
}  // namespace e2e
