// TavrinNewsCheck against the stand-in: the user's sent messages copied into
// Send files, withdrawn by their server row, and the cache cleared.
#include <unistd.h>

#include "platform/fs/fs.h"
#include "common/contracts/form_bodies.h"
#include "tests/plugin/news_messages/messages_fixture.h"
#include "tests/support/gbk_print.h"

namespace {

namespace hl = ui::headless;

// Runs the built check plug-in through scripted dialogs: a test seeds server rows, hands Check a
// script, and the script's Do steps copy what the dialog shows into local variables. The
// assertions come after Run returns, when the dialog is closed, and compare those copies with the
// message boxes, the Send folder and the rows left on the server. State is shared through the
// fixture's server and application folder, so a second run in the same test sees what the first
// left behind.
constexpr const char* kOwn = "0000001";
constexpr const char* kOther = "0000002";
constexpr int kList = 1001, kText = 1002, kCount = 1003;
const std::string kDone = "$QRN$C=正常退出";
// Ends each line of a message as the server stores it; the dialog shows a CR LF in its place.
const std::string kRS = "\x1E";

class NewsCheck : public testing_support::MessagesTest {
 protected:
  void SetUp() override {
    MessagesTest::SetUp();
    AddUser(kOwn, "自己", "本馆", "CPYYYYYYYYYYN");
    AddUser(kOther, "王一", "甲馆", "CPYYYYYYYYYYN");
  }
  std::string Check(hl::Script script) { return Run("TavrinNewsCheck", ListArgument(kOwn), std::move(script)); }
  std::string Read(const std::string& own, hl::Script script) {
    return Run("TavrinNewsRead", ListArgument(own), std::move(script));
  }
  // The wait comes before any other step because the list is read and clicked right after it.
  static hl::Script Opened() { return hl::Script().Expect("CSentMessagesDialog").Wait(200); }
  // Takes the script by value and returns it extended, so calls nest: Withdraw(Withdraw(s, 0), 0)
  // picks the command twice, the second time on whatever has then become row 0.
  static hl::Script Withdraw(hl::Script s, int row) { return s.RightClickRow(kList, row).MenuPick(32772); }
};

TEST_F(NewsCheck, AWithdrawalRemovesTheServerRowSoTheReceiverFindsNothing) {
  // The first seed gets server id 1. The second has another sender, so it must be neither listed
  // here nor touched by the withdrawal.
  Seed(kOther, kOwn, "first" + kRS + "second" + kRS);
  Seed("0000003", kOther, "someone else's" + kRS);
  std::vector<std::string> receivers, ids, filesWhileOpen;
  std::string count, shown;
  int rowsAfter = -1;
  std::string answer = Check(Withdraw(Opened().Do([&](ui::Dialog& d) {
                                       receivers = Column(d, kList, 0);
                                       ids = Column(d, kList, 3);
                                       count = d.GetItemText(kCount);
                                       filesWhileOpen = Files("Send");
                                     })
                                         .ClickRow(kList, 0)
                                         .Do([&](ui::Dialog& d) { shown = d.GetItemText(kText); }),
                                     0)
                                .Do([&](ui::Dialog& d) { rowsAfter = d.Item(kList).RowCount(); })
                                .Close());
  EXPECT_EQ(kDone, answer);
  EXPECT_EQ((std::vector<std::string>{"王一"}), receivers);
  EXPECT_EQ((std::vector<std::string>{"1"}), ids);
  EXPECT_EQ("未阅读留言[ 1 ]条", count);
  ASSERT_EQ(1u, filesWhileOpen.size());
  // "Send" and two seven-character ids make 18 characters; a 14-digit time brings it to 32, and
  // from there the name holds the server id, here "1.txt".
  EXPECT_EQ("Send" + std::string(kOwn) + kOther, filesWhileOpen[0].substr(0, 18));
  EXPECT_EQ("1.txt", filesWhileOpen[0].substr(32));
  EXPECT_GBK_EQ("接收人：王一(甲馆)\r\n\r\nfirst\r\nsecond\r\n\r\n发送人：自己(本馆)", shown);
  EXPECT_EQ(0, rowsAfter);
  EXPECT_TRUE(hl::MessageBoxes().empty());
  EXPECT_EQ((std::vector<std::string>{"0000003|" + std::string(kOther) + "|someone else's" + kRS}), ServerRows());
  // Starts at -1 so that a script which never reached its Do step cannot pass for an empty list.
  int received = -1;
  Read(kOther, hl::Script().Wait(200).Do([&](ui::Dialog& d) { received = d.Item(kList).RowCount(); }).Close());
  EXPECT_EQ(0, received);
}

TEST_F(NewsCheck, AMessageFetchedMeanwhileIsReportedNotClaimed) {
  Seed(kOther, kOwn, "gone soon" + kRS);
  int rowsAfter = -1;
  // The row is deleted after the list has loaded and before the menu pick, so the dialog still
  // offers a message the server no longer has. The ASSERT inside the lambda leaves only the
  // lambda; the script goes on.
  Check(Withdraw(Opened().Do([&](ui::Dialog&) {
                   // The receiver fetches it while the list is open.
                   ASSERT_TRUE(Tables().Delete(requests::kNewsTable, "id", "1").ok);
                 }),
                 0)
            .Do([&](ui::Dialog& d) { rowsAfter = d.Item(kList).RowCount(); })
            .Close());
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_EQ("留言已被接收人读取，不能撤销！", hl::MessageBoxes()[0].text);
  EXPECT_EQ(0, rowsAfter);
}

TEST_F(NewsCheck, TheReloadAfterAFailedWithdrawalLeavesOutTheOneWithdrawnBefore) {
  server->Stop();
  server.reset();
  StartServer({"--fail", "error", "--fail-on", "DELETE:TavrinNews", "--fail-from", "2"});
  Seed(kOther, kOwn, "one" + kRS);
  Seed(kOther, kOwn, "two" + kRS);
  std::vector<std::string> left;
  Check(Withdraw(Withdraw(Opened(), 0), 0).Do([&](ui::Dialog& d) { left = Column(d, kList, 2); }).Close());
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("删除未阅读留言 - ", 0));
  ASSERT_EQ(1u, left.size());   // the one whose withdrawal failed
  auto rows = ServerRows();
  ASSERT_EQ(1u, rows.size());
  // Which of the two went first is not presumed: the text still listed must be that of the row
  // still on the server.
  EXPECT_EQ(std::string(kOther) + "|" + kOwn + "|" + left[0] + kRS, rows[0]);
}

