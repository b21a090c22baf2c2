// The settings and the personal account opened from the workspace menu, as a
// user with both rights: what a save leaves in the own files and on the
// server, and what the next login brings back.
#include <vector>

#include "common/file_stamps.h"
#include "common/pieces.h"
#include "common/plugin_result.h"
#include "common/settings/system_settings.h"
#include "common/user_rows.h"
#include "common/contracts/form_bodies.h"
#include "tests/e2e/workspace/workspace_fixture.h"
#include "tests/support/gbk_print.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

constexpr const char* kVekid = "0000007";
// The account dialog checks the password too: one of 3 to 10 letters.
constexpr const char* kPassword = "demo1";
constexpr int kPages = 1002, kRecords = 1111, kSaveSettings = 1001;   // the settings dialog
constexpr int kTelephone = 1017;                                       // the account dialog

class AdminSettingsTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    // Rights 11 (account) and 12 (settings) are open in kFullRights.
    ASSERT_TRUE(common::HasRight(kFullRights, common::kRightAccount));
    ASSERT_TRUE(common::HasRight(kFullRights, common::kRightSettings));
    ASSERT_TRUE(Seed({"user", "wang", OwnContent("010-1234")}));
    SeedStamps();
    // An older user list here: the login brings the own row into User/.
    app_.Write("Vers/Update-User.txt", "20251231000000\n");
    StartServers();
  }

  // The seeded account's content with this telephone.
  static std::string OwnContent(const std::string& telephone) {
    std::string content = Content(kPassword, kFullRights, "20991231", kVekid);
    return content.replace(content.find("010-1234"), 8, telephone);
  }
  static hl::Script LogIn() { return Login("wang", kPassword); }

  // The rows the server answers a request with (none for a write); a
  // refusal fails the test.
  std::vector<std::string> Rows(const std::string& body) {
    std::vector<std::string> rows;
    EXPECT_TRUE(common::ParsePluginResultRows(Ask(body), rows)) << testing_support::Readable(rows.at(0));
    return rows;
  }
  std::string OwnFileRow() {
    return common::ReadUserFile(app_.path(), common::UserFilePath(app_.path(), kVekid), true).value_or("");
  }
  std::string ServerRow() {
    auto rows = Rows(requests::SelectUserRow("wang"));
    return rows.size() == 1 ? rows[0] : "";
  }
  static std::string Field(const std::string& row, int field) {
    return common::PieceOr(row, common::kColumnSep, field);
  }
};

TEST_F(AdminSettingsTest, ReturnedRecordsChangedInTheSettingsReachTheFileAndTheServer) {
  ASSERT_EQ("200", settings::ReadSystemSettings(app_.path())->values.Get("LimiGetNo"));
  ASSERT_TRUE(Rows(requests::SelectSettings(kVekid)).empty());
  bool saveEnabled = false;
  hl::Script s = LogIn();
  s.Command(ID_SETTINGS)
      .Expect("系统设置")
      .SelectTab(kPages, 0)
      .Type(kRecords, "80")
      .Wait(150)   // the change watch's timer
      .Do([&](ui::Dialog& d) { saveEnabled = d.Item(kSaveSettings).enabled(); })
      .Click(kSaveSettings)
      .Click(ui::IDCANCEL)
      .Expect("CMainDialog")
      .Close();
  RunMain(s);
  EXPECT_TRUE(saveEnabled);
  EXPECT_EQ((std::vector<std::string>{"设置信息保存完毕！\r\n重新启动后生效！"}), BoxTexts());

  auto file = settings::ReadSystemSettings(app_.path());
  ASSERT_TRUE(file);
  EXPECT_EQ("80", file->values.Get("LimiGetNo"));
  EXPECT_EQ("20", file->values.Get("EditKeyNo"));   // the rest as delivered
  auto rows = Rows(requests::SelectSettings(kVekid));
  ASSERT_EQ(1u, rows.size());
  // The server keeps the file's lines, each ended by RS.
  EXPECT_GBK_EQ(file->contentRead, rows[0]);
  EXPECT_EQ(44u, file->lines.size());
}

TEST_F(AdminSettingsTest, ATelephoneChangedInTheAccountReachesTheServerRowAndTheUserFile) {
  hl::Script s = LogIn();
  s.Command(ID_ACCOUNT)
      .Expect("管理用户")
      .Type(kTelephone, "020-5555")
      .Click(ui::IDOK)
      .Click(ui::IDCANCEL)
      .Expect("CMainDialog")
      .Close();
  RunMain(s);
  EXPECT_EQ((std::vector<std::string>{"用户信息保存完毕！"}), BoxTexts());

  std::string row = ServerRow();
  EXPECT_EQ("020-5555", Field(row, common::kRowTelephone));
  // Everything else stays the seeded account's.
  EXPECT_GBK_EQ("wang〓" + OwnContent("020-5555"), row.substr(0, row.rfind("〓")));
  // The own file is the server's row, its time the row's writetime.
  EXPECT_GBK_EQ(row, OwnFileRow());
  EXPECT_EQ(common::WritetimeToStamp(Field(row, common::kRowWritetime)),
            common::GetFileStamp(common::UserFilePath(app_.path(), kVekid)));
  // The user list's stamp is renewed for every other workstation.
  auto stamp = Rows(requests::SelectUserStamp());
  ASSERT_EQ(1u, stamp.size());
  EXPECT_NE("20260101000000", stamp[0]);
}

TEST_F(AdminSettingsTest, TheNextLoginBringsTheServersRowIntoTheUserFile) {
  RunMain(LogIn().Close());
  ASSERT_EQ("010-1234", Field(OwnFileRow(), common::kRowTelephone));
  ASSERT_EQ("20260101000000\n", app_.Read("Vers/Update-User.txt"));

  // Another workstation saves the account: new content, a new list stamp.
  ASSERT_TRUE(Rows(requests::UpdateUserContent(OwnContent("020-7777"), "wang")).empty());
  ASSERT_TRUE(Rows(requests::UpdateUserStamp("20260301000000")).empty());
  // The file came from the row as it was written before: the writetimes
  // count whole seconds, so within one the two would look alike.
  ASSERT_TRUE(common::SetFileStamp(common::UserFilePath(app_.path(), kVekid), "20250101000000"));

  RunMain(LogIn().Close());
  EXPECT_TRUE(BoxTexts().empty());
  std::string row = ServerRow();
  EXPECT_EQ("020-7777", Field(row, common::kRowTelephone));
  EXPECT_GBK_EQ(row, OwnFileRow());
  EXPECT_EQ("20260301000000\n", app_.Read("Vers/Update-User.txt"));
}

}  // namespace
}  // namespace e2e
