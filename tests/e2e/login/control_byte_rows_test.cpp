// The start-up update when user rows on the server hold bytes below 0x20
// (written by another tool than the account dialog): the round's user rows
// are passed over with one message, no user file goes, the User stamp stays
// unwritten, and the user still reaches the workspace.
#include <ostream>
#include <string>

#include "tests/e2e/support/main_program_fixture.h"
#include "workstation/core/main_ids.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

struct BadRow {
  const char* name;
  std::string displayName, telephone;
};
void PrintTo(const BadRow& row, std::ostream* out) { *out << row.name; }

class ControlByteRows : public MainProgramTest, public testing::WithParamInterface<BadRow> {
 protected:
  void SetUp() override {
    MainProgramTest::SetUp();
    ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
    std::string content =
        Content("secret2", "CPYYYYYYYYYYN", "20991231", "0000008", "niipass", "书库", GetParam().displayName);
    content.replace(content.find("010-1234"), 8, GetParam().telephone);
    ASSERT_TRUE(Seed({"user", "li", content}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260105000000"}));
    app_.Write("Vers/Update-File.txt", "20260101000000\n");
    app_.Write("Vers/Update-User.txt", "20260101000000\n");
    app_.Write("User/User0000099.txt", "a row that left the server");
  }
};

TEST_P(ControlByteRows, PassOverTheRoundAndEnterTheWorkspace) {
  StartServer();
  bool inWorkspace = false;
  RunMain(LogInScript("wang", "secret1"), [&](CMainDialog& d) { inWorkspace = d.state().inWorkspace; });
  EXPECT_TRUE(inWorkspace);
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-018", hl::MessageBoxes()[0].title);
  EXPECT_EQ("逐组用户 - 帐号“li”的用户信息含有回车、换行等控制字符，本次未更新用户列表！", hl::MessageBoxes()[0].text);
  EXPECT_EQ("a row that left the server", app_.Read("User/User0000099.txt"));
  EXPECT_EQ("20260101000000\n", app_.Read("Vers/Update-User.txt"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ControlByteRows,
                         testing::Values(BadRow{"LineEnds", "王\n五", "1\r\n2"}, BadRow{"ALoneCR", "王五", "1\r2"},
                                         BadRow{"TAB", "王\t五", "111"}, BadRow{"RS", "王五", "1\x1E" "2"},
                                         BadRow{"US", "王\x1F" "五", "111"}, BadRow{"ALoneLF", "王五", "1\n2"}),
                         [](const testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
