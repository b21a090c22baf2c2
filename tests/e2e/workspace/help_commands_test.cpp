// The help commands: the manual through the desktop's opener (a test opener
// here), the link dialogs, the about box and the NII text viewer.
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/two_letter.h"
#include "platform/shell/shell.h"
#include "tests/e2e/workspace/workspace_fixture.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// Runs help commands from the workspace after a login and records what they show and open. SetUp
// replaces the desktop's opener with one that only appends its target to opened_, so no outside
// program starts. The scripts read captions, texts and targets while a dialog is open, and the
// tests compare them after RunMain has returned. The list opened_ grows over all runs of a test,
// so a test with a second run clears it in between.
class HelpCommandsTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    shell::SetDocumentOpener([this](const std::string& target) {
      opened_.push_back(target);
      return 42;
    });
    SeedAccount();
    StartServers();
  }
  void TearDown() override {
    // The opener holds a pointer to this fixture, so it has to go before the fixture does.
    shell::SetDocumentOpener(nullptr);
    WorkspaceTest::TearDown();
  }
  std::vector<std::string> opened_;
};

TEST_F(HelpCommandsTest, TheManualOpensWithTheDesktopAndItsAbsenceIsReportedFirst) {
  const std::string manual = app_.File("Tavrin.pdf");
  // Removing a file that is not there is no error, so this works whether or not the folder came
  // with a manual.
  std::filesystem::remove(manual);
  RunMain(Login().Command(ID_MANUAL).Close());
  ASSERT_EQ(std::vector<std::string>{"系统异常 MAIN-037"}, BoxTitles());
  EXPECT_EQ("    没找到系统手册文件[Tavrin.pdf]，\r\n请下载并保存在[" + app_.path() + "]文件夹。！", BoxTexts()[0]);
  // The missing file does not stop the command: after the message the opener still gets the full
  // path.
  EXPECT_EQ(std::vector<std::string>{manual}, opened_) << "opened anyway";

  opened_.clear();
  app_.Write("Tavrin.pdf", "%PDF-1.4\n");
  // Command 32008 opens the manual just as ID_MANUAL does, which is why the path is expected
  // twice.
  RunMain(Login().Command(ID_MANUAL).Command(32008).Close());
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
  EXPECT_EQ((std::vector<std::string>{manual, manual}), opened_);
}

