// The day's NII session handle: taken from Storage/Nii-Login.txt when it was
// written today, else asked for; refused, the search stays grey; the
// command that fetches it again.
#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Checks where the session handle comes from at login and what the search command looks like
// afterwards. A test prepares Storage/Nii-Login.txt and the NII server's answer, logs in, and
// compares three things: the handle in the dialog's state, the number of handle requests the
// server logged, and the boxes shown. SearchOn stands for the visible result and also checks that
// menu and toolbar agree. A handle that cannot be had does not keep the user out of the workspace;
// it only leaves the search off.
class NiiHandleTest : public WorkspaceTest {
 protected:
  static bool SearchOn(ui::Dialog& d) {
    // The menu item is used without a null check, so the dialog must have its menu by the time
    // this is called.
    bool menu = d.FindMenuItem(ID_SEARCH_NII)->enabled;
    EXPECT_EQ(menu, d.Item(IDC_TOOLBAR).ButtonEnabled(32000)) << "the button follows its command";
    return menu;
  }
};

TEST_F(NiiHandleTest, TodaysHandleIsUsedWithoutAskingAndAnOtherDayOrBadFileIsReplaced) {
  SeedAccount();
  StartServers("none", {}, {"--handle", "HANDLE0042"});
  struct Case {
    std::string file;
    bool asked;
  } cases[] = {
      {Today() + "TODAY00001\n", false},
      {Yesterday() + "OLD0000001\n", true},
      {"", true},
      {"2026", true},
      {"garbage-date-HANDLE\n", true},
      {Today(), true},   // a date and no handle
  };
  // The server runs through all six cases and its log only grows, so the expected count is a
  // running total: 0, 1, 2, 3, 4, 5.
  int asked = 0;
  for (const Case& c : cases) {
    // Each case has to overwrite the file, because a case that asked has left today's handle in it
    // and the next one would use that.
    app_.Write("Storage/Nii-Login.txt", c.file);
    std::string handle;
    bool search = false;
    RunMain(Login().Do([&](ui::Dialog& d) { search = SearchOn(d); }).Close(),
            [&](CMainDialog& d) { handle = d.state().niiHandle; });
    if (c.asked) ++asked;
    EXPECT_EQ(asked, HandleRequests()) << c.file;
    EXPECT_EQ(c.asked ? "HANDLE0042" : "TODAY00001", handle) << c.file;
    EXPECT_TRUE(search) << c.file;
    if (c.asked) {
      // Eight characters of date and ten of handle make the 18 compared; whatever follows them,
      // such as a line end, is left out.
      EXPECT_EQ(Today() + "HANDLE0042", app_.Read("Storage/Nii-Login.txt").substr(0, 18)) << c.file;
    }
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts()) << c.file;
  }
  // The request carried the NII user of the login.
  EXPECT_EQ("GETHANDLE\tniiuser", NiiLog().back());
}

TEST_F(NiiHandleTest, ARefusedHandleLeavesTheSearchGreyWithTheMessagesAndPanes) {
  SeedAccount();
  StartServers("none", {}, {"--fail", "server-error", "--fail-command", "GETHANDLE"});
  std::string state, statement;
  // Both start as true, so the checks for grey fail if the inspection does not run.
  bool search = true, refetch = true;
  RunMain(Login().Close(), [&](CMainDialog& d) {
    EXPECT_TRUE(d.state().inWorkspace);
    EXPECT_EQ("", d.state().niiHandle);
    search = SearchOn(d);
    refetch = d.FindMenuItem(ID_REFETCH_HANDLE)->enabled;
    state = d.GetItemText(IDC_PANE_STATE);
    statement = d.GetItemText(IDC_PANE_STATEMENT);
  });
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-024", "系统异常 MAIN-022"}), BoxTitles());
  ASSERT_EQ(2u, BoxTexts().size());
  // rfind with position 0 looks only at the start, so this asks whether the text begins with the
  // prefix.
  EXPECT_EQ(0u, BoxTexts()[0].rfind("NII认证 - ", 0)) << BoxTexts()[0];
  EXPECT_EQ("NII系统认证错误", BoxTexts()[1]);
  EXPECT_FALSE(search);
  EXPECT_FALSE(refetch);
  EXPECT_EQ("系统异常", state);
  EXPECT_EQ("NII系统认证错误!", statement);
  // One refusal is final for this login; the request is not repeated.
  EXPECT_EQ(1, HandleRequests());
}