TEST_F(NewsCheck, ClosingLeavesNoneOfTheUsersSendFilesAndAStaleOneIsNeverListed) {
  Seed(kOther, kOwn, "waiting" + kRS);
  std::string stale = "Send" + std::string(kOwn) + kOther + "20250101000000" + "99.txt";
  std::string others = "Send" + std::string(kOther) + kOwn + "20250101000000" + "98.txt";
  app.Write("Send/" + others, "not mine\r\n");
  // The plus sign turns each captureless lambda into a plain function pointer; without it the
  // three would have different types and could not share one initializer list.
  for (auto close : {+[](hl::Script s) { return s.Close(); }, +[](hl::Script s) { return s.Esc(); },
                     +[](hl::Script s) { return s.Enter(); }}) {
    // Written anew on each pass because closing removes it. The seeded row is never withdrawn, so
    // every pass fetches id 1 again.
    app.Write("Send/" + stale, "left by a crash\r\n");
    std::vector<std::string> ids;
    EXPECT_EQ(kDone, Check(close(Opened().Do([&](ui::Dialog& d) { ids = Column(d, kList, 3); }))));
    EXPECT_EQ((std::vector<std::string>{"1"}), ids);
    EXPECT_EQ((std::vector<std::string>{others}), Files("Send"));
  }
}

TEST_F(NewsCheck, WithoutTheRemoteLibraryTheFetchReportsItsOwnCode) {
  ASSERT_EQ(0, ::unlink(app.File("Execute").c_str()));
  Check(Opened().Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 NEWC-002|TavrinRomate.dll加载失败！"}), Boxes());
}

}  // namespace
