// The server's notices on entering the workspace: shown once until ticked,
// written back as read, and what a failed request does.
#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Seeds rows of TavrinWarn, logs in and checks both the dialog shown and what the table holds
// afterwards. EnterThroughNotice goes through a login that must open the notice, while
// NoticeDialogs counts the openings where none is expected. NoticeRows asks the server directly,
// so the table is checked without relying on the dialog. The last tests let a single kind of
// request fail and use the count of handle requests to show that the steps after the notices were
// not reached.
constexpr int kNoticeText = 2001;
constexpr int kNoticeCheck = 3003;

class NoticesTest : public WorkspaceTest {
 protected:
  std::string NoticeRows() {
    // Needs a running server. It reads at most ten rows of user 0000007, and the raw answer is
    // returned so that two calls can be compared as they are.
    std::string answer = Ask(
        "ways=SELECT&table=TavrinWarn&ntaga=content&ntagb=&ntagc=&iftagn=vekid&iftagc=0000007&begini=0&limiti=10");
    return answer;
  }
  struct Seen {
    std::string caption, text;
    bool checkShown = false;
  };
  // Logs in and closes the notice with the check box as given.
  Seen EnterThroughNotice(bool tick) {
    Seen seen;
    // The step fills seen while the dialog is open, and RunMain below finishes before seen is
    // returned.
    hl::Script script = Login().Expect("CNoticeDialog").Do([&](ui::Dialog& d) {
      seen.caption = d.caption();
      seen.text = d.GetItemText(kNoticeText);
      seen.checkShown = d.Item(kNoticeCheck).visible();
    });
    // The dialog is closed with the same button either way, so the tick alone decides whether the
    // rows are written back.
    if (tick) script.Check(kNoticeCheck);
    RunMain(script.Click(ui::IDCANCEL).Close());
    return seen;
  }
  int NoticeDialogs() const {
    int n = 0;
    for (const auto& d : hl::OpenedDialogs()) n += d.className == "CNoticeDialog";
    return n;
  }
};

TEST_F(NoticesTest, TwoUnreadRowsShowTogetherAndTickedTheyAreWrittenBackRead) {
  SeedAccount();
  ASSERT_TRUE(Seed({"notice", "0000007", "第一条通告"}));
  ASSERT_TRUE(Seed({"notice", "0000007", "第二条通告"}));
  StartServers();
  std::string before = NoticeRows();

  // Not ticked: the rows stay, the notice comes again.
  Seen first = EnterThroughNotice(false);
  EXPECT_EQ("系统通告", first.caption);
  EXPECT_TRUE(first.checkShown);
  // The rows are joined first and only the leading mark is taken off, so the second row still
  // shows its own WARN=.
  EXPECT_EQ("第一条通告\r\nWARN=第二条通告", first.text);
  EXPECT_EQ(before, NoticeRows());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());

  // Ticked: every row of the user holds the answer with READ= marks.
  Seen second = EnterThroughNotice(true);
  EXPECT_EQ(first.text, second.text);
  std::string after = NoticeRows();
  EXPECT_EQ(std::string::npos, after.find("WARN=")) << after;
  // Each WARN= of the joined answer has become READ=, and the text is stored with a plain line
  // feed, not the CR LF of the dialog.
  EXPECT_NE(std::string::npos, after.find("READ=第一条通告\nREAD=第二条通告")) << after;

  // Read rows open nothing.
  RunMain(Login().Close(), [&](CMainDialog& d) { EXPECT_TRUE(d.state().inWorkspace); });
  EXPECT_EQ(0, NoticeDialogs());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(NoticesTest, AnotherMarkShowsTheTextAsANoticeWithoutTheCheckBox) {
  SeedAccount();
  // The row is inserted as it stands because it needs a mark other than WARN=.
  ASSERT_TRUE(Seed({"insert", "TavrinWarn", "vekid=0000007", "content=NOTE=系统维护"}));
  StartServers();
  Seen seen = EnterThroughNotice(false);
  EXPECT_EQ("系统通知", seen.caption);
  EXPECT_FALSE(seen.checkShown);
  EXPECT_EQ("系统维护", seen.text);
}

TEST_F(NoticesTest, ReadRowsAndEmptyAnswersOpenNoDialog) {
  SeedAccount();
  ASSERT_TRUE(Seed({"insert", "TavrinWarn", "vekid=0000007", "content=READ=旧通告"}));
  // An unread notice of another user, which must not show up for 0000007.
  ASSERT_TRUE(Seed({"insert", "TavrinWarn", "vekid=0000099", "content=WARN=别人的"}));
  StartServers();
  RunMain(Login().Close(), [&](CMainDialog& d) { EXPECT_TRUE(d.state().inWorkspace); });
  EXPECT_EQ(0, NoticeDialogs());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(NoticesTest, AFailedNoticeRequestEndsTheSetUpBeforeTheMessagesAndTheHandle) {
  SeedAccount();
  // With a message waiting, a hidden IDC_NEW_MESSAGE means that the messages were not looked at,
  // not that there were none.
  ASSERT_TRUE(Seed({"message", "0000007", "0000009", "你好"}));
  // Only this one request fails, so the login before it still succeeds and the workspace opens.
  StartServers("none", {"--fail", "error", "--fail-on", "SELECT:TavrinWarn"});
  RunMain(Login().Close(), [&](CMainDialog& d) {
    EXPECT_TRUE(d.state().inWorkspace);
    EXPECT_FALSE(d.Item(IDC_NEW_MESSAGE).visible());
    EXPECT_FALSE(d.FindMenuItem(ID_SEARCH_NII)->enabled);
  });
  EXPECT_EQ(std::vector<std::string>{"系统异常 USER-005"}, BoxTitles());
  ASSERT_EQ(1u, BoxTexts().size());
  EXPECT_EQ(0u, BoxTexts()[0].rfind("检测用户警告 - ", 0));
  EXPECT_NE(std::string::npos, BoxTexts()[0].find("服务器维护中"));
  EXPECT_EQ(0, HandleRequests());
}

TEST_F(NoticesTest, AFailedWriteBackIsReportedLikeTheRequest) {
  SeedAccount();
  ASSERT_TRUE(Seed({"notice", "0000007", "通告"}));
  // Reading the rows still works here, so the notice appears and the failure comes only after the
  // tick.
  StartServers("none", {"--fail", "error", "--fail-on", "UPDATE:TavrinWarn"});
  EnterThroughNotice(true);
  EXPECT_EQ(std::vector<std::string>{"系统异常 USER-005"}, BoxTitles());
  EXPECT_EQ(0, HandleRequests());
}

}  // namespace
}  // namespace e2e
