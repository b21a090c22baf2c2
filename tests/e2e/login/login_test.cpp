// Logging in as a new user would: the main dialog against the stand-in
// project server, through the real TavrinRomate plug-in.
#include "common/contracts/host_notify.h"
#include "tests/e2e/support/main_program_fixture.h"
#include "workstation/core/main_ids.h"

namespace e2e {
namespace {

namespace hl = ui::headless;
using namespace workstation;

// The tests choose their own set-up: a server config without a server is enough for the login
// screen, while a login that should be answered needs seeded rows and StartServer.
class LoginTest : public MainProgramTest {
 protected:
  // Three accounts that differ in their stop date: wang runs until 2099 and can log in, old ended
  // in 2000, and nostop has none. The refusal cases rely on these differences.
  void SeedAccounts() {
    ASSERT_TRUE(Seed({"user", "wang", Content("secret1", "CPYYYYYYYYYYN", "20991231", "0000007")}));
    ASSERT_TRUE(Seed({"user", "old", Content("pw", "CPYYYYYYYYYYN", "20000101", "0000008")}));
    ASSERT_TRUE(Seed({"user", "nostop", Content("pw", "CPYYYYYYYYYYN", "", "0000009")}));
    ASSERT_TRUE(Seed({"stamp", "File", "20260101000000"}));
    ASSERT_TRUE(Seed({"stamp", "User", "20260101000000"}));
    // The stamps are already applied here, so the update costs two requests.
    app_.Write("Vers/Update-File.txt", "20260101000000\n");
    app_.Write("Vers/Update-User.txt", "20260101000000\n");
  }
  static hl::Script Login(const std::string& name, const std::string& password) {
    return hl::Script().Expect("CMainDialog").Type(IDC_USERNAME, name).Type(IDC_PASSWORD, password).Click(IDC_LOGIN);
  }
};

// No server config is written here, so the run meets the link dialog; the address it offers comes
// from the ProductPage line of Control/Pages.txt.
TEST_F(LoginTest, MissingServerConfigShowsTheLinkDialogAndEnds) {
  app_.Write("Control/Pages.txt", "ProductPage\thttp://product.invalid/\n");
  std::string target, caption;
  RunMain(hl::Script().Expect("CLinkDialog").Do([&](ui::Dialog& d) {
    // Read inside the script, while the link dialog is still open; the next step closes it.
    target = d.Item(3002).target();
    caption = d.caption();
  }).Click(ui::IDOK));
  ASSERT_EQ(2u, hl::OpenedDialogs().size());
  EXPECT_EQ("系统配置文件", caption);
  EXPECT_EQ("http://product.invalid/", target);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

// The desktop has no system menu: F1 opens the about box from the login
// screen as its system-menu item does.
TEST_F(LoginTest, F1OpensTheAboutBox) {
  // Without a config the run would end in the link dialog and F1 would never reach the login
  // screen. No server is needed, as nobody logs in.
  WriteServerConfig();
  RunMain(hl::Script().Expect("CMainDialog").Key(contracts::kAboutKey).Expect("CAboutDialog").Click(ui::IDOK).Close());
  std::vector<std::string> opened;
  for (const auto& d : hl::OpenedDialogs()) opened.push_back(d.className);
  EXPECT_EQ((std::vector<std::string>{"CMainDialog", "CAboutDialog"}), opened);
}

TEST_F(LoginTest, EmptyNameOrPasswordAsksAndKeepsTheScreen) {
  SeedAccounts();
  StartServer();
  bool enabled = false;
  // The first click finds both fields empty yet only the name is complained about; the second,
  // with the name filled in, reaches the password check. So each click yields one box, name before
  // password.
  RunMain(hl::Script()
              .Expect("CMainDialog")
              .Click(IDC_LOGIN)
              .Type(IDC_USERNAME, "wang")
              .Click(IDC_LOGIN)
              .Do([&](ui::Dialog& d) { enabled = d.Item(IDC_LOGIN).enabled() && d.Item(IDC_USERNAME).visible(); })
              .Close());
  EXPECT_EQ((std::vector<std::string>{"用户名称不能为空！", "密码不能为空！"}), BoxTexts());
  EXPECT_EQ("操作提示", hl::MessageBoxes()[0].title);
  EXPECT_TRUE(enabled);
}

TEST_F(LoginTest, RefusalsReturnToTheLoginScreenWithTheFieldsKept) {
  SeedAccounts();
  StartServer();
  struct Case {
    std::string name, password, message;
  } cases[] = {
      {"wang", "Secret1", "密码错误！"},   // case counts
      {"nobody", "x", "用户错误！"},
      {"old", "pw", "已经停用！"},
      {"nostop", "pw", "已经停用！"},     // an empty stop date refuses
      {"*", "x", "用户错误！"},            // a pattern is never sent
  };
  // Every case runs a fresh dialog against the same server. The comparison with a single message
  // holds only if the box list starts empty on each run.
  for (const auto& c : cases) {
    std::string keptName;
    bool enabled = false;
    RunMain(Login(c.name, c.password)
                .Do([&](ui::Dialog& d) {
                  keptName = d.GetItemText(IDC_USERNAME);
                  enabled = d.Item(IDC_LOGIN).enabled() && d.Item(IDC_PASSWORD).visible();
                })
                .Close());
    EXPECT_EQ((std::vector<std::string>{c.message}), BoxTexts()) << c.name;
    EXPECT_EQ(c.name, keptName);
    EXPECT_TRUE(enabled) << c.name;
  }
}

TEST_F(LoginTest, AGoodLoginRecordsItAndReachesTheWorkspace) {
  SeedAccounts();
  StartServer();
  // The checks run after the dialog has closed but before it is destroyed, so its state and
  // controls can still be read.
  RunMain(Login("wang", "secret1").Close(), [&](CMainDialog& d) {
    EXPECT_TRUE(d.state().inWorkspace);
    EXPECT_EQ(std::string(CMainDialog::ProductCaption()) + "用户：王小明(某某大学图书馆)  馆藏地点：书库", d.caption());
    EXPECT_EQ("0000007", d.state().login.vekid);
    // SeedAccounts passes no such password, so this is the default of Content.
    EXPECT_EQ("niipass", d.state().login.niiPassword);
    EXPECT_EQ("/catp", d.state().nii.path);   // production server: position 2 is Y
    EXPECT_FALSE(d.Item(IDC_LOGIN).visible());
  });
  EXPECT_TRUE(BoxTexts().empty());
  std::string logins = Ask(
      "ways=SELECT&table=TavrinLogin&ntaga=clienttime&ntagb=&ntagc=&iftagn=vekid&iftagc=0000007&begini=0&limiti=20");
  // rfind with position 0 tests for a prefix. The next check wants at least one character after
  // those seven, so an answer without any login row fails.
  EXPECT_EQ(0u, logins.rfind("$QRN$C=", 0)) << logins;
  EXPECT_GT(logins.size(), std::string("$QRN$C=").size());
}

TEST_F(LoginTest, TheTrainingServerIsChosenByTheRightsString) {
  // The third letter is N where wang has Y, which turns the path from /catp into /catp-t and adds
  // the training mark to the caption.
  ASSERT_TRUE(Seed({"user", "li", Content("pw", "CPNYYYYYYYYYN", "20991231", "0000010")}));
  // The stamps are equal on the server and in Vers/, so the update has nothing to fetch.
  ASSERT_TRUE(Seed({"stamp", "File", "1"}));
  ASSERT_TRUE(Seed({"stamp", "User", "1"}));
  app_.Write("Vers/Update-File.txt", "1\n");
  app_.Write("Vers/Update-User.txt", "1\n");
  StartServer();
  RunMain(Login("li", "pw").Close(), [&](CMainDialog& d) {
    EXPECT_EQ("/catp-t", d.state().nii.path);
    EXPECT_NE(std::string::npos, d.caption().find("  (培训)"));
  });
}

TEST_F(LoginTest, ADeadServerEndsInAMessageAndTheLoginScreen) {
  WriteServerConfig();   // port 1: nothing listens
  bool enabled = false;
  RunMain(Login("wang", "secret1").Do([&](ui::Dialog& d) { enabled = d.Item(IDC_LOGIN).enabled(); }).Close());
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  // Only the start of the text is compared; what follows it is left open.
  EXPECT_EQ(0u, hl::MessageBoxes()[0].text.rfind("用户登录 - ", 0));
  EXPECT_TRUE(enabled);
}

TEST_F(LoginTest, ServerConfigReaderTakesOnlyEndedLinesAndTheLaterKey) {
  // The later Vek_Host replaces one with two, the unknown key does no harm, and Vek_Port has no
  // line end, so its 99 is dropped.
  app_.Write("Tavrin.sys", "Vek_Host\tone\r\nBogusKey\tx\nVek_Host\ttwo\nVek_Port\t99");
  auto c = common::ReadServerConfig(app_.path());
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ("two", c->project.host);
  EXPECT_EQ("", c->project.port);   // the unended last line is not taken
  // A 4000-character line without a tab must not stop the reader from taking the line after it.
  app_.Write("Tavrin.sys", std::string(4000, 'x') + "\nVek_Host\tok\n");
  EXPECT_EQ("ok", common::ReadServerConfig(app_.path())->project.host);
}

// A line over 3000 bytes is read in parts of 3000, each a line of its own.
TEST_F(LoginTest, ServerConfigReaderTakesALongLineInPartsOf3000Bytes) {
  const std::string longHost = std::string(2991, 'h');   // "Vek_Host\t" and this fill the first part
  struct Case {
    const char* name;
    std::string file, host, port;
  } cases[] = {
      {"the value is the first part's", "Vek_Host\t" + longHost + "tail\nVek_Port\t80\n", longHost, "80"},
      {"a key at the start of a later part", std::string(3000, 'x') + "Vek_Port\t88\n", "", "88"},
      {"a line of exactly 3000 bytes with its line feed", "Vek_Host\t" + std::string(2990, 'h') + "\n",
       std::string(2990, 'h'), ""},
      {"an unended last part", "Vek_Port\t81\n" + std::string(3000, 'x') + "Vek_Port\t82", "", "81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.Write("Tavrin.sys", c.file);
    auto config = common::ReadServerConfig(app_.path());
    ASSERT_TRUE(config);
    EXPECT_EQ(c.host, config->project.host);
    EXPECT_EQ(c.port, config->project.port);
  }
}

// The project server falling silent is told in the project client's words.
TEST_F(LoginTest, ASilentServerIsTheServersTimeOutAtLogin) {
  ::setenv("TAVRIN_NET_TIMEOUT_MS", "300", 1);
  StartServer("silent");
  RunMain(Login("wang", "secret1").Close());
  ::unsetenv("TAVRIN_NET_TIMEOUT_MS");
  ASSERT_EQ(1u, hl::MessageBoxes().size());
  EXPECT_EQ("系统异常 MAIN-003", hl::MessageBoxes()[0].title);
  EXPECT_EQ("用户登录 - 服务器应答超时", hl::MessageBoxes()[0].text);
}

TEST_F(LoginTest, StartUpEmptiesTheNiiTextAndDropsTheQueueFile) {
  // Needed to get past the link dialog. The script closes at the login screen, so both changes to
  // Storage/ happen without a login.
  WriteServerConfig();
  app_.Write("Storage/Nii-Text.txt", "old detail");
  app_.Write("Storage/QRN.txt", "x");
  RunMain(hl::Script().Expect("CMainDialog").Close());
  EXPECT_TRUE(app_.Exists("Storage/Nii-Text.txt"));
  EXPECT_EQ("", app_.Read("Storage/Nii-Text.txt"));
  EXPECT_FALSE(app_.Exists("Storage/QRN.txt"));
}

}  // namespace
}  // namespace e2e