TEST_F(NiiHandleTest, FetchingTheHandleAgainTurnsTheSearchOnAndClearsThePanes) {
  SeedAccount();
  StartServers("none", {}, {"--handle", "HANDLE0042"});
  // With today's handle on file the login asks for nothing, so the one request counted below comes
  // from the command. The command therefore asks even though the stored handle is still of today.
  app_.Write("Storage/Nii-Login.txt", Today() + "TODAY00001\n");
  std::string handle;
  RunMain(Login()
              .Do([](ui::Dialog& d) {
                // Leftovers of an earlier error are put into the panes by hand, so that finding
                // them empty, or back at 就绪, shows that the command reset them.
                d.SetItemText(IDC_PANE_STATEMENT, "上次的错误");
                d.SetItemText(IDC_PANE_PROGRESS, "进行中");
                d.SetItemText(IDC_PANE_STATE, "系统异常");
              })
              .Command(ID_REFETCH_HANDLE)
              .Do([&](ui::Dialog& d) {
                EXPECT_TRUE(SearchOn(d));
                EXPECT_TRUE(d.FindMenuItem(ID_REFETCH_HANDLE)->enabled);
                EXPECT_EQ("", d.GetItemText(IDC_PANE_STATEMENT));
                EXPECT_EQ("就绪", d.GetItemText(IDC_PANE_STATE));
                EXPECT_EQ("", d.GetItemText(IDC_PANE_PROGRESS));
              })
              .Close(),
          [&](CMainDialog& d) { handle = d.state().niiHandle; });
  EXPECT_EQ(1, HandleRequests());
  EXPECT_EQ("HANDLE0042", handle);
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(NiiHandleTest, FetchingTheHandleAgainWithoutSuccessGreysTheSearch) {
  SeedAccount();
  StartServers("none", {}, {"--fail", "server-error", "--fail-command", "GETHANDLE"});
  app_.Write("Storage/Nii-Login.txt", Today() + "TODAY00001\n");
  RunMain(Login()
              .Do([&](ui::Dialog& d) {
                EXPECT_TRUE(SearchOn(d));
                // The day has turned since the handle was written.
                app_.Write("Storage/Nii-Login.txt", Yesterday() + "TODAY00001\n");
              })
              .Command(ID_REFETCH_HANDLE)
              .Do([&](ui::Dialog& d) {
                EXPECT_FALSE(SearchOn(d));
                EXPECT_EQ("系统异常", d.GetItemText(IDC_PANE_STATE));
                EXPECT_EQ("NII系统认证错误!", d.GetItemText(IDC_PANE_STATEMENT));
              })
              .Close());
  // The first box is the same as for a refusal at login; the second carries MAIN-053 here and
  // MAIN-022 there.
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-024", "系统异常 MAIN-053"}), BoxTitles());
  EXPECT_EQ("NII系统认证错误", BoxTexts().back());
}

TEST_F(NiiHandleTest, AnNiiPasswordHoldingThePieceSeparatorIsNeverSent) {
  SeedStamps();
  // The row is seeded directly because the NII password has to hold ◎.
  ASSERT_TRUE(Seed({"user", "wang", Content("pw", kFullRights, "20991231", "0000007", "nii◎pass")}));
  StartServers();
  RunMain(Login().Close());
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-024", "系统异常 MAIN-022"}), BoxTitles());
  EXPECT_EQ("NII认证 - 用户信息含有字符“◎”，无法调用。", BoxTexts()[0]);
  // The refusal happens before anything is sent, though its box has the same title as a refusal by
  // the server.
  EXPECT_EQ(0, HandleRequests());
}

TEST_F(NiiHandleTest, WithoutTheNiiClientTheHandleIsReportedMissing) {
  SeedAccount();
  StartServers();
  OwnExecute({"TavrinRomateNII"});
  RunMain(Login().Close());
  // MAIN-023 tells a client that could not be loaded from a refused request, which gives MAIN-024;
  // MAIN-022 follows in both cases.
  EXPECT_EQ((std::vector<std::string>{"系统异常 MAIN-023", "系统异常 MAIN-022"}), BoxTitles());
  EXPECT_EQ("TavrinRomateNII.dll加载失败！", BoxTexts()[0]);
}

}  // namespace
}  // namespace e2e