TEST_F(HelpCommandsTest, EachLinkCommandShowsItsTextAndOpensItsPage) {
  struct Case {
    int command;
    const char* title;
    const char* message;
    const char* target;
  } cases[] = {
      {ID_PRODUCT_SITE, "软件系统网站",
       "    软件系统网站设有日文联机合作编目项目的基本情况，软件下载安装包，以及常见问题的解答等栏目。\r\n\r\n",
       "https://product.example.org/"},
      {ID_NII_SEARCH_SITE, "书目检索服务",
       "    如果出现检索结果异常，可以到NII提供的书目检索网站上，通过WEB检索核实结果。\r\n\r\n",
       "https://catalogue-search.example.org/"},
      {ID_NII_STATUS_SITE, "检查运行状态", "    如果出现NII访问异常，可以到NII提供的系统运行状态进行核实。\r\n\r\n",
       "https://service-status.example.org/"},
      {ID_HOLIDAYS, "查阅日本假日", "    如果出现NII停止服务时，可以到NII提供的日本节日、假日进行核实。\r\n\r\n",
       "https://holidays.example.org/"},
      {ID_ERA_NAMES, "查阅日本年号", "    如果出版只有日本年号，可以查阅日本年号与公元年对照表。\r\n\r\n",
       "https://era-names.example.org/"},
  };
  // One script walks through all five dialogs in a single run. The calls in the loop add their
  // steps to this same object, and nothing is executed before RunMain.
  hl::Script script = Login();
  std::vector<std::string> captions, messages, targets;
  for (const Case& c : cases)
    script.Command(c.command)
        .Expect("CLinkDialog")
        .Do([&](ui::Dialog& d) {
          captions.push_back(d.caption());
          messages.push_back(d.GetItemText(3001));
          targets.push_back(d.Item(3002).target());
        })
        .Click(3002)
        .Click(ui::IDOK)
        .Expect("CMainDialog");
  RunMain(script.Close());
  std::vector<std::string> wantCaptions, wantMessages, wantTargets;
  for (const Case& c : cases) {
    wantCaptions.push_back(c.title);
    wantMessages.push_back(c.message);
    wantTargets.push_back(c.target);
  }
  EXPECT_EQ(wantCaptions, captions);
  EXPECT_EQ(wantMessages, messages);
  EXPECT_EQ(wantTargets, targets);
  // The click on each link passed on exactly the target the dialog held, in the order of the
  // table.
  EXPECT_EQ(wantTargets, opened_);
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

// The desktop's opener itself, here a stand-in on the PATH that never ends
// (as an opener that runs the viewer until it is closed): the workspace goes
// on with the next step while the opener runs.
TEST_F(HelpCommandsTest, TheManualCommandDoesNotWaitForTheOpener) {
  shell::SetDocumentOpener(nullptr);
  const std::string noted = app_.File("opened");
  app_.Write("bin/xdg-open", "#!/bin/sh\necho $$ > \"" + noted + ".part\"\nmv \"" + noted + ".part\" \"" + noted +
                                 "\"\nexec sleep 100000\n");
  std::filesystem::permissions(app_.File("bin/xdg-open"), std::filesystem::perms::owner_all);
  app_.Write("Tavrin.pdf", "%PDF-1.4\n");
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (app_.File("bin") + ":" + path).c_str(), 1);
  // The opener is ended once the workspace went on, or after a while should
  // the command wait for it, so the test fails instead of hanging.
  std::atomic<bool> wentOn = false;
  std::thread watchdog([&] {
    for (int i = 0; i < 2000 && !(wentOn && app_.Exists("opened")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (app_.Exists("opened")) ::kill(std::stoi(app_.Read("opened")), SIGTERM);
  });
  bool openerRunning = false;
  RunMain(Login()
              .Command(ID_MANUAL)
              .Do([&](ui::Dialog&) {
                openerRunning = !app_.Exists("opened") || ::kill(std::stoi(app_.Read("opened")), 0) == 0;
                wentOn = true;
              })
              .Close());
  watchdog.join();
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(openerRunning) << "the command came back only once the opener had ended";
  EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
}

TEST_F(HelpCommandsTest, TheVersionCommandShowsTheAboutBox) {
  std::string caption;
  RunMain(Login()
              .Command(ID_VERSION)
              .Expect("CAboutDialog")
              .Do([&](ui::Dialog& d) { caption = d.caption(); })
              .Click(ui::IDOK)
              .Close());
  EXPECT_EQ("关于 Tavrin", caption);
}

TEST_F(HelpCommandsTest, TheNiiTextViewerShowsTheDecodedTextOfTheLastSearch) {
  std::string caption, text;
  // Starts as the opposite of what is expected, so the test also fails if the step that reads it
  // does not run.
  bool checkShown = true;
  RunMain(Login()
              .Do([&](ui::Dialog&) {
                // Written only after the login, so the text shown proves that the command reads
                // the file when it is chosen.
                app_.Write("Storage/Nii-Text.txt", common::EncodeTwoLetter("TR=日本の歴史\nAL=山田太郎\x1E" "PUB=东京") + "\n");
              })
              .Command(ID_VIEW_NII_TEXT)
              .Expect("CNoticeDialog")
              .Do([&](ui::Dialog& d) {
                caption = d.caption();
                text = d.GetItemText(2001);
                checkShown = d.Item(3003).visible();
              })
              .Click(ui::IDCANCEL)
              .Close());
  EXPECT_EQ("显示NII数据原文", caption);
  // The line feed and the \x1E separator both become CR LF, so two records of three fields in all
  // show as three plain lines.
  EXPECT_EQ("TR=日本の歴史\r\nAL=山田太郎\r\nPUB=东京", text);
  EXPECT_FALSE(checkShown);
}

}  // namespace
}  // namespace e2e
