// Messages between two cataloguers through the main program: demo2 writes
// to demo from its own workspace, demo logs in to the new-message sign and
// reads it; a message withdrawn first never arrives; the address book.
// Both log in one after the other in the same application folder, whose
// user files the first start-up update brings.
#include "common/pieces.h"
#include "platform/db/db.h"
#include "tests/e2e/workspace/workspace_fixture.h"
#include "tests/support/gbk_print.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

constexpr const char* kDemo = "0000001";
constexpr const char* kDemo2 = "0000002";
// The message dialogs' controls.
constexpr int kSend = 1001, kReceivers = 1002, kWriteText = 1003;
constexpr int kList = 1001, kShownText = 1002;
constexpr int kWithdraw = 32772;
const std::string kRS = "\x1E";

std::string Rights(char type) { return std::string(1, type) + (kFullRights + 1); }

std::vector<std::string> Column(ui::Dialog& d, int list, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < d.Item(list).RowCount(); ++r) out.push_back(d.Item(list).CellText(r, column));
  return out;
}

class AdminMessages : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    // Two cataloguers, and a P user neither of them may write to or list.
    ASSERT_TRUE(Seed({"user", "demo", Content("pw", Rights('C'), "20991231", kDemo, "niipass", "书库", "演示一")}));
    ASSERT_TRUE(Seed({"user", "demo2", Content("pw", Rights('C'), "20991231", kDemo2, "niipass", "书库", "演示二")}));
    ASSERT_TRUE(Seed({"user", "demo3", Content("pw", Rights('P'), "20991231", "0000003", "niipass", "书库", "演示三")}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260105000000"}));   // newer: the update brings the user files
    app_.Write("Vers/Update-File.txt", "20260101000000\n");
    app_.Write("Vers/Update-User.txt", "20260101000000\n");
    StartServers();
    // A first login of its own, closed once the start-up update ended.
    RunMain(LogInScript("demo3", "pw"));
    for (const char* vekid : {kDemo, kDemo2, "0000003"})
      ASSERT_TRUE(fs::Exists(app_.File(std::string("User/User") + vekid + ".txt"))) << vekid;
  }

  // demo2's send dialog opened from its workspace, demo's line ticked.
  hl::Script Demo2Writes() {
    return Login("demo2", "pw")
        .Command(ID_SEND_MESSAGE)
        .Expect("CSendMessageDialog")
        .Do([this](ui::Dialog& d) { receivers_ = d.Item(kReceivers).items(); })
        .CheckListItem(kReceivers, 0);
  }
  static hl::Script Send(hl::Script s, const std::string& text) {
    return s.Type(kWriteText, text).Click(kSend);
  }
  void ExpectOnlyDemoOffered() {
    ASSERT_EQ(1u, receivers_.size());
    EXPECT_EQ(kDemo, common::GetCharField(receivers_[0], 0x1E, 1));
  }

  // demo logs in, opens the message list and closes it; what it showed.
  struct Reading {
    bool signAtLogin = false, signAfter = true;
    std::vector<std::string> senders, previews;
    std::string shown;
  };
  Reading DemoReads() {
    Reading r;
    RunMain(Login("demo", "pw")
                .Do([&](ui::Dialog& d) { r.signAtLogin = d.Item(IDC_NEW_MESSAGE).visible(); })
                .Command(ID_READ_MESSAGES)
                .Expect("CReadMessagesDialog")
                .Wait(200)   // the fetch runs on the dialog's first timer
                .Do([&](ui::Dialog& d) {
                  r.senders = Column(d, kList, 0);
                  r.previews = Column(d, kList, 2);
                })
                .ClickRow(kList, 0)
                .Do([&](ui::Dialog& d) { r.shown = d.GetItemText(kShownText); })
                .Close()
                .Expect("CMainDialog")
                .Do([&](ui::Dialog& d) { r.signAfter = d.Item(IDC_NEW_MESSAGE).visible(); })
                .Close());
    return r;
  }
  bool SignAtLogin(const std::string& name) {
    bool sign = true;
    RunMain(Login(name, "pw").Do([&](ui::Dialog& d) { sign = d.Item(IDC_NEW_MESSAGE).visible(); }).Close());
    return sign;
  }

  std::vector<std::string> receivers_;
};

TEST_F(AdminMessages, ASentMessageLightsTheSignAndReadingShowsItAndPutsTheSignOut) {
  RunMain(Send(Demo2Writes(), "明天下午开会\r\nmeeting at 3").Close().Close());
  ExpectOnlyDemoOffered();
  EXPECT_FALSE(SignAtLogin("demo2")) << "the message waits for demo, not for its sender";

  Reading r = DemoReads();
  EXPECT_TRUE(r.signAtLogin);
  EXPECT_EQ(std::vector<std::string>{"演示二"}, r.senders);
  EXPECT_GBK_EQ(
      "接收人：演示一(某某大学图书馆)\r\n\r\n明天下午开会\r\nmeeting at 3\r\n\r\n发送人：演示二(某某大学图书馆)",
      r.shown);
  EXPECT_FALSE(r.signAfter);
  // The message left the server: the next login has no sign.
  EXPECT_FALSE(SignAtLogin("demo"));
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(AdminMessages, AMessageWithdrawnFirstNeverReachesTheReceiver) {
  std::vector<std::string> listed, left;
  RunMain(Send(Send(Demo2Writes(), "保留的话")
                   .Do([this](ui::Dialog&) {
                     // The kept one sent a minute earlier, so the withdrawn one is listed first.
                     std::string error;
                     auto db = db::Database::Open(data_ + "/project.sqlite", &error);
                     ASSERT_TRUE(db) << error;
                     ASSERT_TRUE(db->Execute("UPDATE TavrinNews SET writetime = datetime(writetime, '-1 minute')"));
                   }),
               "撤回的话")
              .Close()
              .Command(ID_SENT_MESSAGES)
              .Expect("CSentMessagesDialog")
              .Wait(200)
              .Do([&](ui::Dialog& d) { listed = Column(d, kList, 2); })
              .RightClickRow(kList, 0)
              .MenuPick(kWithdraw)
              .Do([&](ui::Dialog& d) { left = Column(d, kList, 2); })
              .Close()
              .Close());
  ExpectOnlyDemoOffered();
  ASSERT_EQ((std::vector<std::string>{"撤回的话", "保留的话"}), listed);
  EXPECT_EQ(std::vector<std::string>{"保留的话"}, left);

  Reading r = DemoReads();
  EXPECT_TRUE(r.signAtLogin) << "the kept message still waits";
  EXPECT_EQ(std::vector<std::string>{"保留的话"}, r.previews);
  EXPECT_FALSE(r.signAfter);
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(AdminMessages, TheAddressBookListsTheOtherCataloguer) {
  std::vector<std::string> ids;
  RunMain(Login("demo", "pw")
              .Command(ID_ADDRESS_BOOK)
              .Expect("CAddressBookDialog")
              .Do([&](ui::Dialog& d) { ids = Column(d, kList, 0); })
              .Close()
              .Close());
  // Neither demo itself nor the P user.
  EXPECT_EQ(std::vector<std::string>{kDemo2}, ids);
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

}  // namespace
}  // namespace e2e
